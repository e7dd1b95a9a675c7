// The picture windows: stored pictures, the splash frame, the About window's mail link, the congratulations.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QScreen>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <ostream>

#include "GameFixture.h"
#include "board/Completion.h"
#include "platform/Dialogs.h"
#include "platform/Image.h"
#include "platform/core/IniFile.h"
#include "platform/Menus.h"
#include "platform/NpsUrl.h"
#include "platform/StdCtrls.h"
#include "tasks/core/SolvedMarkers.h"
#include "ui/Unit10.h"
#include "ui/Unit11.h"
#include "ui/Unit2.h"
#include "tasks/core/LayoutNotation.h"
#include "tasks/core/TaskCatalogue.h"
#include "tasks/core/TaskTargets.h"

namespace tolvi::testing {
namespace {

using plat::TStoredPicture;

const char kMailLink[] = "mailto:tolvi.game@example.org?Subject=TOLVI";
const QRgb kUntouched = qRgb(255, 0, 255);

// Runs `action` once the modal loop that the next ShowModal starts is running.
void WhenModal(std::function<void()> action) { QTimer::singleShot(0, std::move(action)); }

QByteArray ResourceBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What a control draws over a canvas it leaves untouched wherever it draws nothing.
QImage Drawn(QWidget* widget) {
    QImage canvas(widget->size(), QImage::Format_RGB32);
    canvas.fill(kUntouched);
    widget->render(&canvas, QPoint(), QRegion(), QWidget::DrawChildren);
    return canvas;
}

bool Near(QRgb a, QRgb b, int tolerance = 6) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// A picture whose header reads but whose data cannot decode: its first component asks for a
// quantisation table the file never defines.
QByteArray WithUndefinedQuantTable(QByteArray jpeg) {
    for (int i = 2; i + 4 < jpeg.size();) {
        if (static_cast<quint8>(jpeg[i]) != 0xFF) break;
        const quint8 marker = static_cast<quint8>(jpeg[i + 1]);
        const int length = (static_cast<quint8>(jpeg[i + 2]) << 8) | static_cast<quint8>(jpeg[i + 3]);
        if (marker == 0xC0 || marker == 0xC1 || marker == 0xC2) {
            jpeg[i + 2 + 8 + 2] = 3;  // length, precision, height, width, count, then id, sampling, table
            return jpeg;
        }
        i += 2 + length;
    }
    ADD_FAILURE() << "no frame header found";
    return jpeg;
}

// ---- Stored pictures ----

struct PictureCase {
    const char* path;
    int width, height;
};
void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.path; }

class StoredPictureTest : public ::testing::TestWithParam<PictureCase> {};

// Our decoder must agree with Qt's own reading of the same file: size from the header before any
// decode, then every pixel in the right channel order.
TEST_P(StoredPictureTest, HeaderGivesTheSizeAndTheDecodeMatchesTheFile) {
    const TStoredPicture picture = TStoredPicture::FromFile(GetParam().path);
    EXPECT_EQ(picture.Width(), GetParam().width);
    EXPECT_EQ(picture.Height(), GetParam().height);
    const QImage& image = picture.Image();
    ASSERT_FALSE(image.isNull());
    ASSERT_EQ(image.size(), QSize(GetParam().width, GetParam().height));
    const QImage reference(GetParam().path);
    ASSERT_EQ(reference.size(), image.size());
    int off = 0;
    for (int y = 0; y < image.height(); y += 7)
        for (int x = 0; x < image.width(); x += 5)
            if (!Near(image.pixel(x, y), reference.pixel(x, y))) ++off;
    EXPECT_EQ(off, 0);
}

INSTANTIATE_TEST_SUITE_P(Windows, StoredPictureTest,
                         ::testing::Values(PictureCase{":/pictures/congrat1.jpg", 300, 150},
                                           PictureCase{":/pictures/congrat2.jpg", 300, 150},
                                           PictureCase{":/pictures/congrat3.jpg", 300, 150},
                                           PictureCase{":/pictures/congrat4.jpg", 300, 150},
                                           PictureCase{":/pictures/congrat5.jpg", 300, 150},
                                           PictureCase{":/pictures/splash.jpg", 330, 248},
                                           PictureCase{":/pictures/about.jpg", 300, 225}),
                         [](const ::testing::TestParamInfo<PictureCase>& info) {
                             return QString(info.param.path).section('/', -1).section('.', 0, 0).toStdString();
                         });

TEST(StoredPicture, PicturesThatDoNotDecodeDrawNothingAndTheProgramGoesOn) {
    const QByteArray good = ResourceBytes(":/pictures/about.jpg");
    ASSERT_FALSE(good.isEmpty());
    const struct {
        const char* what;
        QByteArray bytes;
        bool headerReads;
    } cases[] = {
        {"no bytes", QByteArray(), false},
        {"not a JPEG", QByteArray("GIF89a this is no picture at all"), false},
        {"header only", good.left(20), false},
        {"data that cannot decode", WithUndefinedQuantTable(good), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TStoredPicture picture(c.bytes);
        EXPECT_EQ(picture.HasHeader(), c.headerReads);
        if (c.headerReads) {
            EXPECT_EQ(QSize(picture.Width(), picture.Height()), QSize(300, 225));
        }
        EXPECT_TRUE(picture.Image().isNull());
        EXPECT_TRUE(picture.Image().isNull());  // asked again after the failed decode

        plat::TImage control;
        control.SetBounds(0, 0, 300, 225);
        control.SetPicture(picture);
        const QImage drawn = Drawn(&control);
        EXPECT_EQ(drawn.pixel(0, 0), kUntouched);
        EXPECT_EQ(drawn.pixel(150, 112), kUntouched);
        EXPECT_EQ(drawn.pixel(299, 224), kUntouched);
    }
    EXPECT_TRUE(TStoredPicture::FromFile(":/pictures/no-such-picture.jpg").Image().isNull());
}

// ---- The picture control and the bevel ----

TEST(PictureControl, DrawsThePictureAtItsOwnSizeFromTheTopLeftCorner) {
    const TStoredPicture picture = TStoredPicture::FromFile(":/pictures/splash.jpg");
    const QImage& image = picture.Image();
    ASSERT_FALSE(image.isNull());
    plat::TImage control;
    control.SetPicture(picture);
    // Larger than the picture: nothing is stretched or centred, the rest stays undrawn.
    control.SetBounds(0, 0, 340, 260);
    QImage drawn = Drawn(&control);
    EXPECT_EQ(drawn.pixel(0, 0), image.pixel(0, 0));
    EXPECT_EQ(drawn.pixel(329, 247), image.pixel(329, 247));
    EXPECT_EQ(drawn.pixel(330, 100), kUntouched);
    EXPECT_EQ(drawn.pixel(100, 248), kUntouched);
    // Smaller: the picture is cut off at the right and bottom, not shrunk.
    control.SetBounds(0, 0, 100, 50);
    drawn = Drawn(&control);
    EXPECT_EQ(drawn.pixel(99, 49), image.pixel(99, 49));
}

TEST(PictureControl, ReportsPointerMovesInPicturePixelsWithNoButtonHeld) {
    plat::TImage control;
    control.SetBounds(0, 0, 300, 225);
    std::vector<QPoint> moves;
    control.OnMouseMove = [&](int x, int y) { moves.emplace_back(x, y); };
    for (const QPoint at : {QPoint(0, 0), QPoint(255, 210)}) {
        QMouseEvent move(QEvent::MouseMove, at, control.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&control, &move);
    }
    EXPECT_EQ(moves, (std::vector<QPoint>{QPoint(0, 0), QPoint(255, 210)}));
}

TEST(SplashWindow, PictureSitsInsideARaisedFrameTwoPixelsWide) {
    TForm10 splash;
    splash.Show();
    QApplication::processEvents();
    EXPECT_EQ(QSize(splash.ClientWidth(), splash.ClientHeight()), QSize(334, 252));
    const QImage& image = splash.Image1->Picture().Image();
    ASSERT_EQ(image.size(), QSize(330, 248));
    const QImage drawn = splash.Client()->grab().toImage();
    EXPECT_EQ(drawn.pixel(2, 2), image.pixel(0, 0));
    EXPECT_EQ(drawn.pixel(331, 249), image.pixel(329, 247));
    // A raised ridge: the outer edge lit on the top and left and shaded on the bottom and right,
    // the inner edge the other way round. Right of and below the picture the inner edge shows.
    const auto light = [&](int x, int y) { return QColor(drawn.pixel(x, y)).lightness(); };
    EXPECT_GT(light(0, 100), light(1, 100));
    EXPECT_GT(light(100, 0), light(100, 1));
    EXPECT_LT(light(333, 100), light(332, 100));
    EXPECT_LT(light(100, 251), light(100, 250));
    EXPECT_GT(light(0, 100), light(333, 100));
}

// ---- The link component ----

class LinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetTestHooks();
        plat::SetDialogHooks({[this](const QString& t) { messages << t; },
                              [this](const QString&, const QString& t) { errors << t; },
                              [this](const QString& url) {
                                  urls << url;
                                  return openerWorks;
                              }});
    }
    void TearDown() override { ResetTestHooks(); }

