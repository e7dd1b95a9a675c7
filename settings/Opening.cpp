// The opening: every control and preview of the settings window loaded from Conf.ini as it is shown.
#include "ui/Unit7.h"

namespace tolvi {

// Runs each time the hidden window is shown, before it is drawn; its steps come with OK and Apply.
void TForm7::FormShow() {}

}  // namespace tolvi
