// Windows: outer placement, window state, showing, modal loops and closing.
#include "platform/Form.h"
#include "platform/Shading.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

#include "platform/Application.h"
#include "platform/CaptionBar.h"
#include "platform/Dispatch.h"
#include "platform/Menus.h"
#include "platform/OwnFrameHints.h"

namespace plat {

namespace {
// The width of the frame a window with its own caption bar draws round it.
constexpr int kOwnBorder = 3;

// The farthest place and the largest size a window can have. A place or size beyond them (a stored
// one, say) is taken as the nearest one within, before any sum is made with it.
constexpr int kFarthest = QWIDGETSIZE_MAX;
int WithinReach(int n) { return std::clamp(n, -kFarthest, kFarthest); }
}  // namespace

// As on the window system the game was designed for, no window is larger than the desktop (all its
// screens together) with the window's frame round it: a larger one shows nothing more, while its
// picture alone would take gigabytes to paint. Before the window manager has framed the window its
// frame is taken as none. Without a screen the farthest size within reach is the limit.
QSize TForm::LargestOuterSize() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {kFarthest, kFarthest};
    const QSize framed = screen->virtualGeometry().size().grownBy(frame_);
    return {std::min(framed.width(), kFarthest), std::min(framed.height(), kFarthest)};
}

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
    ApplyBorder();
    QWidget::resize(outer_.size());
}

TForm::~TForm() = default;

void TForm::SetBorderStyle(TBorderStyle style) {
    borderStyle_ = style;
    ApplyBorder();
}

void TForm::SetBorderIcons(bool systemMenu, bool minimize, bool maximize) {
    systemMenu_ = systemMenu;
    minimizeBox_ = minimize;
    maximizeBox_ = maximize;
    ApplyBorder();
}

void TForm::SetStayOnTop(bool onTop) {
    stayOnTop_ = onTop;
    ApplyBorder();
}

bool TForm::Minimizable() const { return borderStyle_ == TBorderStyle::bsSizeable && minimizeBox_ && !IsModal(); }

// Qt tells the window manager these flags as the frame's decorations and functions (_MOTIF_WM_HINTS)
// and the window's type; the size limits tell it whether the frame can be resized. Every flag is
// given explicitly (CustomizeWindowHint), so Qt adds no box the definition leaves out.
void TForm::ApplyBorder() {
    Qt::WindowFlags flags;
    switch (borderStyle_) {
    case TBorderStyle::bsSizeable: flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint; break;
    case TBorderStyle::bsDialog: flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint; break;
    case TBorderStyle::bsNone: flags = Qt::Window | Qt::FramelessWindowHint; break;
    }
    if (borderStyle_ != TBorderStyle::bsNone && systemMenu_)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (Minimizable()) flags |= Qt::WindowMinimizeButtonHint;
    if (borderStyle_ == TBorderStyle::bsSizeable && maximizeBox_) flags |= Qt::WindowMaximizeButtonHint;
    if (stayOnTop_) flags |= Qt::WindowStaysOnTopHint;
    flags = WithOwnFrame(flags);
    if (flags != windowFlags()) {
        // Qt hides a window whose flags change.
        const bool shown = isVisible();
        setWindowFlags(flags);
        TellWindowManagerTheFrame();
        if (shown) QWidget::show();
    }
    ApplySizeLimits();
}

void TForm::ApplySizeLimits() {
    if (FixedSize()) {
        const QRect inner = outer_.marginsRemoved(frame_);
        setFixedSize(std::max(1, inner.width()), std::max(1, inner.height()));
        return;
    }
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (minOuter_.isEmpty()) {
        setMinimumSize(0, 0);
        return;
    }
    setMinimumSize(std::max(1, minOuter_.width() - frame_.left() - frame_.right()),
                   std::max(1, minOuter_.height() - frame_.top() - frame_.bottom()));
}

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
            // The menu's shortcuts work from every window of the program that takes input, as long
            // as this window is not blocked by a modal one: the help viewer and the settings window
            // keep the main window's commands at hand.
            item->Action()->setShortcutContext(Qt::ApplicationShortcut);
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
        // "К": the other menus of the bar take "Ф", "О" and "П".
        windowMenu_ = menuBar_->addMenu(QStringLiteral("О&кно"));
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
    ApplyBorder();
    if (clientSize_.isValid()) SetClientSize(clientSize_.width(), clientSize_.height());
}

