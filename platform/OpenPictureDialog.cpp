// The picture-open dialog over Qt's file dialog, with a preview read through the game's bitmap loader.
#include "platform/OpenPictureDialog.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <dirent.h>
#include <memory>
#include <sys/stat.h>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/QtTexts.h"

namespace plat {

namespace {

TOpenPictureDialogHook& Hook() {
    static TOpenPictureDialogHook hook;
    return hook;
}

constexpr int kPreviewSize = 160;
constexpr const char* kPreviewName = "preview";

void ShowPreview(QLabel& preview, const QString& path) {
    QImage picture;
    if (!LoadPreviewPicture(path, picture) || picture.isNull()) {
        preview.setPixmap({});
        preview.setText(QStringLiteral("(Нет)"));
        return;
    }
    const QImage shown = picture.width() > kPreviewSize || picture.height() > kPreviewSize
                             ? picture.scaled(kPreviewSize, kPreviewSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                             : picture;
    preview.setPixmap(QPixmap::fromImage(shown));
    preview.setToolTip(QStringLiteral("%1 × %2").arg(picture.width()).arg(picture.height()));
}

bool Names(const std::string& path) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0;
}

// The entries of `folder` that show as `part`; several names can show alike.
std::vector<std::string> EntriesShownAs(const std::string& folder, const QString& part) {
    std::vector<std::string> found;
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(folder.empty() ? "." : folder.c_str()), closedir);
    if (!dir) return found;
    while (const dirent* entry = readdir(dir.get()))
        if (QFile::decodeName(entry->d_name) == part) found.emplace_back(entry->d_name);
    return found;
}

}  // namespace

std::string NativePathOf(const QString& path) {
    std::string native = path.startsWith(QLatin1Char('/')) ? "/" : "";
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        std::string part = QFile::encodeName(parts[i]).toStdString();
        if (!Names(native + part)) {
            const std::vector<std::string> found = EntriesShownAs(native, parts[i]);
            if (found.size() == 1) part = found.front();
        }
        native += part;
        if (i + 1 < parts.size()) native += '/';
    }
    return native;
}

void SetOpenPictureDialogHook(TOpenPictureDialogHook hook) { Hook() = std::move(hook); }
void ResetOpenPictureDialogHook() { Hook() = nullptr; }

QStringList QtNameFilters(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString& description = parts[i];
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
    return LoadPictureFile(NativePathOf(path), picture);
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
    preview->setFixedSize(kPreviewSize + 8, kPreviewSize + 8);
    preview->setFrameShape(QFrame::StyledPanel);
    if (auto* grid = qobject_cast<QGridLayout*>(dialog->layout()))
        grid->addWidget(preview, 0, grid->columnCount(), grid->rowCount(), 1);
    QLabel& shown = *preview;
    QObject::connect(dialog.get(), &QFileDialog::currentChanged, preview,
                     [&shown](const QString& path) { ShowPreview(shown, path); });
    return dialog;
}

QLabel* PreviewOf(const QFileDialog& dialog) { return dialog.findChild<QLabel*>(QLatin1String(kPreviewName)); }

bool TOpenPictureDialog::Execute() {
    if (Hook()) {
        const std::optional<QString> chosen = Hook()();
        if (!chosen) return false;
        fileName_ = *chosen;
        fileBytes_ = NativePathOf(fileName_);
        return true;
    }
    const std::unique_ptr<QFileDialog> dialog = MakeOpenPictureDialog(filter_, folder_, QApplication::activeWindow());
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return false;
    const QFileInfo chosen(dialog->selectedFiles().first());
    fileName_ = chosen.absoluteFilePath();
    fileBytes_ = NativePathOf(fileName_);
    folder_ = chosen.absolutePath();
    return true;
}

}  // namespace plat
