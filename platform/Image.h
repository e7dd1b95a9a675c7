// Picture controls: a JPEG picture stored with a window, the control that shows it, and the bevel frame.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <functional>

#include "platform/Control.h"

namespace plat {

// A JPEG picture that belongs to a window's definition. Only its header is read when it is made; the
// picture itself is decoded the first time it is asked for, once. A picture whose header or data do
// not decode has a null image, so it draws nothing and the window stays usable.
class TStoredPicture {
public:
    TStoredPicture() = default;
    explicit TStoredPicture(QByteArray bytes);
    // The bytes of a file or a built-in resource (":/pictures/…"); an unreadable path gives no picture.
    static TStoredPicture FromFile(const QString& path);

    // The size the header gives; 0 × 0 when the header does not decode.
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool HasHeader() const { return width_ > 0 && height_ > 0; }

    // The decoded picture, decoding it on the first call; null when it does not decode.
    const QImage& Image() const;

private:
    QByteArray bytes_;
    int width_ = 0;
    int height_ = 0;
    mutable bool decodeTried_ = false;
    mutable QImage image_;
};

// Shows its picture at the picture's own size from its top-left corner: neither stretched nor
// centred, clipped by the control's rectangle, and nothing drawn where the picture does not reach.
class TImage : public TControl {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);

    const TStoredPicture& Picture() const { return picture_; }
    void SetPicture(TStoredPicture picture);

    // Every movement of the pointer over the control, in picture pixels (the control's own
    // coordinates), with or without a button held.
    std::function<void(int x, int y)> OnMouseMove;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    TStoredPicture picture_;
};

enum class TBevelShape { bsBox, bsFrame };
enum class TBevelStyle { bsLowered, bsRaised };

// A decorative frame along the control's rectangle: a box edge, or an etched double frame.
class TBevel : public TControl {
    Q_OBJECT
public:
    explicit TBevel(QWidget* parent = nullptr);

    TBevelShape Shape() const { return shape_; }
    void SetShape(TBevelShape shape);
    TBevelStyle Style() const { return style_; }
    void SetStyle(TBevelStyle style);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TBevelShape shape_ = TBevelShape::bsBox;
    TBevelStyle style_ = TBevelStyle::bsLowered;
};

}  // namespace plat
