// The settings window "Настройки", shown beside the main window without blocking it.
#pragma once

#include "platform/Form.h"

namespace tolvi {

class TForm7 : public plat::TForm {
    Q_OBJECT
public:
    TForm7();
};

extern TForm7* Form7;

}  // namespace tolvi
