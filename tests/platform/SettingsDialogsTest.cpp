// The settings window's dialogs: colour, font and picture, looked at without running them, and their
// test hooks; the picture preview never opens what is no regular bitmap file, and the picture
// dialog lists only names that are text.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <limits>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "platform/ColorDialog.h"
#include "platform/Dialogs.h"
#include "platform/FontDialog.h"
#include "platform/OpenPictureDialog.h"
#include "platform/Shading.h"
#include "support/StateWait.h"

using namespace plat;

namespace {

// A stored colour has red in its low byte and blue in the third, or is a system colour marked by
// the top bit. The shown colour is what the dialog must display for it.
struct PresetCase {
    const char* name;
    TColor stored;
    QColor shown;
};
// GoogleTest finds this by the argument's type and prints the name instead of the raw bytes of the
// struct.
void PrintTo(const PresetCase& c, std::ostream* os) { *os << c.name; }

class ColorPresetTest : public ::testing::TestWithParam<PresetCase> {};

TEST_P(ColorPresetTest, OpensOnTheStoredColourAndGivesBackTheStoredForm) {
    // The dialog is built but never run, so its starting state can be read without anybody closing
    // it.
    const auto dialog = MakeColorDialog(GetParam().stored);
    EXPECT_EQ(dialog->currentColor(), GetParam().shown);
    EXPECT_EQ(dialog->windowModality(), ::Qt::ApplicationModal);
    // What the dialog shows comes back in the stored form; a system colour as the plain colour it showed.
    const TColor plain = RgbToColor(ColorToRgb(GetParam().stored));
    // 0x563412 shows as red 0x12, green 0x34, blue 0x56 and returns as 0x563412. The button face
    // shows as 192, 192, 192 and returns as plain 0xC0C0C0, so its system form is lost.
    EXPECT_EQ(ColorFromQt(dialog->currentColor()), plain);
}

// The last case has the system mark with an index that stands for no known colour, and falls back
// to the same grey as the button face. The names become parts of test names, so they hold only
// letters.
INSTANTIATE_TEST_SUITE_P(Colours, ColorPresetTest,
                         ::testing::Values(PresetCase{"Black", clBlack, QColor(0, 0, 0)},
                                           PresetCase{"Red", clRed, QColor(255, 0, 0)},
                                           PresetCase{"BlueInTheHighByte", 0x563412, QColor(0x12, 0x34, 0x56)},
                                           PresetCase{"ButtonFace", clBtnFace, QColor(192, 192, 192)},
                                           PresetCase{"CaptionText", clCaptionText, QColor(255, 255, 255)},
                                           PresetCase{"UnknownSystemColour", static_cast<TColor>(0x800000FF),
                                                      QColor(192, 192, 192)}),
                         [](const ::testing::TestParamInfo<PresetCase>& info) { return std::string(info.param.name); });

// The hooks of all three dialogs: an answer means OK with it, nothing means Cancel, which changes nothing.
class DialogHookTest : public ::testing::Test {
protected:
    // The hooks outlive a test, while the lambdas set in it may refer to its local variables, so
    // they are reset even when the test fails.
    void TearDown() override {
        ResetColorDialogHook();
        ResetFontDialogHook();
        ResetOpenPictureDialogHook();
    }
};

TEST_F(DialogHookTest, TheColourDialogHookSeesThePresetAndAnswersForThePlayer) {
    TColorDialog dialog;
    dialog.SetColor(clCaptionText);
    std::vector<TColor> shown;
    SetColorDialogHook([&](TColor c) -> std::optional<TColor> {
        shown.push_back(c);
        return std::nullopt;
    });
    EXPECT_FALSE(dialog.Execute());
    // A cancelled run must leave the system colour in its stored form, not turn it into the plain
    // colour a dialog would show.
    EXPECT_EQ(dialog.Color(), clCaptionText);
    SetColorDialogHook([&](TColor c) -> std::optional<TColor> {
        shown.push_back(c);
        return 0x123456;
    });
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.Color(), 0x123456);
    // Both runs handed the hook the stored system colour itself. The second entry also shows that
    // the cancelled first run changed nothing.
    EXPECT_EQ(shown, (std::vector<TColor>{clCaptionText, clCaptionText}));
}

