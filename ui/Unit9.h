// The unsolved-task chooser "Выбор нерешенного задания ": previews listed tasks, keeps one or goes back.
#pragma once

#include "platform/Form.h"

namespace plat {
class TEncartaButton;
class TListBox;
class TStatusBar;
}  // namespace plat

namespace tolvi {

// The caption while tasks are listed; with every task solved the window reads "Поздравляю!".
inline constexpr char kUnsolvedChooserCaption[] = "Выбор нерешенного задания ";

class TForm9 : public plat::TForm {
    Q_OBJECT
public:
    TForm9();

    plat::TListBox* ListBox1 = nullptr;
    plat::TEncartaButton* EncartaButton1 = nullptr;  // " Отмена"
    plat::TEncartaButton* EncartaButton2 = nullptr;  // " ОК"
    plat::TStatusBar* StatusBar1 = nullptr;

    // Handlers (shell/UnsolvedChooser.cpp).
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

}  // namespace tolvi
