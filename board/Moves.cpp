// The four step operations and the slide rule of a cell click.
#include "board/core/StepScan.h"
#include "platform/GradBtn.h"
#include "platform/StdCtrls.h"
#include "ui/Unit1.h"

namespace tolvi {

namespace {
// One run of a step operation: every move of its scan, each on the board as the moves before left it.
void RunStep(const TForm1& form, TStep step) {
    for (const TMove& move : StepMoves(step)) {
        plat::TGradBtn* target = form.SB(move.target);
        if (target->Visible()) continue;
        plat::TGradBtn* source = form.SB(move.source);
        source->SetVisible(false);
        target->SetVisible(true);
        target->SetCaption(source->Caption());
    }
}
}  // namespace

void TForm1::B1Click() { RunStep(*this, TStep::B1); }
void TForm1::B2Click() { RunStep(*this, TStep::B2); }
void TForm1::B3Click() { RunStep(*this, TStep::B3); }
void TForm1::B4Click() { RunStep(*this, TStep::B4); }

// SB1Click..SB49Click. A cell that a task change has meanwhile made a blocked cube or a wall slides
// nothing (a hidden one finds no hole in its lines anyway).
void TForm1::SBClick(int n) {
    if (SB(n)->Enabled()) {
        plat::TButton* const steps[] = {B1, B2, B3, B4};
        for (const TCandidate& candidate : SlideCandidates(n)) {
            if (SB(candidate.hole)->Visible()) continue;
            bool clear = true;
            for (int between : candidate.between) {
                if (!SB(between)->Enabled()) {
                    clear = false;
                    break;
                }
            }
            if (!clear) continue;
            for (int k = 0; k < candidate.distance; ++k) steps[static_cast<int>(candidate.step)]->Click();
        }
    }
    CompletionCheck(n);
}

}  // namespace tolvi
