// The task chooser "Выбор задания": a typed task number and Enter or OK go straight to that task.
#pragma once

#include "platform/Form.h"

namespace plat {
class TEditN;
class TEncartaButton;
}  // namespace plat

namespace tolvi {

class TForm8 : public plat::TForm {
    Q_OBJECT
public:
    TForm8();

    plat::TEditN* EditN1 = nullptr;
    plat::TEncartaButton* EncartaButton1 = nullptr;  // "ОК"
    plat::TEncartaButton* EncartaButton2 = nullptr;  // "Отмена"

    // Handlers (shell/TaskChooser.cpp).
    void FormShow();
    void FormClose(plat::TCloseAction& action);
    void EditN1KeyPress(char& key);
    void EncartaButton1Click();
    void EncartaButton2Click();

private:
    // The choice that OK and Enter share: the typed task, or the message about the range.
    void ChooseTyped();
};

extern TForm8* Form8;

}  // namespace tolvi
