// The unsolved-task chooser "Выбор нерешенного задания ": previews listed tasks, keeps one or goes back.
#pragma once

#include <cstdint>

#include "platform/Form.h"

namespace plat {
class TEncartaButton;
class TListBox;
class TStatusBar;
}  // namespace plat

namespace tolvi {

class TForm9 : public plat::TForm {
    Q_OBJECT
public:
    TForm9();

    plat::TListBox* ListBox1 = nullptr;
    plat::TEncartaButton* EncartaButton1 = nullptr;  // " Отмена"
    plat::TEncartaButton* EncartaButton2 = nullptr;  // " ОК"
    plat::TStatusBar* StatusBar1 = nullptr;

    void FormShow();
    void ListBox1Click();
    void ListBox1KeyPress(char& key);
    void EncartaButton1Click();
    void EncartaButton2Click();
    void FormClick();
    void FormClose(plat::TCloseAction& action);

private:
    // The task of the selected item: its number text less one.
    int SelectedTask() const;
};

extern TForm9* Form9;
// CurrentTask when the chooser was last shown; Cancel goes back to it.
extern int SavedTask;
// How many tasks the last showing listed; 0 means every task is solved.
extern int UnsolvedListed;
// 1 once a task was previewed or picked with Enter since the showing: OK then keeps the selection,
// and the close completes the task change.
extern std::uint8_t TaskPicked;

}  // namespace tolvi
