// The background switch and the cells' text looks, shared by the appearance apply and Apply.
#include "settings/MainWindowLooks.h"

#include <utility>

#include "platform/GradBtn.h"
#include "platform/GradPan.h"
#include "platform/JPanelTexture.h"
#include "platform/MaxGradPanel.h"
#include "platform/StdCtrls.h"
#include "ui/Unit1.h"

namespace tolvi {

void ShowBackground(TForm1& form, TBackgroundKind kind) {
    plat::TControl* shown = form.MaxGradPanel1;
    plat::TControl* hidden = form.JPanelTexture1;
    if (kind == TBackgroundKind::Picture) std::swap(shown, hidden);
    hidden->SetVisible(false);
    shown->SetVisible(true);
    // The gradient background is made inside the picture one; on the window itself, the shown one
    // does not go with the other when that is hidden.
    shown->SetParent(&form);
    form.Panel1->SetParent(shown);
    form.StB1->SetParent(shown);
}

void CarryTextLooks(const plat::TGradBtn& source, TForm1& form) {
    for (int n = 1; n <= kCellCount; ++n) form.SB(n)->SetTextStyle(source.TextStyle());
    for (int n = 1; n <= kCellCount; ++n) form.SB(n)->SetTextShadeType(source.TextShadeType());
    for (int n = 1; n <= kCellCount; ++n) form.SB(n)->SetTxtHiliteClr(source.TxtHiliteClr());
    for (int n = 1; n <= kCellCount; ++n) form.SB(n)->SetFont(source.Font());
    for (int n = 1; n <= kCellCount; ++n) form.SB(n)->SetSwapColors(source.SwapColors());
}

}  // namespace tolvi
