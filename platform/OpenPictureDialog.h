// The picture-open dialog: a file dialog with a preview of the selected picture.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QFileDialog;
class QLabel;
class QWidget;

namespace plat {

// Opens on the folder of the file chosen last (the working folder the first time) and blocks every
// window of the program until it closes. A typed name of a file that does not exist is accepted.
class TOpenPictureDialog {
public:
    // The file types offered, as pairs of a description and its patterns: "Bitmaps (*.bmp)|*.bmp".
    const QString& Filter() const { return filter_; }
    void SetFilter(const QString& filter) { filter_ = filter; }

    // After OK, the chosen file's full path, and the same path as the file system's bytes. Qt's file
    // dialog lists no file or folder whose name is no UTF-8 text, so a chosen path is always text.
    const QString& FileName() const { return fileName_; }
    std::string FileBytes() const;

    // Runs the dialog: true, with FileName set, when the player closes it with a file chosen; false,
    // with FileName unchanged, when the dialog is cancelled.
    bool Execute();

private:
    QString filter_;
    QString fileName_;
    QString folder_;
};

// The Qt name filters of a filter "description|patterns|description|patterns" (patterns separated
// by ';'): each description with its patterns in brackets, unless the description already shows them.
QStringList QtNameFilters(const QString& filter);

// The picture the preview shows for `path`: read through the game's one bitmap loader, so only a
// regular bitmap file of a sane size is read, and a pipe or a device is never opened. False, with
// `picture` untouched, when the path names no such file.
bool LoadPreviewPicture(const QString& path, QImage& picture);

// The Qt dialog as Execute opens it, not yet shown; tests look at it without running it. The preview
// follows the file the dialog's list has current.
std::unique_ptr<QFileDialog> MakeOpenPictureDialog(const QString& filter, const QString& folder,
                                                   QWidget* parent = nullptr);
// The preview of a dialog made by MakeOpenPictureDialog.
QLabel* PreviewOf(const QFileDialog& dialog);

// Tests stand in for the dialog: while a hook is set, Execute calls it in place of opening the
// dialog; a path means a file chosen with OK, named as the dialog's window names it (it becomes
// FileName as given), nothing means Cancel.
using TOpenPictureDialogHook = std::function<std::optional<QString>()>;
void SetOpenPictureDialogHook(TOpenPictureDialogHook hook);
void ResetOpenPictureDialogHook();

}  // namespace plat
