// Group boxes: a framed group of controls with a caption, plain or with a drop shadow.
#pragma once

#include "platform/Control.h"

namespace plat {

// A box that frames the controls it holds, its caption in the top edge. It is decoration only: it
// keeps no state and runs no handler. Its children are placed from its own top-left corner.
class TGroupBox : public TControl {
    Q_OBJECT
public:
    explicit TGroupBox(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    // Draws the frame within `frame`, every pixel of which it may cover.
    virtual void DrawFrame(QPainter& painter, const QRect& frame);
    // Draws the caption at `place`, in the gap of the top edge.
    virtual void DrawCaption(QPainter& painter, const QRect& place);
    // How far the frame keeps from the right and bottom edges.
    virtual int FrameInset() const { return 0; }
};

enum class TGroupType { Plain, Raised3DShadow };

// A group box of the settings window's pages. Plain draws the etched frame of TGroupBox;
// Raised3DShadow a raised frame with a drop shadow in ShadowColor along its right and bottom sides.
// EnhanceCaption draws the caption with a one-pixel shadow in ShadowColor below and to its right.
class TDSGroupBox : public TGroupBox {
    Q_OBJECT
public:
    explicit TDSGroupBox(QWidget* parent = nullptr);

    TGroupType GroupType() const { return groupType_; }
    void SetGroupType(TGroupType type);
    TColor ShadowColor() const { return shadowColor_; }
    void SetShadowColor(TColor color);
    bool EnhanceCaption() const { return enhanceCaption_; }
    void SetEnhanceCaption(bool enhance);

protected:
    void DrawFrame(QPainter& painter, const QRect& frame) override;
    void DrawCaption(QPainter& painter, const QRect& place) override;
    int FrameInset() const override;

private:
    TGroupType groupType_ = TGroupType::Plain;
    TColor shadowColor_ = clBtnShadow;
    bool enhanceCaption_ = false;
};

}  // namespace plat