// Qt drops the frameless hint beside any hint of a caption bar; the boxes of the caption bar the
// window draws itself are told to the window manager apart (TellOwnFrame).
Qt::WindowFlags TForm::WithOwnFrame(Qt::WindowFlags flags) const {
    if (!captionBar_) return flags;
    constexpr Qt::WindowFlags kKept = Qt::Window | Qt::Dialog | Qt::WindowStaysOnTopHint;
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
    ApplySizeLimits();
}

void TForm::SetClientSize(int width, int height) {
    clientSize_ = QSize(width, height);
    const int menu = menuBar_ ? menuBar_->sizeHint().height() : 0;
    const QMargins own = OwnFrame();
    outer_.setSize(QSize(width + own.left() + own.right() + frame_.left() + frame_.right(),
                         height + menu + own.top() + own.bottom() + frame_.top() + frame_.bottom()));
    ApplyOuterRect();
}

QRect TForm::Current() const {
    if (isVisible() && WindowState() == TWindowState::wsMaximized) return frameGeometry();
    return outer_;
}

int TForm::Left() const { return Current().x(); }
int TForm::Top() const { return Current().y(); }
int TForm::Width() const { return Current().width(); }
int TForm::Height() const { return Current().height(); }

void TForm::SetLeft(int left) { SetOuterRect(outer_.translated(WithinReach(left) - outer_.left(), 0)); }

void TForm::SetTop(int top) { SetOuterRect(outer_.translated(0, WithinReach(top) - outer_.top())); }

// The window's minimum size wins over the desktop's.
void TForm::SetWidth(int width) {
    QRect r = outer_;
    r.setWidth(std::max(std::min(WithinReach(width), LargestOuterSize().width()), minOuter_.width()));
    SetOuterRect(r);
}

void TForm::SetHeight(int height) {
    QRect r = outer_;
    r.setHeight(std::max(std::min(WithinReach(height), LargestOuterSize().height()), minOuter_.height()));
    SetOuterRect(r);
}

// A value the window already has changes nothing, and nothing is asked of the window manager.
// While the window is maximized this sets the normal rectangle, which it takes when it is restored.
void TForm::SetOuterRect(const QRect& rect) {
    if (rect == outer_) return;
    const QSize old(Width(), Height());
    outer_ = rect;
    ApplyOuterRect();
    if (QSize(Width(), Height()) != old) OuterSizeChanged();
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
    case TWindowState::wsNormal: QWidget::showNormal(); break;
    case TWindowState::wsMinimized: QWidget::showMinimized(); break;
    case TWindowState::wsMaximized: QWidget::showMaximized(); break;
    }
}

void TForm::SetCursor(int cursor) {
    if (cursor_ == cursor) return;
    cursor_ = cursor;
    QWidget::setCursor(cursor == crHandPoint ? Qt::PointingHandCursor : Qt::ArrowCursor);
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
    ApplySizeLimits();
    const QRect inner = outer_.marginsRemoved(frame_);
    const QRect place(inner.topLeft(), QSize(std::max(1, inner.width()), std::max(1, inner.height())));
    if (frameKnown_) {
        // The inside goes where the known frame puts it. Qt's own idea of the frame can lag behind
        // the window manager's for a while after a change of state.
        QWidget::setGeometry(place);
    } else {
        QWidget::resize(place.size());
        // For a window, move() places the frame's top-left corner, also before the frame is known.
        QWidget::move(outer_.topLeft());
    }
    applying_ = false;
}

