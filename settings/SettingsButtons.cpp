// The settings window's three buttons: Apply, Cancel and OK.
#include "ui/Unit7.h"

namespace tolvi {

// Apply: the previews carried over to the main window, nothing stored; built with the opening.
void TForm7::EncartaButton1Click() {}

// Cancel: the stored looks back on the main window, then the window hides; built with the opening.
void TForm7::EncartaButton2Click() {}

// OK: the window's looks stored and applied, then the window hides; built with the opening.
void TForm7::EncartaButton3Click() {}

}  // namespace tolvi
