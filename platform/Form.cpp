// Windows: outer placement, window state, showing, modal loops and closing.
#include "platform/Form.h"
#include "platform/Shading.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/Application.h"
#include "platform/CaptionBar.h"
#include "platform/Dispatch.h"
#include "platform/Menus.h"
#include "platform/OwnFrameHints.h"

namespace plat {

namespace {
// The width of the frame a window with its own caption bar draws round it.
constexpr int kOwnBorder = 3;
}  // namespace

TForm::TForm() : QWidget(nullptr, Qt::Window) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    client_ = new TControl(this);
    client_->setObjectName(QStringLiteral("client"));
    client_->setAutoFillBackground(true);
    layout->addWidget(client_);
    client_->OnClick = [this] {
        if (OnClick) OnClick();
    };
    SetColor(clBtnFace);
    resize(outer_.size());
}

TForm::~TForm() = default;

void TForm::SetBorderStyle(TBorderStyle style) {
    Qt::WindowFlags flags = windowFlags() & ~(Qt::Dialog | Qt::FramelessWindowHint | Qt::Window);
    switch (style) {
    case TBorderStyle::bsSizeable: flags |= Qt::Window; break;
    case TBorderStyle::bsDialog: flags |= Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint; break;
    case TBorderStyle::bsNone: flags |= Qt::Window | Qt::FramelessWindowHint; break;
    }
    setWindowFlags(WithOwnFrame(flags));
    TellWindowManagerTheFrame();
}

void TForm::SetBorderIcons(bool systemMenu, bool minimize, bool maximize) {
    Qt::WindowFlags flags = windowFlags() & ~(Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                              Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (systemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (minimize) flags |= Qt::WindowMinimizeButtonHint;
    if (maximize) flags |= Qt::WindowMaximizeButtonHint;
    systemMenu_ = systemMenu;
    setWindowFlags(WithOwnFrame(flags));
    TellWindowManagerTheFrame();
}

void TForm::SetStayOnTop(bool onTop) { setWindowFlag(Qt::WindowStaysOnTopHint, onTop); }

void TForm::SetColor(TColor color) {
    color_ = color;
    QPalette palette = client_->palette();
    palette.setColor(QPalette::Window, QtColor(color));
    client_->setPalette(palette);
}

void TForm::EnsureMenuBar() {
    if (menuBar_) return;
    menuBar_ = new QMenuBar(this);
    static_cast<QVBoxLayout*>(layout())->setMenuBar(menuBar_);
}

void TForm::SetMenu(TMainMenu* menu) {
    EnsureMenuBar();
    for (TMenuItem* top : menu->Items()) {
        auto* qmenu = new QMenu(top->Caption(), menuBar_);
        for (TMenuItem* item : top->Items()) {
            if (item->IsLine()) {
                qmenu->addSeparator();
                continue;
            }
            qmenu->addAction(item->Action());
            // The shortcuts work wherever the focus is in this window.
            addAction(item->Action());
        }
        if (windowMenu_)
            menuBar_->insertMenu(windowMenu_->menuAction(), qmenu);
        else
            menuBar_->addMenu(qmenu);
    }
}

// Alt+Space opens the window's system menu on the desktop the game was designed for.
QMenu* TForm::EnsureWindowMenu() {
    if (windowMenu_) return windowMenu_;
    if (captionBar_) {
        windowMenu_ = new QMenu(this);
    } else {
        EnsureMenuBar();
        windowMenu_ = menuBar_->addMenu(QStringLiteral("&Окно"));
    }
    auto* open = new QAction(this);
    open->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Space));
    connect(open, &QAction::triggered, this, [this] {
        const QPoint at = captionBar_ ? captionBar_->mapToGlobal(QPoint(0, captionBar_->height())) : mapToGlobal(QPoint(0, 0));
        windowMenu_->popup(at);
    });
    addAction(open);
    return windowMenu_;
}

void TForm::AddWindowMenuItem(TMenuItem* item) {
    QMenu* menu = EnsureWindowMenu();
    // A caption bar's menu keeps its close command last.
    const QList<QAction*> actions = menu->actions();
    menu->insertAction(captionBar_ && actions.size() >= 2 ? actions[actions.size() - 2] : nullptr, item->Action());
}

