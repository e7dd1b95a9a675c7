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

// One command of a menu. Its Enabled, Checked and Visible are its own: nothing checks an item
// by itself when it is chosen, and Click does nothing while the item is disabled.
class TMenuItem : public QObject {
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

    // Sub-items of a top-level menu.
    TMenuItem* Add(TMenuItem* item);
    const std::vector<TMenuItem*>& Items() const { return items_; }

    // The Qt action that shows this item in a menu bar or menu.
    QAction* Action();

private:
    void Chosen();
    void SyncAction();

    QString caption_;
    QKeySequence shortcut_;
    bool enabled_ = true;
    bool checked_ = false;
    bool visible_ = true;
    std::vector<TMenuItem*> items_;
    QAction* action_ = nullptr;
};

// The menu bar of a form: top-level items whose sub-items are the commands.
class TMainMenu : public QObject {
    Q_OBJECT
public:
    explicit TMainMenu(QObject* owner = nullptr) : QObject(owner) {}
    TMenuItem* Add(TMenuItem* item);
    const std::vector<TMenuItem*>& Items() const { return items_; }

private:
    std::vector<TMenuItem*> items_;
};

// A context menu, opened by a right click on a control that carries it (or on one of its children).
class TPopupMenu : public QObject {
    Q_OBJECT
public:
    explicit TPopupMenu(QObject* owner = nullptr) : QObject(owner) {}
    TMenuItem* Add(TMenuItem* item);
    const std::vector<TMenuItem*>& Items() const { return items_; }
    // Opens the menu at a screen point and returns when it has closed; a hidden item is left out.
    virtual void Popup(int x, int y);

protected:
    virtual QMenu* MakeMenu();

private:
    std::vector<TMenuItem*> items_;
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
class TSysPopupMenu : public QObject {
    Q_OBJECT
public:
    explicit TSysPopupMenu(TForm* form);
    TMenuItem* Add(TMenuItem* item);
    const std::vector<TMenuItem*>& Items() const { return items_; }

private:
    TForm* form_;
    std::vector<TMenuItem*> items_;
};

}  // namespace plat
