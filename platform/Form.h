// Windows (forms): outer placement, window state, showing, modal loops and closing.
#pragma once

#include <QMargins>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>

#include "platform/core/Colors.h"
#include "platform/Control.h"

class QEventLoop;
class QMenu;
class QMenuBar;

namespace plat {

class TCaptionBar;
class TMainMenu;
class TMenuItem;

enum class TWindowState { wsNormal, wsMinimized, wsMaximized };
enum class TPosition { poDesigned, poScreenCenter };
enum class TBorderStyle { bsSizeable, bsDialog, bsNone };
enum class TCloseAction { caNone, caHide, caFree, caMinimize };

constexpr int mrNone = 0;
constexpr int mrOk = 1;
constexpr int mrCancel = 2;

constexpr int crDefault = 0;
constexpr int crHandPoint = -21;

// A window of the game. Left, Top, Width and Height are the outer rectangle (frame, caption and
// menu bar included) in screen pixels, and can be set before the window is first shown. Without a
// window manager the frame is empty; with one, the frame's size is taken from the window manager once
// the window is mapped, and the outer size is kept by resizing the inside.
// The window keeps its normal rectangle apart: a maximized window reports its maximized rectangle,
// while what code sets and what the window returns to is the normal one, which only a normal frame
// changes.
// The window manager is told the frame the definition asks for: its border style and border icons
// decide the caption bar, the boxes on it and whether the frame can be resized.
// Qt's members that would go round the window's state, outer placement, cursor and closing are private
// here, as they are on a control; so are width() and height(), the inside's size, which a slip would
// take for the outer Width() and Height().
class TForm : public QWidget {
    Q_OBJECT
private:
    using QWidget::setVisible, QWidget::setHidden, QWidget::show, QWidget::hide, QWidget::showNormal,
        QWidget::showMinimized, QWidget::showMaximized, QWidget::showFullScreen, QWidget::setWindowState;
    using QWidget::setEnabled, QWidget::setDisabled;
    using QWidget::update, QWidget::repaint, QWidget::close, QWidget::setParent, QWidget::setCursor;
    using QWidget::setGeometry, QWidget::move, QWidget::resize, QWidget::width, QWidget::height;

public:
    TForm();
    ~TForm() override;

    // Definition.
    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& caption) { setWindowTitle(caption); }
    // bsSizeable: a resizable frame; bsDialog: a caption bar on a frame of fixed size, without the
    // minimize and maximize boxes; bsNone: no frame at all, of fixed size.
    void SetBorderStyle(TBorderStyle style);
    // Which boxes the caption bar carries: the system menu brings the close box. A window shown
    // modally is never minimizable.
    void SetBorderIcons(bool systemMenu, bool minimize, bool maximize);
    void SetPosition(TPosition position) { position_ = position; }
    void SetStayOnTop(bool onTop);
    void SetColor(TColor color);
    TColor Color() const { return color_; }
    void SetMenu(TMainMenu* menu);
    // The smallest outer size the window can take.
    void SetMinOuterSize(int width, int height);

    // Client area: the parent of the window's controls.
    TControl* Client() const { return client_; }
    void SetClientSize(int width, int height);
    int ClientWidth() const { return client_->width(); }
    int ClientHeight() const { return client_->height(); }

    // Outer placement. A size set is held within the desktop (LargestOuterSize); a place is not
    // checked against the screen.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetLeft(int left);
    void SetTop(int top);
    void SetWidth(int width);
    void SetHeight(int height);
    TWindowState WindowState() const;
    void SetWindowState(TWindowState state);

    int Cursor() const { return cursor_; }
    void SetCursor(int cursor);

    // Showing and closing.
    bool Visible() const { return isVisible(); }
    // Runs OnShow, places the window (centred at its first showing when so defined) and shows it;
    // on a window already shown it only brings it to the front.
    void Show();
    // Shows the window with the application's other windows disabled and returns its modal result
    // once that is set (Close sets it to mrCancel); the window is then hidden.
    int ShowModal();
    bool IsModal() const { return modalLoop_ != nullptr; }
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int result);
    // Runs OnClose; unless it says caNone, hides the window (ends the modal loop, or for the main
    // window ends the program).
    void Close();
    void Hide();
    // Leaves the window painted on the screen: waits (a second at most, taking no user input) until
    // the window manager has put it on the screen, then paints it and sends the picture to the display.
    void Update();

    // The window-menu stand-in for items of the system menu (see TSysPopupMenu).
    void AddWindowMenuItem(TMenuItem* item);
    // The window menu, opened with Alt+Space: in the menu bar as "Окно", or for a window with its own
    // caption bar the menu of that bar, which ends with the close command.
    QMenu* WindowMenu() const { return windowMenu_; }
    QMenuBar* MenuBar() const { return menuBar_; }

    // A window manager owns the caption bar it draws, so no program can add a button to it. A window
    // that needs one draws its own caption bar and frame from then on (TCaptionBar): the window
    // manager is asked for no frame and offered only to move the window and, with the system menu,
    // to close it; the close box, Alt+F4 and the window menu's close go through Close. The client
    // size stays as set. A window with its own caption bar has no menu bar.
    void UseOwnCaptionBar();
    TCaptionBar* CaptionBar() const { return captionBar_; }

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TNotifyEvent OnResize;
    TNotifyEvent OnClick;  // a click on the window's own surface
    std::function<void(TCloseAction&)> OnClose;

    // Runs OnCreate; the application calls it once the window's variable is set.
    void RunCreate();

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QMargins Frame() const;
    // The largest outer size the window can take, which Width and Height are held within.
    QSize LargestOuterSize() const;
    // The outer rectangle the window has now: the maximized one while maximized, else the normal one.
    QRect Current() const;
    bool FixedSize() const { return borderStyle_ != TBorderStyle::bsSizeable; }
    bool Minimizable() const;
    void SetOuterRect(const QRect& rect);
    void ApplyBorder();
    void ApplySizeLimits();
    void ApplyOuterRect();
    void LearnFrame(bool sizeReported);
    void OuterSizeChanged();
    void ReportSizeChange();
    void CentreOnScreen();
    void EnsureMenuBar();
    QMenu* EnsureWindowMenu();
    Qt::WindowFlags WithOwnFrame(Qt::WindowFlags flags) const;
    // The frame and caption bar the window draws itself, inside its own rectangle.
    QMargins OwnFrame() const;
    // The window manager is asked for no frame of its own round a window that draws one.
    void TellWindowManagerTheFrame();
    void WaitUntilExposed();

    TControl* client_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    QMenu* windowMenu_ = nullptr;
    TCaptionBar* captionBar_ = nullptr;
    // The client size last set, which a caption bar of the window's own keeps.
    QSize clientSize_;
    // The normal outer rectangle.
    QRect outer_{0, 0, 320, 240};
    // The normal frame, once the window manager has framed the window.
    QMargins frame_;
    bool frameKnown_ = false;
    QSize minOuter_;
    // The outer size OnResize last ran for.
    QSize reportedSize_{320, 240};
    TBorderStyle borderStyle_ = TBorderStyle::bsSizeable;
    bool systemMenu_ = true;
    bool minimizeBox_ = true;
    bool maximizeBox_ = true;
    bool stayOnTop_ = false;
    TPosition position_ = TPosition::poDesigned;
    TWindowState state_ = TWindowState::wsNormal;
    TColor color_ = clBtnFace;
    int cursor_ = crDefault;
    bool shownOnce_ = false;
    bool centrePending_ = false;
    bool applying_ = false;
    int modalResult_ = mrNone;
    QEventLoop* modalLoop_ = nullptr;
};

}  // namespace plat
