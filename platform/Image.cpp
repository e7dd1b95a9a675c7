// Picture controls: the stored JPEG picture, the picture control and the bevel frame.
#include "platform/Image.h"
#include "platform/Shading.h"

#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <cstdint>

#include "platform/Dispatch.h"
#include "platform/core/JpegDecoder.h"
#include "platform/core/RgbImage.h"

namespace plat {

namespace {

const std::uint8_t* BytesOf(const QByteArray& bytes) { return reinterpret_cast<const std::uint8_t*>(bytes.constData()); }

// A decoder result is trusted only when its rows hold exactly what its size says; anything else
// would make QImage read past the pixels.
QImage ToQImage(const RgbImage& decoded) {
    if (decoded.Width <= 0 || decoded.Height <= 0) return {};
    const auto rowBytes = static_cast<std::size_t>(decoded.Width) * 3;
    if (decoded.Pixels.size() != rowBytes * static_cast<std::size_t>(decoded.Height)) return {};
    const QImage view(decoded.Pixels.data(), decoded.Width, decoded.Height, static_cast<qsizetype>(rowBytes),
                      QImage::Format_RGB888);
    return view.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

TStoredPicture::TStoredPicture(QByteArray bytes) : bytes_(std::move(bytes)) {
    int w = 0, h = 0;
    if (!bytes_.isEmpty() && ReadJpegSize(BytesOf(bytes_), static_cast<std::size_t>(bytes_.size()), w, h) && w > 0 &&
        h > 0) {
        width_ = w;
        height_ = h;
    }
}

TStoredPicture TStoredPicture::FromFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return TStoredPicture(file.readAll());
}

const QImage& TStoredPicture::Image() const {
    if (decodeTried_) return image_;
    // One try only: a picture that fails does not cost a decode on every paint.
    decodeTried_ = true;
    if (!HasHeader()) return image_;
    RgbImage decoded;
    if (DecodeJpeg(BytesOf(bytes_), static_cast<std::size_t>(bytes_.size()), decoded)) image_ = ToQImage(decoded);
    return image_;
}

TImage::TImage(QWidget* parent) : TControl(parent) { setMouseTracking(true); }

void TImage::SetPicture(TStoredPicture picture) {
    picture_ = std::move(picture);
    Invalidate();
}

void TImage::paintEvent(QPaintEvent*) {
    const QImage& image = picture_.Image();
    if (image.isNull()) return;
    QPainter painter(this);
    painter.drawImage(0, 0, image);
}

void TImage::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (!OnMouseMove) return;
    const QPoint at = event->position().toPoint();
    Dispatch([this, at] { OnMouseMove(at.x(), at.y()); });
}

TBevel::TBevel(QWidget* parent) : TControl(parent) {}

void TBevel::SetShape(TBevelShape shape) { ChangeLook(shape_, shape); }
void TBevel::SetStyle(TBevelStyle style) { ChangeLook(style_, style); }

void TBevel::paintEvent(QPaintEvent*) {
    const QColor light = QtColor(clBtnHighlight);
    const QColor dark = QtColor(clBtnShadow);
    // A raised edge is lit on its top and left sides; a lowered one on its bottom and right sides.
    const QColor& lit = style_ == TBevelStyle::bsRaised ? light : dark;
    const QColor& unlit = style_ == TBevelStyle::bsRaised ? dark : light;
    QPainter painter(this);
    const auto edge = [&painter](int left, int top, int right, int bottom, const QColor& topLeft,
                                 const QColor& bottomRight) {
        if (right < left || bottom < top) return;
        painter.setPen(topLeft);
        painter.drawLine(left, top, right, top);
        painter.drawLine(left, top, left, bottom);
        painter.setPen(bottomRight);
        painter.drawLine(left, bottom, right, bottom);
        painter.drawLine(right, top, right, bottom);
    };
    const int right = width() - 1;
    const int bottom = height() - 1;
    if (shape_ == TBevelShape::bsBox) {
        edge(0, 0, right, bottom, lit, unlit);
        return;
    }
    // The frame is a ridge of two one-pixel edges: the outer one in the style's lighting, the
    // inner one in the opposite lighting, so the frame stands out (raised) or sinks in (lowered).
    edge(0, 0, right, bottom, lit, unlit);
    edge(1, 1, right - 1, bottom - 1, unlit, lit);
}

}  // namespace plat