void TForm::UseOwnCaptionBar() {
    if (captionBar_) return;
    captionBar_ = new TCaptionBar(this);
    captionBar_->OnClose = [this] { Close(); };
    captionBar_->OnMenu = [this](const QPoint& at) { windowMenu_->popup(at); };
    auto* box = static_cast<QVBoxLayout*>(layout());
    box->setContentsMargins(kOwnBorder, kOwnBorder, kOwnBorder, kOwnBorder);
    box->insertWidget(0, captionBar_);
    QMenu* menu = EnsureWindowMenu();
    menu->addSeparator();
    // Without a window manager nothing else would close the window on Alt+F4.
    QAction* close = menu->addAction(QStringLiteral("Закрыть"));
    close->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    connect(close, &QAction::triggered, this, [this] { Dispatch([this] { Close(); }); });
    addAction(close);
    setWindowFlags(WithOwnFrame(windowFlags()));
    TellWindowManagerTheFrame();
    if (clientSize_.isValid()) SetClientSize(clientSize_.width(), clientSize_.height());
}

// Qt drops the frameless hint beside any hint of a caption bar; the boxes of the caption bar the
// window draws itself are told to the window manager apart (TellOwnFrame).
Qt::WindowFlags TForm::WithOwnFrame(Qt::WindowFlags flags) const {
    if (!captionBar_) return flags;
    constexpr Qt::WindowFlags kKept = Qt::Window | Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint;
    return (flags & kKept) | Qt::FramelessWindowHint;
}

QMargins TForm::OwnFrame() const {
    if (!captionBar_) return {};
    return QMargins(kOwnBorder, kOwnBorder + TCaptionBar::kHeight, kOwnBorder, kOwnBorder);
}

void TForm::TellWindowManagerTheFrame() {
    if (captionBar_ && testAttribute(Qt::WA_WState_Created)) TellOwnFrame(this, systemMenu_);
}

// A raised frame, as a dialog's.
void TForm::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (!captionBar_) return;
    QPainter painter(this);
    DrawBevel(painter, rect(), 1, QtColor(clBtnFace), QtColor(clBlack));
    DrawBevel(painter, rect().adjusted(1, 1, -1, -1), 1, QtColor(clWhite), QtColor(clGray));
    painter.fillRect(rect().adjusted(2, 2, -2, -2), QtColor(clBtnFace));
}

void TForm::SetMinOuterSize(int width, int height) {
    minOuter_ = QSize(width, height);
    setMinimumSize(std::max(1, width - frame_.left() - frame_.right()),
                   std::max(1, height - frame_.top() - frame_.bottom()));
}

void TForm::SetClientSize(int width, int height) {
    clientSize_ = QSize(width, height);
    const int menu = menuBar_ ? menuBar_->sizeHint().height() : 0;
    const QMargins own = OwnFrame();
    const QSize inner(width + own.left() + own.right(), height + menu + own.top() + own.bottom());
    outer_.setSize(QSize(inner.width() + frame_.left() + frame_.right(), inner.height() + frame_.top() + frame_.bottom()));
    if (windowFlags() & Qt::MSWindowsFixedSizeDialogHint) setFixedSize(inner);
    ApplyOuterRect();
}

int TForm::Left() const { return outer_.x(); }
int TForm::Top() const { return outer_.y(); }
int TForm::Width() const { return outer_.width(); }
int TForm::Height() const { return outer_.height(); }

void TForm::SetLeft(int left) {
    outer_.moveLeft(left);
    ApplyOuterRect();
}

void TForm::SetTop(int top) {
    outer_.moveTop(top);
    ApplyOuterRect();
}

void TForm::SetWidth(int width) {
    const int old = outer_.width();
    outer_.setWidth(std::max(width, minOuter_.width()));
    ApplyOuterRect();
    if (outer_.width() != old) OuterSizeChanged();
}

void TForm::SetHeight(int height) {
    const int old = outer_.height();
    outer_.setHeight(std::max(height, minOuter_.height()));
    ApplyOuterRect();
    if (outer_.height() != old) OuterSizeChanged();
}

TWindowState TForm::WindowState() const {
    if (!isVisible()) return state_;
    const Qt::WindowStates s = windowState();
    if (s & Qt::WindowMinimized) return TWindowState::wsMinimized;
    if (s & (Qt::WindowMaximized | Qt::WindowFullScreen)) return TWindowState::wsMaximized;
    return TWindowState::wsNormal;
}

void TForm::SetWindowState(TWindowState state) {
    state_ = state;
    if (!isVisible()) return;
    switch (state) {
    case TWindowState::wsNormal: showNormal(); break;
    case TWindowState::wsMinimized: showMinimized(); break;
    case TWindowState::wsMaximized: showMaximized(); break;
    }
}

