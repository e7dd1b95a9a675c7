// Rolling a window up to its caption bar and down again.
#pragma once

#include <QObject>

#include "platform/Control.h"

class QAction;

namespace plat {

class TCaptionButton;
class TForm;

// Attached to a window, it puts a button with an arrow mark on the window's own caption bar, left of
// the close box, and the same command into the window menu (Alt+Space). Rolled up, the window shows
// its caption bar alone (with RemainHeight rows of the inside below it), while its size and place
// stay as they were; rolled down it shows whole again. The state is the window's: it lasts while the
// window is hidden and shown again. The window draws its own caption bar from then on, since no
// program can add a button to the window manager's.
class TWinRoller : public QObject {
    Q_OBJECT
public:
    explicit TWinRoller(TForm* form);

    bool RolledUp() const { return rolledUp_; }
    // Rolls the window up, or down when it is rolled up, as the button does.
    void Roll();

    int RemainHeight() const { return remainHeight_; }
    void SetRemainHeight(int height);

    // Runs after every roll, up or down.
    TNotifyEvent OnRoll;

    TCaptionButton* Button() const { return button_; }
    QAction* Command() const { return command_; }

private:
    void ShowState();

    TForm* form_;
    TCaptionButton* button_ = nullptr;
    QAction* command_ = nullptr;
    bool rolledUp_ = false;
    int remainHeight_ = 0;
};

}  // namespace plat