TEST_F(DialogHookTest, TheFontDialogHookSeesTheFontAndAnswersForThePlayer) {
    TFontDialog dialog;
    dialog.SetFont(TFont("Comic Sans MS", -16, clNavy));
    SetFontDialogHook([](const TFont&) { return std::nullopt; });
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.Font(), TFont("Comic Sans MS", -16, clNavy));
    SetFontDialogHook([](const TFont& shown) {
        // The answer is built from the font the hook was given, so the check below on face, height
        // and colour proves that the dialog passed its own font.
        TFont chosen = shown;
        chosen.SetStyle(fsStrikeOut);
        return std::optional<TFont>(chosen);
    });
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.Font(), TFont("Comic Sans MS", -16, clNavy, fsStrikeOut));
}

// The chosen path is text, and its bytes are that text's, in Cyrillic too.
TEST_F(DialogHookTest, ThePictureDialogHookAnswersForThePlayer) {
    TOpenPictureDialog dialog;
    SetOpenPictureDialogHook([] { return QString("/pictures/missing.bmp"); });
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FileName(), "/pictures/missing.bmp");
    EXPECT_EQ(dialog.FileBytes(), "/pictures/missing.bmp");
    SetOpenPictureDialogHook([] { return QString::fromUtf8("/картинки/фон.bmp"); });
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FileName(), QString::fromUtf8("/картинки/фон.bmp"));
    EXPECT_EQ(dialog.FileBytes(), "/картинки/фон.bmp");
    SetOpenPictureDialogHook([] { return std::nullopt; });
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.FileName(), QString::fromUtf8("/картинки/фон.bmp"));
    EXPECT_EQ(dialog.FileBytes(), "/картинки/фон.bmp");
}

// The font dialog's window, filled in as the player does and then closed with OK.
class FontWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A real message box would wait for a click and hang the test, so the text is collected
        // instead. An empty list later means that no complaint was made.
        SetDialogHooks({[this](const QString& text) { messages.push_back(text.toStdString()); }, {}, {}});
    }
    // The lambda refers to this fixture and must not stay installed after it is gone.
    void TearDown() override { SetDialogHooks({}); }
    std::vector<std::string> messages;
};

TEST_F(FontWindowTest, UntouchedItGivesBackTheFontItOpenedOn) {
    // A face that is not installed, a height between whole points and a colour of no name in the list.
    // A face from another code page, whose bytes its shown name does not give back.
    TFont otherCodePage("", -15, clBlack);
    otherCodePage.SetNameBytes("No\xE9" "Face");
    for (const TFont& font : {TFont("Comic Sans MS", -16, clNavy, fsBold | fsItalic), TFont("No Such Face", -13, 0x123456),
                              TFont("MS Sans Serif", -11, clWindowText, fsUnderline), otherCodePage}) {
        TFontDialogWindow window(font, 6, 26);
        EXPECT_EQ(window.ChosenFont(), font) << font.Name().toStdString();
        EXPECT_EQ(window.ChosenFont().NameBytes(), font.NameBytes());
        window.accept();
        EXPECT_EQ(window.result(), QDialog::Accepted);
    }
    EXPECT_TRUE(messages.empty());
}

// A size in points of any number gives a height in pixels and back without overflowing: one beyond
// what a height holds stops at the largest height.
TEST(FontSizes, AnySizeOrHeightConvertsWithoutOverflow) {
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    const struct {
        bool points;  // a size in points, else a height
        int given, height, size;
    } cases[] = {{true, 18, -24, 18},          {true, 5, -7, 5},
                 {true, 1610612736, -kMax, 1610612736 - 1}, {true, kMin, kMax, -1610612736 + 1},
                 {true, kMax, -kMax, 1610612736 - 1},       {false, kMin, -kMax, 1610612736 - 1},
                 {false, kMax, kMax, -1610612736 + 1}};
    for (const auto& c : cases) {
        TFont font;
        if (c.points)
            font.SetSize(c.given);
        else
            font.SetHeight(c.given);
        EXPECT_EQ(font.Height(), c.height) << c.given;
        EXPECT_EQ(font.Size(), c.size) << c.given;
        EXPECT_GE(font.ToQFont().pixelSize(), 1) << c.given;
    }
}

