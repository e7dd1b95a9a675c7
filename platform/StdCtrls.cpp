// Plain controls: the hidden procedure button and the status bar.
#include "platform/StdCtrls.h"

#include <QPainter>
#include <QStringList>

#include "platform/Shading.h"

namespace plat {

TButton::TButton(QWidget* parent) : TControl(parent) {}

TStatusBar::TStatusBar(QWidget* parent) : TControl(parent) {
    SetHeight(19);
    SetAlign(TAlign::alBottom);
}

void TStatusBar::AddPanel(int width, const QString& text) {
    panels_.push_back({text, width});
    Invalidate();
}

// An index outside the panels, negative ones included, makes `at` throw std::out_of_range. Setting
// the text a panel already has returns early, with no notification and no repaint.
void TStatusBar::SetPanelText(int index, const QString& text) {
    TStatusPanel& panel = panels_.at(index);
    if (panel.Text == text) return;
    panel.Text = text;
    ShownTextChanged();
    Invalidate();
}

QString TStatusBar::ShownText() const {
    QStringList texts;
    for (const TStatusPanel& panel : panels_) texts << panel.Text;
    return texts.join(QStringLiteral(" | "));
}

void TStatusBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QtColor(Color()));
    p.setFont(Font().ToQFont());
    int left = 0;
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        const bool last = i + 1 == panels_.size();
        // The right limit is capped at the bar's last column. In a bar 200 wide, a first panel of
        // width 50 gets right = 49 and a frame over columns 0 to 47; the next starts at 52, and if
        // last it runs to column 197.
        const int right = last ? width() - 1 : std::min(width() - 1, left + panels_[i].Width - 1);
        const QRect box(left, 2, right - left - 1, height() - 3);
        // A sunken frame: shadow on the top and left, highlight on the bottom and right.
        p.setPen(QColor(128, 128, 128));
        p.drawLine(box.topLeft(), box.topRight());
        p.drawLine(box.topLeft(), box.bottomLeft());
        // Drawn after the shadow, the highlight takes the shared top-right and bottom-left corner
        // pixels.
        p.setPen(Qt::white);
        p.drawLine(box.bottomLeft(), box.bottomRight());
        p.drawLine(box.topRight(), box.bottomRight());
        p.setPen(Qt::black);
        p.drawText(box.adjusted(3, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, panels_[i].Text);
        left = right + 3;
        // Panels that would start past the bar's right end are not drawn, though ShownText still
        // lists them.
        if (left >= width()) break;
    }
}

}  // namespace plat
