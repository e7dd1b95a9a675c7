// Menu items, the main menu, context menus and the window-menu stand-in.
#include "platform/Menus.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QPaintEvent>

#include "platform/Dispatch.h"
#include "platform/Form.h"
#include "platform/Shading.h"

namespace plat {

// Menu items keep their caption and marks themselves and copy them to a Qt action, which is made
// only when a menu first needs it. Popup builds a fresh Qt menu from those actions at each
// opening. A choice travels from the action's triggered signal through Chosen and Dispatch to
// Click, which runs OnClick. Setters may be called before the action exists, since SyncAction then
// does nothing and Action copies the stored state later.
TMenuItem* TMenuItemOwner::Add(TMenuItem* item) {
    item->setParent(this);
    items_.push_back(item);
    ItemAdded(item);
    return item;
}

TMenuItem::TMenuItem(const QString& caption, const QKeySequence& shortcut, TNotifyEvent onClick)
    : OnClick(std::move(onClick)), caption_(caption), shortcut_(shortcut) {}

TMenuItem::~TMenuItem() = default;

void TMenuItem::SetCaption(const QString& caption) { Change(caption_, caption); }
void TMenuItem::SetEnabled(bool enabled) { Change(enabled_, enabled); }
void TMenuItem::SetChecked(bool checked) { Change(checked_, checked); }
void TMenuItem::SetVisible(bool visible) { Change(visible_, visible); }

void TMenuItem::Click() {
    if (!enabled_) return;
    if (OnClick) OnClick();
}

// The action is a child of the item and is reused by later calls, so it outlives the menus that
// show it.
QAction* TMenuItem::Action() {
    if (!action_) {
        action_ = new QAction(this);
        if (IsLine()) action_->setSeparator(true);
        action_->setShortcut(shortcut_);
        connect(action_, &QAction::triggered, this, [this] { Chosen(); });
        SyncAction();
    }
    return action_;
}

void TMenuItem::Chosen() {
    // Qt toggles a checkable action before it reports the choice; the item's own mark stays.
    SyncAction();
    Dispatch([this] { Click(); });
}

void TMenuItem::SyncAction() {
    if (!action_) return;
    action_->setText(caption_);
    action_->setEnabled(enabled_);
    action_->setVisible(visible_);
    // Checkable only while marked, so choosing an unmarked item gives Qt nothing to toggle.
    action_->setCheckable(checked_);
    action_->setChecked(checked_);
}

QMenu* TPopupMenu::MakeMenu() { return new QMenu; }

void TPopupMenu::Popup(int x, int y) {
    QMenu* menu = MakeMenu();
    // Popup deletes the menu itself after exec returns; deletion on close would make that a second
    // delete.
    menu->setAttribute(Qt::WA_DeleteOnClose, false);
    for (TMenuItem* item : Items())
        if (item->Visible()) menu->addAction(item->Action());
    menu->exec(QPoint(x, y));
    delete menu;
}

namespace {
// A menu with a coloured bar down its left side, the bar's text written from bottom to top.
class BarMenu : public QMenu {
public:
    BarMenu(QString text, QFont font, QColor color) : text_(std::move(text)), font_(std::move(font)), color_(color) {
        QFontMetrics metrics(font_);
        barWidth_ = metrics.height() + 6;
        // The margin moves the items clear of the bar: a font height of 23 gives a bar and margin
        // of 29.
        setContentsMargins(barWidth_, 0, 0, 0);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QMenu::paintEvent(event);
        QPainter p(this);
        const QRect bar(0, 0, barWidth_, height());
        QLinearGradient shade(bar.topLeft(), bar.bottomLeft());
        shade.setColorAt(0, color_.lighter(160));
        shade.setColorAt(1, color_);
        p.fillRect(bar, shade);
        p.setPen(Qt::white);
        p.setFont(font_);
        // After the move and turn, x runs up from the bottom edge and y runs across the bar. At
        // height 200 the text spans x 6 to 194, leaving 6 pixels at each end.
        p.translate(0, height());
        p.rotate(-90);
        p.drawText(QRect(6, 0, height() - 12, barWidth_), Qt::AlignLeft | Qt::AlignVCenter, text_);
    }

private:
    QString text_;
    QFont font_;
    QColor color_;
    int barWidth_ = 0;
};
}  // namespace

QMenu* TBarPopupMenu::MakeMenu() {
    return new BarMenu(BarText, BarFont.ToQFont(), QtColor(BarColor));
}

TSysPopupMenu::TSysPopupMenu(TForm* form) : TMenuItemOwner(form), form_(form) {}

void TSysPopupMenu::ItemAdded(TMenuItem* item) { form_->AddWindowMenuItem(item); }

}  // namespace plat
