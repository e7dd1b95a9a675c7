// The caption bar a window draws for itself: its caption, buttons of its own and the close box.
#pragma once

#include <QPoint>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "platform/FlatButton.h"

namespace plat {

enum class TCaptionGlyph { Close, RollUp, RollDown };

// A small raised box on a caption bar with a mark on it; sunken while it is held down. A click runs
// OnClick, as on every flat button; it takes no keyboard focus.
class TCaptionButton : public TFlatButton {
    Q_OBJECT
public:
    TCaptionButton(QWidget* parent, TCaptionGlyph glyph);

    TCaptionGlyph Glyph() const { return glyph_; }
    void SetGlyph(TCaptionGlyph glyph);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TCaptionGlyph glyph_;
};

// A window manager draws the caption bar and owns it: no program can add a button to it. A window
// that needs one draws this bar along its top instead:
// - the window's title on a gradient, bright while the window is active, grey while it is not;
// - the close box at the right end, and the buttons added with AddButton to its left, each one
//   left of those added before;
// - a left press on the bar outside its buttons moves the window: the window manager takes the move
//   over where it can (QWindow::startSystemMove), else the bar follows the pointer itself;
// - a right click on it asks for the window menu at the pointer (OnMenu).
class TCaptionBar : public QWidget {
    Q_OBJECT
public:
    explicit TCaptionBar(QWidget* window);

    static constexpr int kHeight = 18;

    TCaptionButton* CloseButton() const { return close_; }
    TCaptionButton* AddButton(TCaptionGlyph glyph, TNotifyEvent onClick);

    // Draws a dark edge along the bar's bottom, for a window that shows nothing below its bar.
    void SetBottomEdge(bool shown);
    bool BottomEdge() const { return bottomEdge_; }

    TNotifyEvent OnClose;
    std::function<void(const QPoint& global)> OnMenu;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PlaceButtons();

    TCaptionButton* close_;
    std::vector<TCaptionButton*> buttons_;
    bool bottomEdge_ = false;
    // Where the pointer took hold of the window, while the bar moves it itself.
    std::optional<QPoint> dragOffset_;
};

}  // namespace plat
