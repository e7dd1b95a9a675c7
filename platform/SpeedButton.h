// A small flat button showing a picture: the settings window's file buttons.
#pragma once

#include <QImage>

#include "platform/FlatButton.h"

namespace plat {

// A button with a glyph centred on it. Flat, it shows no edge at rest, a raised edge while the
// pointer is over it and a sunken one while it is held down; otherwise it always shows its edge.
// It takes no keyboard focus. OnClick runs on a left click.
class TSpeedButton : public TFlatButton {
    Q_OBJECT
public:
    explicit TSpeedButton(QWidget* parent = nullptr);

    bool Flat() const { return flat_; }
    void SetFlat(bool flat);
    // The button's own copy of the picture; its transparent pixels show the button's face.
    const QImage& Glyph() const { return glyph_; }
    void SetGlyph(const QImage& glyph);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool flat_ = false;
    QImage glyph_;
};

}  // namespace plat
