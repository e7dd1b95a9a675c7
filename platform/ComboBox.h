// A drop-down list: the player picks one of its items and cannot type.
#pragma once

#include <QString>

#include "platform/FieldControl.h"
#include "platform/Items.h"

class QComboBox;

namespace plat {

// A drop-down list of texts with at most one item shown.
// - SetItemIndex runs no handler. An index outside the items leaves none shown, and ItemIndex then
//   reads -1.
// - OnChange runs only when the player picks an item: with the mouse in the dropped list, or with the
//   arrow keys or the wheel on the closed box; every pick counts, the shown item's included.
// - It is a stop of the tab order.
class TComboBox : public TFieldControl {
    Q_OBJECT
public:
    explicit TComboBox(QWidget* parent = nullptr);

    // The item texts: Add appends one.
    TItems<TComboBox>& Items() { return items_; }
    const TItems<TComboBox>& Items() const { return items_; }

    int ItemIndex() const;
    void SetItemIndex(int index);
    // The height of one item of the dropped list.
    int ItemHeight() const { return itemHeight_; }
    void SetItemHeight(int height);
    // How many items the dropped list shows before it scrolls.
    int DropDownCount() const;
    void SetDropDownCount(int count);

    TNotifyEvent OnChange;

    // The Qt box inside, for tests that click and type into it.
    QComboBox* Box() const { return box_; }

protected:
    void ApplyLook() override;

private:
    friend class TItems<TComboBox>;
    void AddItem(const QString& text);
    int ItemCount() const;
    QString ItemText(int index) const;

    QComboBox* box_ = nullptr;
    TItems<TComboBox> items_{this};
    int itemHeight_ = 13;
};

}  // namespace plat
