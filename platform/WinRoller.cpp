// Rolling a window up to its caption bar and down again.
#include "platform/WinRoller.h"

#include <QAction>
#include <QMenu>
#include <QRegion>

#include "platform/CaptionBar.h"
#include "platform/Form.h"

namespace plat {

namespace {
const char* const kRollUp = "Свернуть в заголовок";
const char* const kRollDown = "Развернуть из заголовка";
}  // namespace

TWinRoller::TWinRoller(TForm* form) : QObject(form), form_(form) {
    form_->UseOwnCaptionBar();
    button_ = form_->CaptionBar()->AddButton(TCaptionGlyph::RollUp, [this] { Roll(); });
    command_ = new QAction(QString::fromUtf8(kRollUp), form_);
    connect(command_, &QAction::triggered, this, [this] { Roll(); });
    QMenu* menu = form_->WindowMenu();
    menu->insertAction(menu->actions().isEmpty() ? nullptr : menu->actions().first(), command_);
}

void TWinRoller::SetRemainHeight(int height) {
    remainHeight_ = std::max(0, height);
    if (rolledUp_) ShowState();
}

void TWinRoller::Roll() {
    rolledUp_ = !rolledUp_;
    ShowState();
    if (OnRoll) OnRoll();
}

// The window keeps its size: rolled up, everything below the caption bar (and the rows it leaves)
// is clipped away, so the window shows, and takes the pointer, only there. The keyboard focus leaves
// the controls that are clipped away.
void TWinRoller::ShowState() {
    TCaptionBar* bar = form_->CaptionBar();
    bar->SetBottomEdge(rolledUp_ && remainHeight_ == 0);
    button_->SetGlyph(rolledUp_ ? TCaptionGlyph::RollDown : TCaptionGlyph::RollUp);
    command_->setText(QString::fromUtf8(rolledUp_ ? kRollDown : kRollUp));
    if (!rolledUp_) {
        form_->clearMask();
        return;
    }
    const int shown = bar->geometry().bottom() + 1 + remainHeight_;
    form_->setMask(QRegion(0, 0, QWIDGETSIZE_MAX, shown));
    if (form_->focusWidget()) form_->setFocus();
}

}  // namespace plat
