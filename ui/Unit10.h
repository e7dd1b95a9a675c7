// The splash window Form10, on screen while the game starts.
#pragma once

#include "platform/Form.h"

namespace plat {
class TBevel;
class TImage;
}  // namespace plat

namespace tolvi {

// A frameless window with a raised frame and the splash picture; it takes no input. The main block
// makes it directly (never through CreateForm) and frees it once start-up is over.
class TForm10 : public plat::TForm {
    Q_OBJECT
public:
    TForm10();

    plat::TBevel* Bevel1 = nullptr;
    plat::TImage* Image1 = nullptr;
};

// Set only during start-up.
extern TForm10* Form10;

}  // namespace tolvi