// Called whenever Qt reports where the window is. Only a normal frame says anything of the normal
// rectangle: a maximized frame has other borders and another rectangle. The first report of a frame
// tells its size once and for all; the inside is then resized so the outer size stays as set. Later
// reports are read with that frame: what Qt takes for the frame lags behind the window manager for
// a while after the window was maximized. A move tells where the window is, not its size, which
// comes with the resize that follows.
void TForm::LearnFrame(bool sizeReported) {
    if (!isVisible()) return;
    if (WindowState() == TWindowState::wsNormal) {
        if (!frameKnown_ && !Frame().isNull()) {
            frame_ = Frame();
            frameKnown_ = true;
            // A dialog keeps its client size: its outer size grows by the frame instead.
            if (FixedSize()) outer_.setSize(geometry().marginsAdded(frame_).size());
            if (centrePending_) CentreOnScreen();
            centrePending_ = false;
            ApplyOuterRect();
            return;
        }
        if (applying_) return;
        const QRect now = geometry().marginsAdded(frame_);
        outer_.moveTopLeft(now.topLeft());
        if (sizeReported) outer_.setSize(now.size());
    }
    ReportSizeChange();
}

void TForm::ReportSizeChange() {
    if (QSize(Width(), Height()) != reportedSize_) Dispatch([this] { OuterSizeChanged(); });
}

void TForm::CentreOnScreen() {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect s = screen->geometry();
        outer_.moveTo(std::max(0, (s.width() - outer_.width()) / 2), std::max(0, (s.height() - outer_.height()) / 2));
    }
}

void TForm::OuterSizeChanged() {
    reportedSize_ = QSize(Width(), Height());
    if (OnResize) OnResize();
}

void TForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LearnFrame(true);
}

void TForm::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    LearnFrame(false);
}

void TForm::showEvent(QShowEvent* event) {
    // The window exists on the display by now and is mapped right after: the window manager reads
    // the frame it is asked for then.
    TellWindowManagerTheFrame();
    QWidget::showEvent(event);
    LearnFrame(true);
}

void TForm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    const TWindowState was = state_;
    state_ = WindowState();
    if (state_ == TWindowState::wsMinimized && was != TWindowState::wsMinimized && !Minimizable()) {
        // A window manager may minimize a window that asks for no minimize box (some draw the box
        // whatever the window asks). Such a window, and a modal one above all, comes straight back:
        // minimized, it would leave the program blocked with nothing on the screen.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!isVisible() || WindowState() != TWindowState::wsMinimized) return;
                state_ = TWindowState::wsNormal;
                QWidget::showNormal();
                raise();
                activateWindow();
            },
            Qt::QueuedConnection);
        return;
    }
    ReportSizeChange();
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
    case TWindowState::wsNormal: QWidget::show(); break;
    case TWindowState::wsMinimized: QWidget::showMinimized(); break;
    case TWindowState::wsMaximized:
        // Shown normally first, the window is framed at its normal rectangle, which the window
        // manager keeps as what un-maximizing returns to.
        QWidget::show();
        WaitUntilExposed();
        QWidget::showMaximized();
        break;
    }
}

int TForm::ShowModal() {
    modalResult_ = mrNone;
    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    modalLoop_ = &loop;
    // While it is modal the window asks for no minimize box.
    ApplyBorder();
    const auto end = [this] {
        modalLoop_ = nullptr;
        QWidget::hide();
        setWindowModality(Qt::NonModal);
        ApplyBorder();
    };
    try {
        Show();
        if (modalResult_ == mrNone) loop.exec();
    } catch (...) {
        end();
        throw;
    }
    end();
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
    QWidget::hide();
    if (mainForm) TApplication::Instance().Terminate();
}

void TForm::Hide() { QWidget::hide(); }

void TForm::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    centrePending_ = false;
}

void TForm::Update() {
    if (!isVisible()) return;
    WaitUntilExposed();
    QWidget::repaint();
    // Hands the picture to the display now: the caller may keep the event loop from running for a
    // while (the splash window stays up through the start-up wait).
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// A window manager maps a window some time after it was asked to show it, and only a window on the
// screen keeps what is painted on it.
void TForm::WaitUntilExposed() {
    const QWindow* window = windowHandle();
    if (!window) return;
    QDeadlineTimer deadline(1000);
    // Ends the wait below when nothing else arrives before the deadline.
    QTimer wake;
    wake.setSingleShot(true);
    wake.start(1000);
    while (!window->isExposed() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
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
