// The help viewer window.
#include "platform/HelpViewer.h"

#include <QTextBrowser>
#include <QVBoxLayout>
#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>

#include "platform/core/HelpText.h"

namespace plat {

namespace {

// The whole file, or nothing when it is not a regular file, cannot be read or is too large.
std::optional<std::string> ReadHelpFile(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path p(path);
    if (path.empty() || !std::filesystem::is_regular_file(p, ec)) return std::nullopt;
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    // Read at most one byte past the limit rather than trusting the size on disk, which can
    // change between the check and the read.
    std::string data(THelpViewer::MaxFileSize + 1, '\0');
    in.read(data.data(), static_cast<std::streamsize>(data.size()));
    if (in.bad()) return std::nullopt;
    data.resize(static_cast<std::size_t>(in.gcount()));
    if (data.size() > THelpViewer::MaxFileSize) return std::nullopt;
    return data;
}

}  // namespace

THelpViewer::THelpViewer(QWidget* parent) : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this)) {
    setWindowTitle(QString::fromUtf8("Справка TOLVI"));
    browser_->setOpenLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(560, 520);
}

void THelpViewer::ShowContents(const std::string& helpFilePath) {
    const std::optional<std::string> text = ReadHelpFile(helpFilePath);
    fileOpened_ = text.has_value();
    if (fileOpened_) {
        browser_->setHtml(QString::fromUtf8(HelpToHtml(*text)));
    } else {
        // Plain text, so a path with markup characters is shown as it is.
        browser_->setPlainText(QString::fromUtf8("Не удалось открыть файл справки: ") +
                               QString::fromStdString(helpFilePath));
    }
    show();
    if (isMinimized()) showNormal();
    raise();
    activateWindow();
}

QString THelpViewer::Text() const { return browser_->toPlainText(); }

}  // namespace plat
