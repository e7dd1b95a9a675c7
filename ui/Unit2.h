// The five congratulation windows Form2..Form6: one window family, each with a picture of its own.
#pragma once

#include "platform/Form.h"

namespace plat {
class TImage;
}

namespace tolvi {

// A congratulation window, shown modally when a task is solved. Showing it plays the sound and
// brings the progress text and the task panel up to date; a click on its picture moves on to the next
// task and closes it. `picture` 1..5 picks the window's own picture.
class TCongratulationForm : public plat::TForm {
    Q_OBJECT
public:
    explicit TCongratulationForm(int picture);

    plat::TImage* Image1 = nullptr;

    // Handlers (shell/Congratulation.cpp).
    void FormShow();
    void Image1Click();
};

// The five windows differ in their picture alone; each has its own class so the start-up can
// create it by its variable. They add nothing the meta-object system needs to know of.
class TForm2 : public TCongratulationForm {
public:
    TForm2() : TCongratulationForm(1) {}
};
class TForm3 : public TCongratulationForm {
public:
    TForm3() : TCongratulationForm(2) {}
};
class TForm4 : public TCongratulationForm {
public:
    TForm4() : TCongratulationForm(3) {}
};
class TForm5 : public TCongratulationForm {
public:
    TForm5() : TCongratulationForm(4) {}
};
class TForm6 : public TCongratulationForm {
public:
    TForm6() : TCongratulationForm(5) {}
};

extern TForm2* Form2;
extern TForm3* Form3;
extern TForm4* Form4;
extern TForm5* Form5;
extern TForm6* Form6;

}  // namespace tolvi
