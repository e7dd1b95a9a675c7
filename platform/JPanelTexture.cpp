// The picture window background.
#include "platform/JPanelTexture.h"

#include <QPainter>

#include "platform/Shading.h"

namespace plat {

// Fills the panel with its colour, then draws the picture over it as the style asks. The
// opaque-paint attribute makes paintEvent responsible for every pixel, so the colour fill must
// come first. Shown supplies either the picture itself or a cached copy with the cut colour
// removed, and the setters that affect that copy empty it.
TJPanelTexture::TJPanelTexture(QWidget* parent) : TControl(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void TJPanelTexture::SetJStyleTexture(TTextureStyle style) { ChangeLook(style_, style); }

// The picture shown through the transparent colour is made again at the next paint.
void TJPanelTexture::SetJTransColor(TColor color) {
    if (ChangeLook(transColor_, color)) shown_ = QImage();
}

void TJPanelTexture::SetJTransparent(bool transparent) {
    if (ChangeLook(transparent_, transparent)) shown_ = QImage();
}

void TJPanelTexture::SetPicture(const QImage& picture) {
    picture_ = picture;
    shown_ = QImage();
}

const QImage& TJPanelTexture::Shown() {
    if (!transparent_) return picture_;
    if (shown_.isNull()) {
        shown_ = picture_.convertToFormat(QImage::Format_ARGB32);
        const QRgb cut = QtColor(transColor_).rgb();
        // The comparison ignores the picture's own alpha: with a cut of 0xFFFFFFFF, a pixel of
        // 0x80FFFFFF matches too. Zero is fully transparent, so the fill beneath stays visible.
        for (int y = 0; y < shown_.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(shown_.scanLine(y));
            for (int x = 0; x < shown_.width(); ++x)
                if ((line[x] | 0xFF000000u) == cut) line[x] = 0;
        }
    }
    return shown_;
}

void TJPanelTexture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QtColor(Color()));
    if (style_ == txNone || picture_.isNull()) return;
    const QImage& picture = Shown();
    switch (style_) {
    case txTile: painter.fillRect(rect(), QBrush(picture)); break;
    case txCenter:
        // A larger picture gets a negative offset: 140 pixels in a 100-pixel panel start at -20.
        painter.drawImage((width() - picture.width()) / 2, (height() - picture.height()) / 2, picture);
        break;
    case txStretch: painter.drawImage(rect(), picture); break;
    case txNone: break;
    }
}

}  // namespace plat
