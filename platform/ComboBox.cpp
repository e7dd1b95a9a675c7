// The drop-down list: a Qt combo box whose pick by the player, and nothing else, runs OnChange.
#include "platform/ComboBox.h"

#include <QComboBox>

#include "platform/Dispatch.h"
#include "platform/Shading.h"

namespace plat {

void TComboBox::AddItem(const QString& text) {
    box_->addItem(text);
    box_->setItemData(box_->count() - 1, QSize(1, itemHeight_), Qt::SizeHintRole);
    // Adding the first item must not show it: a new list shows nothing until an index is set.
    if (box_->count() == 1) box_->setCurrentIndex(-1);
}

int TComboBox::ItemCount() const { return box_->count(); }

QString TComboBox::ItemText(int index) const { return box_->itemText(index); }

TComboBox::TComboBox(QWidget* parent) : TFieldControl(parent) {
    box_ = new QComboBox(this);
    box_->setEditable(false);
    // activated is emitted for the player's picks only, never for a change made from code.
    connect(box_, &QComboBox::activated, this, [this] {
        Dispatch([this] {
            if (OnChange) OnChange();
        });
    });
    SetInner(box_);
}

int TComboBox::ItemIndex() const { return box_->currentIndex(); }

void TComboBox::SetItemIndex(int index) { box_->setCurrentIndex(index >= 0 && index < box_->count() ? index : -1); }

void TComboBox::SetItemHeight(int height) {
    itemHeight_ = height;
    for (int i = 0; i < box_->count(); ++i) box_->setItemData(i, QSize(1, height), Qt::SizeHintRole);
}

int TComboBox::DropDownCount() const { return box_->maxVisibleItems(); }
void TComboBox::SetDropDownCount(int count) { box_->setMaxVisibleItems(count); }

void TComboBox::ApplyLook() {
    TFieldControl::ApplyLook();
    if (!box_) return;
    // The closed box is drawn as a button face.
    QPalette palette = box_->palette();
    palette.setColor(QPalette::Button, QtColor(Color()));
    palette.setColor(QPalette::ButtonText, QtColor(Font().Color()));
    box_->setPalette(palette);
}

}  // namespace plat