// A name of bytes keeps at most 31 characters as Name shows them: a byte that is no UTF-8 text is
// one, a character beyond the 16-bit range two.
TEST(FontNames, ANameOfBytesIsCutToThirtyOneShownCharacters) {
    const std::string grin = "\xF0\x9F\x98\x80";
    const struct {
        const char* what;
        std::string given, bytes;
        int shown;
    } cases[] = {{"another code page", "Comic\xE9Sans", "Comic\xE9Sans", 10},
                 {"a long one", std::string(40, '\xE9'), std::string(31, '\xE9'), 31},
                 {"characters beyond 16 bits", [&] { std::string s; for (int i = 0; i < 20; ++i) s += grin; return s; }(),
                  [&] { std::string s; for (int i = 0; i < 15; ++i) s += grin; return s; }(), 30},
                 {"a sequence cut short at the end", std::string(30, 'a') + "\xD0", std::string(30, 'a') + "\xD0", 31},
                 {"nothing keeps the name", "", "MS Sans Serif", 13}};
    for (const auto& c : cases) {
        TFont font;
        font.SetNameBytes(c.given);
        EXPECT_EQ(font.NameBytes(), c.bytes) << c.what;
        EXPECT_EQ(font.Name().size(), c.shown) << c.what;
        EXPECT_EQ(font.Name(), QString::fromUtf8(c.bytes.data(), static_cast<qsizetype>(c.bytes.size()))) << c.what;
    }
}

TEST_F(FontWindowTest, TheFieldsGiveTheFontTheColourOnlyWhenPickedInTheList) {
    TFontDialogWindow window(TFont("Comic Sans MS", -16, 0x123456), 6, 26);
    // The fourth entry stands for bold and italic together, as the style check below shows. The
    // two check boxes add their flags to it.
    window.StyleBox()->setCurrentIndex(3);
    window.UnderlineBox()->setChecked(true);
    window.StrikeOutBox()->setChecked(true);
    window.SizeBox()->setEditText("20");
    window.FaceBox()->setEditText("Arial");
    // Moving through the list from code is no pick: the colour stays.
    window.ColorBox()->setCurrentIndex(9);
    // ColorBox has moved to another entry, yet the colour it opened on, which is not in the list,
    // must survive.
    EXPECT_EQ(window.ChosenFont().Color(), 0x123456);
    const int red = window.ColorBox()->findText("Красный");
    window.ColorBox()->setCurrentIndex(red);
    // Qt emits activated when the user picks an entry but not on setCurrentIndex, so the test
    // emits it to play the pick. This is the signal that makes the window take the colour.
    emit window.ColorBox()->activated(red);
    const TFont chosen = window.ChosenFont();
    EXPECT_EQ(chosen.Name(), "Arial");
    EXPECT_EQ(chosen.Size(), 20);
    EXPECT_EQ(chosen.Style(), fsBold | fsItalic | fsUnderline | fsStrikeOut);
    EXPECT_EQ(chosen.Color(), clRed);
    // The sample must follow the fields as they change, before OK is pressed.
    EXPECT_EQ(window.Sample()->font().strikeOut(), true);
}

struct SizeCase {
    const char* typed;
    bool accepted;
};
void PrintTo(const SizeCase& c, std::ostream* os) { *os << '"' << c.typed << '"'; }

// The fixture already derives from testing::Test, so the parameter comes from WithParamInterface.
// TestWithParam would bring in a second Test base.
class FontSizeTest : public FontWindowTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(FontSizeTest, OkTakesOnlyWholeSizesFromSixToTwentySix) {
    // The dialog opens on a size outside the limits, as a preview may hold one.
    TFontDialogWindow window(TFont("Comic Sans MS", -47, clNavy), 6, 26);
    // A height of 47 pixels at 96 dots per inch is 47 * 72 / 96 = 35.25 points, shown as 35. The
    // box must show such a size although OK will refuse it.
    EXPECT_EQ(window.SizeBox()->currentText(), "35");
    window.SizeBox()->setEditText(GetParam().typed);
    window.accept();
    // A refused accept() leaves the window open, and its result stays at the initial value, which
    // is Rejected.
    EXPECT_EQ(window.result() == QDialog::Accepted, GetParam().accepted);
    if (GetParam().accepted) {
        EXPECT_TRUE(messages.empty());
    } else {
        // Comparing the whole list also checks that the refusal is reported exactly once.
        EXPECT_EQ(messages, std::vector<std::string>{"Размер шрифта должен быть целым числом от 6 до 26."});
    }
}

