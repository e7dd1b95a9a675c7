// Slips of game code that must not compile: Qt's members that go round the layer's own flags,
// placement and closing, called on a cell and by a window on itself. Built with TOLVI_SLIPS, every
// line marked "slip" must fail on a private member; built without, Qt's members named on purpose
// build. Checked by qt_member_slips.sh.
#include "platform/Form.h"
#include "platform/GradBtn.h"

namespace {

// A window of the game with one cell on it, as the game's windows hold theirs.
class TSlipWindow : public plat::TForm {
public:
    void Run();

    plat::TGradBtn* Cell = new plat::TGradBtn(this);
};

void TSlipWindow::Run() {
#ifdef TOLVI_SLIPS
    Cell->setVisible(false);  // slip
    Cell->hide();  // slip
    Cell->setEnabled(false);  // slip
    (void)Cell->isVisible();  // slip
    (void)Cell->isEnabled();  // slip
    Cell->update();  // slip
    Cell->repaint();  // slip
    Cell->setParent(nullptr);  // slip
    Cell->move(1, 2);  // slip
    Cell->resize(1, 2);  // slip
    show();  // slip
    close();  // slip
    update();  // slip
    resize(1, 2);  // slip
    (void)width();  // slip
    showMaximized();  // slip
#else
    Cell->QWidget::setVisible(false);
    (void)Cell->QWidget::isVisible();
    QWidget::show();
    QWidget::resize(1, 2);
#endif
}

}  // namespace

void RunSlips() { TSlipWindow().Run(); }
