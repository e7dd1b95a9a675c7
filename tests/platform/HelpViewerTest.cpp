// The help viewer with the shipped help file, with files it must refuse, and with changing files.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "platform/HelpViewer.h"

using plat::THelpViewer;

// Readable failure messages for Qt strings.
void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// The viewer's failure text is this prefix followed by the path as it was passed in, so the tests
// can compare the whole text.
const QString kNotOpened = QString::fromUtf8("Не удалось открыть файл справки: ");

// A function and not a constant, because applicationDirPath needs the application object, which
// does not exist yet while globals are initialized.
std::string ShippedHelp() { return (QCoreApplication::applicationDirPath() + "/TOLVI.HLP").toStdString(); }

// Each test gets its own folder and viewer. The viewer is declared last and so destroyed first,
// before the folder is removed with its files.
class HelpViewerTest : public testing::Test {
protected:
    std::string Write(const std::string& name, const std::string& content) {
        const std::string path = (dir_.path() + "/").toStdString() + name;
        // Binary mode keeps the byte count exact, which the size limit tests rely on. The
        // temporary stream closes at the end of the statement, so the file is complete on return;
        // an existing file is replaced.
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
    // Only builds the name and creates nothing, so it also serves for files that must be missing.
    std::string Path(const std::string& name) { return (dir_.path() + "/").toStdString() + name; }

    QTemporaryDir dir_;
    THelpViewer viewer_;
};

TEST_F(HelpViewerTest, ShowsTheShippedHelpFileInItsOwnWindow) {
    viewer_.ShowContents(ShippedHelp());
    EXPECT_TRUE(viewer_.FileOpened());
    EXPECT_TRUE(viewer_.isVisible());
    EXPECT_TRUE(viewer_.isWindow());
    EXPECT_FALSE(viewer_.isModal());
    EXPECT_EQ(viewer_.windowTitle(), QString::fromUtf8("Справка TOLVI"));

    const QString text = viewer_.Text();
    EXPECT_FALSE(text.contains(kNotOpened));
    EXPECT_FALSE(text.contains("# ")) << "heading marks must not show";
    // The guide names every command key and where progress is kept.
    for (const char* key : {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12", "Ctrl\\+X",
                            "Enter", "Conf\\.ini"}) {
        // The keys are written as regular expressions, hence the escaped plus and dot. The word
        // boundaries keep F1 from being found in F10 or F12.
        EXPECT_TRUE(text.contains(QRegularExpression(QString("\\b%1\\b").arg(key)))) << key;
    }
    for (const char* words : {"Цель игры", "Образец", "Контекстное меню", "Меню «Окно»", "Выбор задания",
                              "Выбор нерешенного задания"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(words))) << words;
    }
}

TEST_F(HelpViewerTest, ShowsMarkupInTheFileAsText) {
    viewer_.ShowContents(Write("help.hlp", "# Заголовок\n<b>жирный</b> & текст\n"));
    ASSERT_TRUE(viewer_.FileOpened());
    EXPECT_TRUE(viewer_.Text().contains(QString::fromUtf8("Заголовок")));
    // Read as HTML, the tags would vanish from the text and only the words would be left.
    EXPECT_TRUE(viewer_.Text().contains(QString::fromUtf8("<b>жирный</b> & текст")));
}

TEST_F(HelpViewerTest, ReportsFilesItCannotShowInsideItsWindow) {
    std::filesystem::create_directory(Path("folder.hlp"));
    // One byte over the limit, the smallest size that must be refused.
    const std::string tooLarge = Write("large.hlp", std::string(THelpViewer::MaxFileSize + 1, 'x'));
    // The same viewer takes all the paths in turn, so each message must replace the one before it.
    for (const std::string& path : {Path("missing.hlp"), Path("folder.hlp"), tooLarge, std::string()}) {
        SCOPED_TRACE(path);
        viewer_.ShowContents(path);
        EXPECT_FALSE(viewer_.FileOpened());
        EXPECT_TRUE(viewer_.isVisible());
        EXPECT_EQ(viewer_.Text(), kNotOpened + QString::fromStdString(path));
    }
}

TEST_F(HelpViewerTest, TakesAFileOfExactlyTheLimit) {
    // Mostly blank lines, so the window has little to lay out.
    std::string text = "Начало\n";
    // resize counts bytes, not letters: the six Cyrillic letters take 12 and the line break 1, and
    // line breaks fill the rest up to the limit.
    text.resize(THelpViewer::MaxFileSize, '\n');
    viewer_.ShowContents(Write("limit.hlp", text));
    EXPECT_TRUE(viewer_.FileOpened());
    // The blank lines at the end do not appear in Text.
    EXPECT_EQ(viewer_.Text(), QString::fromUtf8("Начало"));
}

TEST_F(HelpViewerTest, ReadsTheFileAgainOnEveryShowing) {
    const std::string path = Path("help.hlp");
    // The first showing fails on purpose, so the next one also proves that a failure does not
    // stick to the path.
    viewer_.ShowContents(path);
    EXPECT_FALSE(viewer_.FileOpened());

    Write("help.hlp", "Первая версия");
    viewer_.ShowContents(path);
    EXPECT_TRUE(viewer_.FileOpened());
    EXPECT_EQ(viewer_.Text(), QString::fromUtf8("Первая версия"));

    Write("help.hlp", "Вторая версия");
    viewer_.ShowContents(path);
    EXPECT_EQ(viewer_.Text(), QString::fromUtf8("Вторая версия"));

    // A file that has gone leaves no stale contents behind.
    std::filesystem::remove(path);
    viewer_.ShowContents(path);
    EXPECT_FALSE(viewer_.FileOpened());
    EXPECT_EQ(viewer_.Text(), kNotOpened + QString::fromStdString(path));
}

TEST_F(HelpViewerTest, ShowsAPathWithMarkupCharactersAsItIs) {
    // No such file is made. The message must carry the tags and the ampersand literally, which it
    // would not if the path were inserted as markup.
    const std::string path = Path("<i>нет</i> & .hlp");
    viewer_.ShowContents(path);
    EXPECT_EQ(viewer_.Text(), kNotOpened + QString::fromStdString(path));
}

}  // namespace