// Both limits are allowed, with 5 and 27 just outside. Spaces around the number are ignored, but
// nothing at all, trailing letters or a minus sign are refused. The case 35 is the size the window
// opened on.
INSTANTIATE_TEST_SUITE_P(Sizes, FontSizeTest,
                         ::testing::Values(SizeCase{"35", false}, SizeCase{"5", false}, SizeCase{"6", true},
                                           SizeCase{"12", true}, SizeCase{" 26 ", true}, SizeCase{"27", false},
                                           SizeCase{"", false}, SizeCase{"1x", false}, SizeCase{"-8", false}));

TEST(FontWindow, OffersOnlySizesWithinTheLimits) {
    TFontDialogWindow window(TFont(), 6, 26);
    QStringList sizes;
    for (int i = 0; i < window.SizeBox()->count(); ++i) sizes << window.SizeBox()->itemText(i);
    // The list runs upwards, so its first and last entries are the limits passed to the
    // constructor.
    EXPECT_EQ(sizes.first(), "6");
    EXPECT_EQ(sizes.last(), "26");
    EXPECT_EQ(window.windowModality(), ::Qt::ApplicationModal);
}

struct FilterCase {
    const char* filter;
    // The expected list in Qt's form, one entry for each description, with the patterns in
    // brackets and separated by spaces.
    std::vector<std::string> qt;
};
void PrintTo(const FilterCase& c, std::ostream* os) { *os << '"' << c.filter << '"'; }

class NameFilterTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(NameFilterTest, EachDescriptionCarriesItsPatternsOnce) {
    std::vector<std::string> got;
    for (const QString& f : QtNameFilters(QString::fromUtf8(GetParam().filter))) got.push_back(f.toStdString());
    EXPECT_EQ(got, GetParam().qt);
}

// The text is cut at the bars into pairs of description and patterns. "A" gains its pattern in
// brackets, while "B (*.b)" already names it and must not carry it twice. Semicolons become
// spaces. An empty text, or a description with no patterns after it, gives no filter.
INSTANTIATE_TEST_SUITE_P(
    Filters, NameFilterTest,
    ::testing::Values(FilterCase{"Bitmaps (*.bmp)|*.bmp", {"Bitmaps (*.bmp)"}},
                      FilterCase{"Рисунки|*.bmp;*.dib", {"Рисунки (*.bmp *.dib)"}},
                      FilterCase{"A|*.a|B (*.b)|*.b", {"A (*.a)", "B (*.b)"}}, FilterCase{"", {}},
                      FilterCase{"No patterns", {}}));

// A folder of files the preview may be pointed at: a bitmap, things that are no bitmap, a pipe.
class PreviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT in SetUp keeps the test body from running, so no test works on a
        // half-filled folder.
        ASSERT_TRUE(folder.isValid());
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(QColor(255, 0, 0));
        ASSERT_TRUE(image.save(Path("red.bmp"), "BMP"));
        QFile text(Path("text.bmp"));
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write("no picture here");
        text.close();
        QFile empty(Path("empty.bmp"));
        ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
        empty.close();
        // Opening a pipe to read waits until something opens it to write, and nothing here does.
        // The loader must therefore look at the kind of file before it opens it.
        ASSERT_EQ(mkfifo(QFile::encodeName(Path("pipe.bmp")).constData(), 0600), 0);
    }
    QString Path(const char* name) const { return folder.filePath(QString::fromUtf8(name)); }
    // Removes the folder with everything in it when the fixture is destroyed.
    QTemporaryDir folder;
};

struct PreviewCase {
    const char* path;  // in the folder, or absolute
    bool loads;
    // The size of the picture after the call. For a refused file it is the 3 by 3 of the picture
    // passed in, which must be left alone.
    int width, height;
};
void PrintTo(const PreviewCase& c, std::ostream* os) { *os << c.path; }

class PreviewLoadTest : public PreviewTest, public ::testing::WithParamInterface<PreviewCase> {};

TEST_P(PreviewLoadTest, OnlyARegularBitmapFileLoads) {
    // Absolute paths are used as they are, because QTemporaryDir::filePath does not take them. An
    // empty name has no leading slash, so it goes through Path and becomes the folder itself.
    const QString path = GetParam().path[0] == '/' ? QString::fromUtf8(GetParam().path) : Path(GetParam().path);
    // No file here holds a 3 by 3 picture, so finding that size afterwards proves that the call
    // did not replace it.
    QImage picture(3, 3, QImage::Format_RGB32);
    EXPECT_EQ(LoadPreviewPicture(path, picture), GetParam().loads);
    EXPECT_EQ(picture.width(), GetParam().width);
    EXPECT_EQ(picture.height(), GetParam().height);
}

