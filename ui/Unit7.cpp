// The settings window. Its pages for editing the looks are not built yet; the looks are read from
// the sections "BACK", "FIELD", "CUB", "CUBB" and "MENU" of Conf.ini at every start.
#include "ui/Unit7.h"

#include <QLabel>
#include <QVBoxLayout>

namespace tolvi {

TForm7* Form7 = nullptr;

TForm7::TForm7() {
    SetCaption(QStringLiteral("Настройки"));
    SetBorderStyle(plat::TBorderStyle::bsDialog);
    SetBorderIcons(true, false, false);
    SetPosition(plat::TPosition::poScreenCenter);
    auto* text = new QLabel(QStringLiteral("Внешний вид игры берётся из файла Conf.ini\nрядом с программой."), Client());
    text->setAlignment(Qt::AlignCenter);
    text->setGeometry(0, 0, 320, 80);
    SetClientSize(320, 80);
}

}  // namespace tolvi
