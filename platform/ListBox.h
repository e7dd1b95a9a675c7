// A list of texts with one selected item, whose click event counts every pick by the player.
#pragma once

#include <QString>
#include <functional>

#include "platform/FieldControl.h"
#include "platform/Items.h"

namespace plat {

class TListBoxView;

// A single-selection list. OnClick runs on every mouse click on an item, the selected one included,
// and on every change of the selection made from the keyboard (arrows, Home, End, Page Up, Page Down,
// or a typed character that jumps to an item); it never runs when code sets ItemIndex. OnKeyPress
// runs for each character typed while the list has the focus (Enter is 13), before the list takes
// it; a handler that sets the key to 0 swallows it.
class TListBox : public TFieldControl {
    Q_OBJECT
public:
    explicit TListBox(QWidget* parent = nullptr);
    ~TListBox() override;

    // The item texts, as the list's Items: Add appends one.
    TItems<TListBox>& Items() { return items_; }
    const TItems<TListBox>& Items() const { return items_; }

    void Clear();
    int Count() const;
    // The selected item's index, -1 when none is selected.
    int ItemIndex() const;
    // Selects an item (-1 for none) and runs no handler.
    void SetItemIndex(int index);
    int ItemHeight() const { return itemHeight_; }
    void SetItemHeight(int height);
    // Whether the list has a frame (bsSingle) or none (bsNone).
    void SetBorder(bool framed);

    std::function<void(char& key)> OnKeyPress;

    // The list view inside, for tests that click and type into it.
    QWidget* View() const;
    // Where item `index` lies in View()'s viewport.
    QRect ItemRect(int index) const;
    QWidget* Viewport() const;

protected:
    void ApplyLook() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    friend class TListBoxView;
    friend class TItems<TListBox>;
    void AddItem(const QString& text);
    int ItemCount() const;
    QString ItemText(int index) const;

    TListBoxView* view_ = nullptr;
    TItems<TListBox> items_{this};
    int itemHeight_ = 13;
};

}  // namespace plat
