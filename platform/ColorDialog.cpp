// The colour dialog over Qt's own, with the stored form of colours going in and out.
#include "platform/ColorDialog.h"

#include <QApplication>
#include <QColorDialog>

#include "platform/QtTexts.h"
#include "platform/Shading.h"

namespace plat {

namespace {
TColorDialogHook& Hook() {
    static TColorDialogHook hook;
    return hook;
}
}  // namespace

void SetColorDialogHook(TColorDialogHook hook) { Hook() = std::move(hook); }
void ResetColorDialogHook() { Hook() = nullptr; }

std::unique_ptr<QColorDialog> MakeColorDialog(TColor color, QWidget* parent) {
    InstallRussianQtTexts();
    auto dialog = std::make_unique<QColorDialog>(parent);
    // Qt's own dialog always shows its custom-colour part; the desktop's would not.
    dialog->setOption(QColorDialog::DontUseNativeDialog);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setCurrentColor(QtColor(color));
    return dialog;
}

TColor ColorFromQt(const QColor& color) {
    const QColor rgb = color.toRgb();
    return RgbToColor({static_cast<std::uint8_t>(rgb.red()), static_cast<std::uint8_t>(rgb.green()),
                       static_cast<std::uint8_t>(rgb.blue())});
}

bool TColorDialog::Execute() {
    if (Hook()) {
        const std::optional<TColor> picked = Hook()(color_);
        if (picked) color_ = *picked;
        return picked.has_value();
    }
    const std::unique_ptr<QColorDialog> dialog = MakeColorDialog(color_, QApplication::activeWindow());
    if (dialog->exec() != QDialog::Accepted) return false;
    color_ = ColorFromQt(dialog->selectedColor());
    return true;
}

}  // namespace plat