// A file of no bytes loads as an empty picture of 0 by 0, which differs from a refusal. The pipe,
// the endless device and the folders are refused for their kind, and text.bmp for its content
// despite its ending.
INSTANTIATE_TEST_SUITE_P(Paths, PreviewLoadTest,
                         ::testing::Values(PreviewCase{"red.bmp", true, 40, 30}, PreviewCase{"empty.bmp", true, 0, 0},
                                           PreviewCase{"missing.bmp", false, 3, 3}, PreviewCase{"text.bmp", false, 3, 3},
                                           PreviewCase{"pipe.bmp", false, 3, 3}, PreviewCase{"", false, 3, 3},
                                           PreviewCase{"/dev/zero", false, 3, 3}, PreviewCase{"/tmp", false, 3, 3}));

TEST_F(PreviewTest, TheDialogOffersBitmapsAcceptsAnyNameAndPreviewsTheCurrentFile) {
    const auto dialog = MakeOpenPictureDialog("Bitmaps (*.bmp)|*.bmp", folder.path());
    EXPECT_EQ(dialog->nameFilters(), QStringList{"Bitmaps (*.bmp)"});
    // AnyFile lets the player confirm a name that does not exist, so whoever loads the file has to
    // deal with a missing one.
    EXPECT_EQ(dialog->fileMode(), QFileDialog::AnyFile);
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(dialog->windowModality(), ::Qt::ApplicationModal);
    QLabel* preview = PreviewOf(*dialog);
    ASSERT_NE(preview, nullptr);
    // The dialog is never shown, so the test emits the signal Qt sends when the highlighted file
    // changes. The preview takes the picture at its own size, 40 by 30.
    emit dialog->currentChanged(Path("red.bmp"));
    EXPECT_EQ(preview->pixmap().size(), QSize(40, 30));
    // A pipe is never opened, so the preview does not wait on it: it shows no picture.
    emit dialog->currentChanged(Path("pipe.bmp"));
    EXPECT_TRUE(preview->pixmap().isNull());
    // The picture is loaded again first, so that the empty preview after text.bmp shows it was
    // cleared then and not left empty by the pipe.
    emit dialog->currentChanged(Path("red.bmp"));
    emit dialog->currentChanged(Path("text.bmp"));
    EXPECT_TRUE(preview->pixmap().isNull());
}

// What Qt's file dialog lists in a folder: it leaves out every file and folder whose name is no
// UTF-8 text (a name from another code page), so such a file cannot be chosen in it; Cyrillic
// names are listed.
TEST(PictureDialogListing, ListsNoNameThatIsNoUtf8Text) {
    QTemporaryDir folder, elsewhere;
    ASSERT_TRUE(folder.isValid() && elsewhere.isValid());
    const std::string at = QFile::encodeName(folder.path()).toStdString() + "/";
    for (const char* name : {"plain.bmp", "red\xFF.bmp", "фон.bmp"}) {
        std::ofstream out(at + name);
        ASSERT_TRUE(out.good()) << name;
    }
    for (const char* name : {"plain", "d\xFF", "папка"}) ASSERT_EQ(mkdir((at + name).c_str(), 0700), 0) << name;

    // Opened elsewhere first, the dialog is seen loading the folder from its start.
    const auto dialog = MakeOpenPictureDialog("Bitmaps (*.bmp)|*.bmp", elsewhere.path());
    auto* model = dialog->findChild<QFileSystemModel*>();
    auto* list = dialog->findChild<QListView*>(QStringLiteral("listView"));
    ASSERT_NE(model, nullptr);
    ASSERT_NE(list, nullptr);
    bool loaded = false;
    QObject::connect(model, &QFileSystemModel::directoryLoaded, model,
                     [&](const QString& path) { loaded = loaded || QFileInfo(path) == QFileInfo(folder.path()); });
    dialog->setDirectory(folder.path());
    ASSERT_TRUE(QTest::qWaitFor([&] { return loaded; }, kStateWaitMs));
    QStringList listed;
    const QModelIndex shown = list->rootIndex();
    for (int row = 0; row < list->model()->rowCount(shown); ++row)
        listed << list->model()->index(row, 0, shown).data().toString();
    listed.sort();
    EXPECT_EQ(listed.join(QLatin1Char('|')).toStdString(), "plain|plain.bmp|папка|фон.bmp");
}

}  // namespace
