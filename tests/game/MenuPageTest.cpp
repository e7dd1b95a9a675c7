// The menu page: twelve boxes in the context menu's order, and a preview that opens the main
// window's own context menu.
#include "SettingsFixture.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "platform/BitCheckBox.h"
#include "platform/GroupBox.h"
#include "platform/MaxGradPanel.h"

namespace tolvi::testing {
namespace {

class MenuPageTest : public SettingsFixture {
protected:
    // Right-clicks the menu preview and returns the texts of the menu that opens, closing it again.
    QStringList RightClickThePreview() {
        QStringList shown;
        QTimer::singleShot(0, &pending_, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (QAction* action : menu->actions()) shown << action->text();
                menu->close();
            }
        });
        QTest::mouseClick(Form7->MaxGradPanel2, Qt::RightButton, {}, QPoint(40, 40));
        return shown;
    }

private:
    QObject pending_;
};

TEST_F(MenuPageTest, TheBoxesStandInTheContextMenusOrderAndBoxNIsKeyN) {
    Start(false);
    const struct {
        int box;
        const char* caption;
        int top;
    } rows[] = {{1, " Следующее задание", 36},
                {2, " Предыдущее задание", 52},
                {3, " Показать образец ", 68},
                {4, " Следующее нерешенное задание", 84},
                {5, " Предыдущее нерешенное задание", 100},
                {6, " Выбор задания", 116},
                {7, " Выбор нерешенного задания", 132},
                {8, " Настройки", 148},
                {12, " Звук", 164},
                {9, " Строка состояния", 180},
                {10, " О программе", 196},
                {11, " Выход", 212}};
    for (const auto& r : rows) {
        const plat::TBitCheckBox* box = Form7->CBox(r.box);
        EXPECT_EQ(box->Caption().toStdString(), r.caption) << r.box;
        EXPECT_EQ(box->Top(), r.top) << r.box;
        EXPECT_EQ(box->Left(), 20) << r.box;
        EXPECT_EQ(box->Parent(), static_cast<QWidget*>(Form7->DSGroupBox16)) << r.box;
    }
}

TEST_F(MenuPageTest, ARightClickOnThePreviewOpensTheMainWindowsOwnMenuWithItsShownItems) {
    OpenSettings();
    EXPECT_EQ(Form7->MaxGradPanel2->PopupMenu(), Form1->PMenu1);
    const QStringList all = RightClickThePreview();
    ASSERT_EQ(all.size(), 12);
    EXPECT_EQ(all[0], "Следующее задание");
    EXPECT_EQ(all[8], "Звук");
    // Unticked boxes change nothing until Apply; the items the main window hides are left out.
    Form7->CBox3->SetChecked(false);
    EXPECT_EQ(RightClickThePreview(), all);
    Form1->N22->SetVisible(false);
    QStringList without = all;
    without.removeAt(2);
    EXPECT_EQ(RightClickThePreview(), without);
}

}  // namespace
}  // namespace tolvi::testing