void TForm::SetCursor(int cursor) {
    if (cursor_ == cursor) return;
    cursor_ = cursor;
    setCursor(cursor == crHandPoint ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

QMargins TForm::Frame() const {
    const QRect inner = geometry();
    const QRect outer = frameGeometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom());
}

void TForm::ApplyOuterRect() {
    if (isVisible() && WindowState() != TWindowState::wsNormal) return;
    applying_ = true;
    const QRect inner = outer_.marginsRemoved(frame_);
    resize(std::max(1, inner.width()), std::max(1, inner.height()));
    // For a window, move() places the frame's top-left corner, also before the frame is known.
    move(outer_.topLeft());
    applying_ = false;
}

// Called whenever Qt reports where the window is. The first report after the window manager framed
// the window tells the frame's size; the inside is then resized so the outer size stays as set.
void TForm::LearnFrame() {
    if (!isVisible()) return;
    const QMargins frame = Frame();
    if (frame != frame_) {
        frame_ = frame;
        if (!minOuter_.isEmpty()) SetMinOuterSize(minOuter_.width(), minOuter_.height());
        if (WindowState() == TWindowState::wsNormal) {
            // A dialog keeps its client size: its outer size grows by the frame instead.
            if (minimumSize() == maximumSize()) outer_.setSize(frameGeometry().size());
            if (centrePending_) CentreOnScreen();
            centrePending_ = false;
            ApplyOuterRect();
            return;
        }
    }
    if (applying_) return;
    const QRect now = frameGeometry();
    if (now == outer_) return;
    const bool resized = now.size() != outer_.size();
    outer_ = now;
    if (resized) Dispatch([this] { OuterSizeChanged(); });
}

void TForm::CentreOnScreen() {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect s = screen->geometry();
        outer_.moveTo(std::max(0, (s.width() - outer_.width()) / 2), std::max(0, (s.height() - outer_.height()) / 2));
    }
}

void TForm::OuterSizeChanged() {
    if (OnResize) OnResize();
}

void TForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LearnFrame();
}

void TForm::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    LearnFrame();
}

void TForm::showEvent(QShowEvent* event) {
    // The window exists on the display by now and is mapped right after: the window manager reads
    // the frame it is asked for then.
    TellWindowManagerTheFrame();
    QWidget::showEvent(event);
    LearnFrame();
}

void TForm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) state_ = WindowState();
}

void TForm::Show() {
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    if (OnShow) OnShow();
    if (!shownOnce_ && position_ == TPosition::poScreenCenter) {
        CentreOnScreen();
        // Centred again by the real outer size once the window manager tells its frame.
        centrePending_ = true;
    }
    shownOnce_ = true;
    ApplyOuterRect();
    switch (state_) {
    case TWindowState::wsNormal: show(); break;
    case TWindowState::wsMinimized: showMinimized(); break;
    case TWindowState::wsMaximized: showMaximized(); break;
    }
}

int TForm::ShowModal() {
    modalResult_ = mrNone;
    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    modalLoop_ = &loop;
    try {
        Show();
        if (modalResult_ == mrNone) loop.exec();
    } catch (...) {
        modalLoop_ = nullptr;
        hide();
        setWindowModality(Qt::NonModal);
        throw;
    }
    modalLoop_ = nullptr;
    hide();
    setWindowModality(Qt::NonModal);
    return modalResult_;
}

void TForm::SetModalResult(int result) {
    modalResult_ = result;
    if (result != mrNone && modalLoop_) modalLoop_->quit();
}

void TForm::Close() {
    const bool mainForm = TApplication::Instance().MainForm() == this;
    TCloseAction action = (mainForm && !modalLoop_) ? TCloseAction::caFree : TCloseAction::caHide;
    if (OnClose) OnClose(action);
    if (action == TCloseAction::caNone) return;
    if (modalLoop_) {
        if (modalResult_ == mrNone) SetModalResult(mrCancel);
        return;
    }
    hide();
    if (mainForm) TApplication::Instance().Terminate();
}

void TForm::Hide() { hide(); }

void TForm::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    centrePending_ = false;
}

void TForm::Update() {
    // Let the window be mapped and exposed, taking no input meanwhile, then paint it.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    repaint();
}

void TForm::RunCreate() {
    if (OnCreate) OnCreate();
}

void TForm::closeEvent(QCloseEvent* event) {
    // The close box, Alt+F4 and the window manager's close go through Close like every other close.
    event->ignore();
    Dispatch([this] { Close(); });
}

}  // namespace plat