    QStringList urls, errors, messages;
    bool openerWorks = true;
};

TEST_F(LinkTest, MailPrefixIsAddedOnlyWhenTheLinkLacksIt) {
    const struct {
        const char* url;
        const char* opened;
    } cases[] = {
        {"someone@example.org", "mailto:someone@example.org"},
        {"mailto:someone@example.org", "mailto:someone@example.org"},
        {"MAILTO:someone@example.org", "MAILTO:someone@example.org"},
        {"someone@example.org?Subject=mailto:", "mailto:someone@example.org?Subject=mailto:"},
    };
    plat::TNpsUrl link;
    for (const auto& c : cases) {
        link.SetUrl(c.url);
        link.Click();
    }
    ASSERT_EQ(urls.size(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(urls[i], cases[i].opened);
}

TEST_F(LinkTest, ClickRunsItsEventThenOpensAndDoesNothingWhileDisabled) {
    plat::TNpsUrl link;
    EXPECT_FALSE(link.Visible());
    link.SetUrl("someone@example.org");
    int events = 0;
    link.OnClick = [&] {
        ++events;
        EXPECT_TRUE(urls.isEmpty());  // the event comes first
    };
    // An opener that fails (no mail program) is not reported.
    openerWorks = false;
    link.Click();
    EXPECT_EQ(events, 1);
    EXPECT_EQ(urls.size(), 1);
    link.SetEnabled(false);
    link.Click();
    EXPECT_EQ(events, 1);
    EXPECT_EQ(urls.size(), 1);
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_TRUE(messages.isEmpty());
}

// ---- The About window ----

class AboutTest : public LinkTest {
protected:
    void MoveTo(int x, int y) {
        const QPoint at(x, y);
        QMouseEvent move(QEvent::MouseMove, at, about.Image1->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(about.Image1, &move);
    }
    void ClickAt(int x, int y) { QTest::mouseClick(about.Image1, Qt::LeftButton, {}, QPoint(x, y)); }

    TForm11 about;
};

struct PointerCase {
    int x, y;
    bool hand;
};
void PrintTo(const PointerCase& c, std::ostream* os) { *os << "(" << c.x << ", " << c.y << ")"; }

class AboutPointerTest : public AboutTest, public ::testing::WithParamInterface<PointerCase> {};

TEST_P(AboutPointerTest, HandOverTheMailButtonOpensTheLinkElsewhereAClickCloses) {
    const PointerCase c = GetParam();
    bool openAfterClick = false;
    WhenModal([&] {
        MoveTo(c.x, c.y);
        EXPECT_EQ(about.Cursor(), c.hand ? plat::crHandPoint : plat::crDefault);
        ClickAt(c.x, c.y);
        openAfterClick = about.IsModal() && about.ModalResult() == plat::mrNone;
        if (openAfterClick) about.Close();
    });
    EXPECT_EQ(about.ShowModal(), plat::mrCancel);
    EXPECT_EQ(openAfterClick, c.hand);
    EXPECT_EQ(urls, c.hand ? QStringList{kMailLink} : QStringList{});
}

INSTANTIATE_TEST_SUITE_P(LinkAreaEdges, AboutPointerTest,
                         ::testing::Values(PointerCase{200, 190, true}, PointerCase{255, 190, true},
                                           PointerCase{200, 210, true}, PointerCase{255, 210, true},
                                           PointerCase{199, 200, false}, PointerCase{256, 200, false},
                                           PointerCase{230, 189, false}, PointerCase{230, 211, false}),
                         [](const ::testing::TestParamInfo<PointerCase>& info) {
                             return "x" + std::to_string(info.param.x) + "_y" + std::to_string(info.param.y);
                         });

TEST_F(AboutTest, EveryClickOnTheButtonOpensTheLinkOnceAndTheWindowStays) {
    WhenModal([&] {
        MoveTo(228, 200);
        for (int i = 0; i < 3; ++i) ClickAt(228, 200);
        EXPECT_TRUE(about.IsModal());
        MoveTo(20, 20);
        ClickAt(20, 20);
    });
    EXPECT_EQ(about.ShowModal(), plat::mrCancel);
    EXPECT_EQ(urls, (QStringList{kMailLink, kMailLink, kMailLink}));
    EXPECT_FALSE(about.isVisible());
}

// The last movement decides, not the place of the click, and the pointer outlasts a showing.
TEST_F(AboutTest, PointerFromTheLastMovementHoldsUntilTheNextOneAlsoAcrossShowings) {
    WhenModal([&] {
        MoveTo(230, 200);
        about.Close();  // closed some other way while the hand is up
    });
    about.ShowModal();
    ASSERT_TRUE(urls.isEmpty());
    WhenModal([&] {
        EXPECT_EQ(about.Cursor(), plat::crHandPoint);
        ClickAt(10, 10);  // no movement yet: the hand from last time still opens the link
        EXPECT_TRUE(about.IsModal());
        MoveTo(10, 10);
        EXPECT_EQ(about.Cursor(), plat::crDefault);
        ClickAt(230, 200);  // inside the button, but the pointer says default: the window closes
    });
    EXPECT_EQ(about.ShowModal(), plat::mrCancel);
    EXPECT_EQ(urls, QStringList{kMailLink});
}

// ---- The congratulation windows ----

class CongratulationTest : public GameFixture {
protected:
    void StartAt(int task) {
        WriteConf("[OPTIONS]\nLAST=" + std::to_string(task - 1) + "\n");
        ShipSound();
        Start(false);
    }
    // Writes the current task's target numbers on its cubes; the hole stays where the set-up put it.
    void PutTarget() {
        const TTaskSetup& target = TaskTargets()[CurrentTask];
        for (int n = 1; n <= 49; ++n)
            if (target.EntryOfCell(n) > 0) Cell(n)->SetCaption(QString::number(target.EntryOfCell(n)));
    }
    QString TaskPanel() const { return Form1->StB1->PanelText(0); }
    QString ProgressPanel() const { return Form1->StB1->PanelText(1); }
};

// The completion's pick 0..4 opens Form2..Form6, each with a picture of its own, one pixel wider
// than the window.
TEST_F(CongratulationTest, EachPickOpensItsOwnWindowWithItsOwnPicture) {
    StartAt(115);  // the next-task command is disabled here, so every window leaves the task standing
    TCongratulationForm* const windows[] = {Form2, Form3, Form4, Form5, Form6};
    PutTarget();
    const int hole = TaskSetups()[CurrentTask].HoleCell();
    for (int pick = 0; pick < 5; ++pick) {
        SCOPED_TRACE(pick);
        DrawCongratulationPick = [pick] { return pick; };
        plat::TForm* shown = nullptr;
        WhenModal([&] {
            auto* window = qobject_cast<TCongratulationForm*>(QApplication::activeModalWidget());
            shown = window;
            if (!window) return;
            EXPECT_EQ(window->Image1->width(), 299);
            EXPECT_EQ(window->Image1->height(), 150);
            const QImage& own = window->Image1->Picture().Image();
            const QImage file =
                TStoredPicture::FromFile(QStringLiteral(":/pictures/congrat%1.jpg").arg(pick + 1)).Image();
            EXPECT_EQ(own.size(), QSize(300, 150));
            EXPECT_TRUE(own == file);
            window->Image1Click();
        });
        Cell(hole)->Click();
        EXPECT_EQ(shown, windows[pick]);
    }
}

struct SoundCase {
    bool ready, on;
    int plays;
};
void PrintTo(const SoundCase& c, std::ostream* os) { *os << "ready " << c.ready << ", on " << c.on; }

class CongratulationSoundTest : public CongratulationTest, public ::testing::WithParamInterface<SoundCase> {};

// Showing recounts the progress (the marker was written just before) and marks the task panel,
// and plays the sound only when the file opened and sound is switched on.
TEST_P(CongratulationSoundTest, ShowingRecountsMarksTheTaskAndPlaysOnlyWithBothFlags) {
    StartAt(1);
    ASSERT_TRUE(SoundReady);
    SoundReady = GetParam().ready;
    SoundOn = GetParam().on;
    EXPECT_EQ(TaskPanel(), "Задание 1 ---");
    ConfIni->WriteInteger("GAME", "1", SolvedMarker(1));
    WhenModal([] { Form3->Close(); });
    Form3->ShowModal();
    EXPECT_EQ(TaskPanel(), "Задание 1 +++");
    EXPECT_EQ(ProgressPanel(), "Решено 1 задание из 115");
    EXPECT_EQ(plays.size(), static_cast<std::size_t>(GetParam().plays));
    EXPECT_EQ(CurrentTask, 0);  // a close other than the picture click moves nowhere
}

INSTANTIATE_TEST_SUITE_P(Flags, CongratulationSoundTest,
                         ::testing::Values(SoundCase{true, true, 1}, SoundCase{true, false, 0},
                                           SoundCase{false, true, 0}, SoundCase{false, false, 0}),
                         [](const ::testing::TestParamInfo<SoundCase>& info) {
                             return std::string(info.param.ready ? "Ready" : "NotReady") + (info.param.on ? "On" : "Off");
                         });

struct PictureClickCase {
    int task;
    int taskAfter;
};
void PrintTo(const PictureClickCase& c, std::ostream* os) { *os << "task " << c.task; }

class PictureClickTest : public CongratulationTest, public ::testing::WithParamInterface<PictureClickCase> {};

// The picture click lays out the next task, then closes; at the last task it only closes.
TEST_P(PictureClickTest, MovesOnToTheNextTaskThenCloses) {
    const PictureClickCase& c = GetParam();
    StartAt(c.task);
    const std::string before = Board();
    bool shownDuringLoop = false;
    WhenModal([&] {
        shownDuringLoop = Form4->isVisible() && Form4->IsModal();
        QTest::mouseClick(Form4->Image1, Qt::LeftButton, {}, QPoint(150, 75));
    });
    EXPECT_EQ(Form4->ShowModal(), plat::mrCancel);
    EXPECT_TRUE(shownDuringLoop);
    EXPECT_FALSE(Form4->isVisible());
    EXPECT_EQ(CurrentTask + 1, c.taskAfter);
    EXPECT_EQ(Board(), c.task == c.taskAfter ? before : FormatLayout(TaskSetups()[c.taskAfter - 1]));
    EXPECT_EQ(Form1->Next->Enabled(), c.taskAfter < 115);
}

INSTANTIATE_TEST_SUITE_P(Tasks, PictureClickTest,
                         ::testing::Values(PictureClickCase{5, 6}, PictureClickCase{115, 115}),
                         [](const ::testing::TestParamInfo<PictureClickCase>& info) {
                             return "Task" + std::to_string(info.param.task);
                         });

TEST_F(CongratulationTest, EachWindowIsCentredAtItsFirstShowingAndKeepsItsOwnPlaceAfter) {
    StartAt(1);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const auto centre = [&](plat::TForm* w) {
        return QPoint(std::max(0, (screen.width() - w->Width()) / 2), std::max(0, (screen.height() - w->Height()) / 2));
    };
    QPoint first;
    WhenModal([&] {
        first = QPoint(Form2->Left(), Form2->Top());
        Form2->SetLeft(10);
        Form2->SetTop(20);
        Form2->Close();
    });
    Form2->ShowModal();
    EXPECT_EQ(first, centre(Form2));
    QPoint other, again;
    WhenModal([&] {
        other = QPoint(Form6->Left(), Form6->Top());
        Form6->Close();
    });
    Form6->ShowModal();
    WhenModal([&] {
        again = QPoint(Form2->Left(), Form2->Top());
        Form2->Close();
    });
    Form2->ShowModal();
    EXPECT_EQ(other, centre(Form6));
    EXPECT_EQ(again, QPoint(10, 20));
}

}  // namespace
}  // namespace tolvi::testing
