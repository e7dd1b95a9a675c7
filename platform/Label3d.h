// A label whose caption stands out from the page: a 3-D label for decoration.
#pragma once

#include "platform/Control.h"

namespace plat {

enum class TStyle3D { Normal, Raised3d };

// A one-line caption, decoration only. Raised3d lifts it off the page with a dark shade below and to
// the right; AShadeLTSet adds the light shade above and to the left as well. Unless Transparent, the
// label first fills itself with Color.
class TmyLabel3d : public TControl {
    Q_OBJECT
public:
    explicit TmyLabel3d(QWidget* parent = nullptr);

    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);
    TStyle3D AStyle3D() const { return style_; }
    void SetAStyle3D(TStyle3D style);
    bool AShadeLTSet() const { return shadeLeftTop_; }
    void SetAShadeLTSet(bool set);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool transparent_ = false;
    TStyle3D style_ = TStyle3D::Normal;
    bool shadeLeftTop_ = true;
};

}  // namespace plat
