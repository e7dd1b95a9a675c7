// The game's own help viewer: one window that shows the help file's contents.
#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <string>

class QTextBrowser;

namespace plat {

// A top-level window that stays usable beside the game (not modal). It reports a help file it
// cannot read inside its own window, so the help command itself never has to.
class THelpViewer : public QWidget {
public:
    // Larger files are refused: a help file is a few kilobytes, and this keeps a wrong path from
    // loading something huge into the window.
    static constexpr std::uintmax_t MaxFileSize = 1024 * 1024;

    explicit THelpViewer(QWidget* parent = nullptr);

    // Reads the file anew (so an edited or newly placed file shows up), shows the window and
    // brings it to the front.
    void ShowContents(const std::string& helpFilePath);

    // Whether the last ShowContents found and read its file.
    bool FileOpened() const { return fileOpened_; }
    // What the window shows, as plain text.
    QString Text() const;

private:
    QTextBrowser* browser_;
    bool fileOpened_ = false;
};

}  // namespace plat
