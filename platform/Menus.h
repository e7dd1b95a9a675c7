// Menu items, the main menu, context menus (with the TOLVI side bar) and the window-menu stand-in.
#pragma once

#include <QKeySequence>
#include <QObject>
#include <QPoint>
#include <QString>
#include <functional>
#include <vector>

#include "platform/Control.h"

class QAction;
class QMenu;
class QMenuBar;

namespace plat {

class TForm;
class TMenuItem;

// What holds menu items: a menu bar, a menu, or a top-level item of the menu bar. It owns the items
// added to it and keeps their order.
class TMenuItemOwner : public QObject {
    Q_OBJECT
public:
    TMenuItem* Add(TMenuItem* item);
    const std::vector<TMenuItem*>& Items() const { return items_; }

protected:
    explicit TMenuItemOwner(QObject* owner = nullptr) : QObject(owner) {}
    // Called for each item added, once it is in Items().
    virtual void ItemAdded(TMenuItem*) {}

private:
    std::vector<TMenuItem*> items_;
};

// One command of a menu. Its Enabled, Checked and Visible are its own: nothing checks an item
// by itself when it is chosen, and Click does nothing while the item is disabled. A top-level item
// of the menu bar holds the commands of its menu (Add, Items).
class TMenuItem : public TMenuItemOwner {
    Q_OBJECT
public:
    explicit TMenuItem(const QString& caption, const QKeySequence& shortcut = {}, TNotifyEvent onClick = {});
    ~TMenuItem() override;

    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool Checked() const { return checked_; }
    void SetChecked(bool checked);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    const QKeySequence& ShortCut() const { return shortcut_; }
    bool IsLine() const { return caption_ == QLatin1String("-"); }

    TNotifyEvent OnClick;
    // Runs OnClick, only while the item is enabled.
    void Click();

    // The Qt action that shows this item in a menu bar or menu.
    QAction* Action();

private:
    void Chosen();
    // Stores a property and shows it on the action.
    template <class T>
    void Change(T& field, const T& value) {
        field = value;
        SyncAction();
    }
    void SyncAction();

    QString caption_;
    QKeySequence shortcut_;
    bool enabled_ = true;
    bool checked_ = false;
    bool visible_ = true;
    QAction* action_ = nullptr;
};

// The menu bar of a form: top-level items whose sub-items are the commands.
class TMainMenu : public TMenuItemOwner {
    Q_OBJECT
public:
    explicit TMainMenu(QObject* owner = nullptr) : TMenuItemOwner(owner) {}
};

// A context menu, opened by a right click on a control that carries it (or on one of its children).
class TPopupMenu : public TMenuItemOwner {
    Q_OBJECT
public:
    explicit TPopupMenu(QObject* owner = nullptr) : TMenuItemOwner(owner) {}
    // Opens the menu at a screen point and returns when it has closed; a hidden item is left out.
    virtual void Popup(int x, int y);

protected:
    virtual QMenu* MakeMenu();
};

// A context menu drawn with a vertical side bar that carries a text ("TOLVI").
class TBarPopupMenu : public TPopupMenu {
    Q_OBJECT
public:
    explicit TBarPopupMenu(QObject* owner = nullptr) : TPopupMenu(owner) {}
    QString BarText = QStringLiteral("TOLVI");
    TFont BarFont{QStringLiteral("Tahoma"), -19, clWhite, fsBold | fsItalic};
    TColor BarColor = clNavy;

protected:
    QMenu* MakeMenu() override;
};

// Items that belong in the window's system menu. The window manager owns the real system menu, so
// the form shows them in its own window menu ("Окно" at the right of its menu bar, also opened
// with Alt+Space).
class TSysPopupMenu : public TMenuItemOwner {
    Q_OBJECT
public:
    explicit TSysPopupMenu(TForm* form);

protected:
    void ItemAdded(TMenuItem* item) override;

private:
    TForm* form_;
};

}  // namespace plat
