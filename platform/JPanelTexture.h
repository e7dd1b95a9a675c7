// The picture window background and its preview in the settings window.
#pragma once

#include <QImage>

#include "platform/Control.h"

namespace plat {

enum TTextureStyle { txNone, txTile, txCenter, txStretch };

// A panel filled with Color and then, by JStyleTexture, its picture tiled from the top-left corner,
// centred or stretched over the whole panel; txNone or an empty picture leave the colour alone.
// - A look redraws the panel (at the next paint) only when it changes.
// - SetPicture does not redraw: whoever loads a picture calls Repaint() once it is in.
class TJPanelTexture : public TControl {
    Q_OBJECT
public:
    explicit TJPanelTexture(QWidget* parent = nullptr);

    TTextureStyle JStyleTexture() const { return style_; }
    void SetJStyleTexture(TTextureStyle style);
    // With JTransparent, the picture's pixels of JTransColor let the panel's Color show through;
    // without it JTransColor has no effect.
    TColor JTransColor() const { return transColor_; }
    void SetJTransColor(TColor color);
    bool JTransparent() const { return transparent_; }
    void SetJTransparent(bool transparent);

    // The panel's own copy of the picture.
    const QImage& Picture() const { return picture_; }
    void SetPicture(const QImage& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage& Shown();

    TTextureStyle style_ = txNone;
    TColor transColor_ = clWhite;
    bool transparent_ = false;
    QImage picture_;
    // The picture as drawn, with its transparent colour cut out; empty until needed again.
    QImage shown_;
};

}  // namespace plat
