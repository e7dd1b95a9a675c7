// Plain controls: the hidden procedure button and the status bar.
#pragma once

#include <QString>
#include <vector>

#include "platform/Control.h"

namespace plat {

// A push button. The game uses it only as a procedure: a hidden button whose Click runs its
// OnClick whatever the button's Visible or Enabled.
class TButton : public TControl {
    Q_OBJECT
public:
    explicit TButton(QWidget* parent = nullptr);
    QAccessible::Role AccessibleRole() const override { return QAccessible::Button; }
};

// A status bar at the bottom of its parent, with panels side by side; the last panel reaches the
// bar's right end whatever its stored width.
class TStatusBar : public TControl {
    Q_OBJECT
public:
    explicit TStatusBar(QWidget* parent = nullptr);

    struct TStatusPanel {
        QString Text;
        int Width = 50;
    };
    void AddPanel(int width, const QString& text = {});
    int PanelCount() const { return static_cast<int>(panels_.size()); }
    const QString& PanelText(int index) const { return panels_.at(index).Text; }
    void SetPanelText(int index, const QString& text);

    // The panels, left to right.
    QString ShownText() const override;
    QAccessible::Role AccessibleRole() const override { return QAccessible::StatusBar; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<TStatusPanel> panels_;
};

}  // namespace plat
