// The picture-open dialog over Qt's file dialog, with a preview read through the game's bitmap loader.
#include "platform/OpenPictureDialog.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <memory>

#include "platform/Bitmap.h"
#include "platform/QtTexts.h"

namespace plat {

namespace {

// The hook is built on first use, so it can be set before this file's other statics exist. An
// empty function means Execute opens the real dialog.
TOpenPictureDialogHook& Hook() {
    static TOpenPictureDialogHook hook;
    return hook;
}

constexpr int kPreviewSize = 160;
// PreviewOf finds the label by this object name, so the name must stay unique among the dialog's
// child labels.
constexpr const char* kPreviewName = "preview";

void ShowPreview(QLabel& preview, const QString& path) {
    QImage picture;
    if (!LoadPreviewPicture(path, picture) || picture.isNull()) {
        preview.setPixmap({});
        preview.setText(QStringLiteral("(Нет)"));
        return;
    }
    // Pictures are only ever shrunk, keeping their proportions: 320 × 200 is shown as 160 × 100,
    // while 100 × 50 stays as it is.
    const QImage shown = picture.width() > kPreviewSize || picture.height() > kPreviewSize
                             ? picture.scaled(kPreviewSize, kPreviewSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                             : picture;
    preview.setPixmap(QPixmap::fromImage(shown));
    // The size comes from the picture as loaded, not from the shrunken copy on show.
    preview.setToolTip(QStringLiteral("%1 × %2").arg(picture.width()).arg(picture.height()));
}

}  // namespace

void SetOpenPictureDialogHook(TOpenPictureDialogHook hook) { Hook() = std::move(hook); }
void ResetOpenPictureDialogHook() { Hook() = nullptr; }

QStringList QtNameFilters(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    // Parts are taken in pairs, so a last description with no patterns after it is dropped, and an
    // empty filter gives an empty list.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString& description = parts[i];
        // Qt separates patterns by blanks: "Pictures|*.bmp;*.dib" becomes "Pictures (*.bmp
        // *.dib)".
        const QString patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
        // Qt takes the patterns from the last brackets of a filter.
        if (description.endsWith(QStringLiteral("(%1)").arg(patterns)))
            filters << description;
        else
            filters << QStringLiteral("%1 (%2)").arg(description, patterns);
    }
    return filters;
}

bool LoadPreviewPicture(const QString& path, QImage& picture) {
    return LoadPictureFile(QFile::encodeName(path).toStdString(), picture);
}

std::unique_ptr<QFileDialog> MakeOpenPictureDialog(const QString& filter, const QString& folder, QWidget* parent) {
    InstallRussianQtTexts();
    auto dialog = std::make_unique<QFileDialog>(parent, QStringLiteral("Открыть"), folder);
    // Only Qt's own dialog can hold the preview.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::AnyFile);
    const QStringList filters = QtNameFilters(filter);
    if (!filters.isEmpty()) dialog->setNameFilters(filters);

    auto* preview = new QLabel(QStringLiteral("(Нет)"), dialog.get());
    preview->setObjectName(QLatin1String(kPreviewName));
    preview->setAlignment(Qt::AlignCenter);
    // The 8 extra pixels leave room for the frame around a picture of the full preview size.
    preview->setFixedSize(kPreviewSize + 8, kPreviewSize + 8);
    preview->setFrameShape(QFrame::StyledPanel);
    // Qt's own dialog lays its widgets out in a grid. The column count is the index of the first
    // free column, so the preview lands to the right of everything and spans all rows.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog->layout()))
        grid->addWidget(preview, 0, grid->columnCount(), grid->rowCount(), 1);
    // The captured reference stays valid because the dialog owns the label, and the connection
    // ends when the label is destroyed.
    QLabel& shown = *preview;
    QObject::connect(dialog.get(), &QFileDialog::currentChanged, preview,
                     [&shown](const QString& path) { ShowPreview(shown, path); });
    return dialog;
}

QLabel* PreviewOf(const QFileDialog& dialog) { return dialog.findChild<QLabel*>(QLatin1String(kPreviewName)); }

std::string TOpenPictureDialog::FileBytes() const { return QFile::encodeName(fileName_).toStdString(); }

bool TOpenPictureDialog::Execute() {
    if (Hook()) {
        // A hooked run leaves folder_ alone, so it does not change where the next real dialog
        // opens.
        const std::optional<QString> chosen = Hook()();
        if (!chosen) return false;
        fileName_ = *chosen;
        return true;
    }
    const std::unique_ptr<QFileDialog> dialog = MakeOpenPictureDialog(filter_, folder_, QApplication::activeWindow());
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return false;
    const QFileInfo chosen(dialog->selectedFiles().first());
    fileName_ = chosen.absoluteFilePath();
    // Kept for the next Execute on this object, which passes it as the starting folder; a
    // cancelled dialog returns before reaching this.
    folder_ = chosen.absolutePath();
    return true;
}

}  // namespace plat
