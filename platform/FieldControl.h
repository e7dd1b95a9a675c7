// The base of the controls whose face is one Qt widget: edit fields, lists and drop-down lists.
#pragma once

#include "platform/Control.h"

namespace plat {

// A control filled by one Qt widget inside it, which takes the control's keyboard focus and shows
// the control's Color as its background and Font (with the font's colour) as its text.
class TFieldControl : public TControl {
    Q_OBJECT
public:
    explicit TFieldControl(QWidget* parent = nullptr);

protected:
    // Makes `inner` the face: it fills the control and gets its focus; Color becomes clWindow.
    void SetInner(QWidget* inner);
    QWidget* Inner() const { return inner_; }
    // Gives the inner widget the control's colours and font; controls with more colours add theirs.
    virtual void ApplyLook();

    void FontChanged() override { ApplyLook(); }
    void ColorChanged() override { ApplyLook(); }
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* inner_ = nullptr;
};

}  // namespace plat
