// The whole game over a Conf.ini of its own, with the settings window at hand and its dialogs stood in for.
#pragma once

#include <deque>
#include <optional>

#include <QComboBox>

#include "GameFixture.h"
#include "platform/ColorDialog.h"
#include "platform/ComboBox.h"
#include "platform/FontDialog.h"
#include "platform/OpenPictureDialog.h"

namespace tolvi::testing {

class SettingsFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        plat::SetColorDialogHook([this](plat::TColor shown) {
            colourDialogShown.push_back(shown);
            return Next(colourAnswers);
        });
        plat::SetFontDialogHook([this](const plat::TFont& shown) {
            fontDialogShown.push_back(shown);
            return Next(fontAnswers);
        });
        plat::SetOpenPictureDialogHook([this] {
            ++pictureDialogRuns;
            return Next(pictureAnswers);
        });
    }

    // Starts the game over `conf` and shows the settings window as F9 does.
    void OpenSettings(const std::string& conf = "") {
        if (!conf.empty()) WriteConf(conf);
        Start(false);
        Form1->N3->Click();
    }

    // The player's pick of item `index` in a drop-down list: Qt reports it as activated, which
    // code never causes.
    static void Pick(plat::TComboBox* combo, int index) {
        combo->Box()->setCurrentIndex(index);
        emit combo->Box()->activated(index);
    }

    // What the dialogs answer, in turn: OK with the value, or Cancel; an empty queue is Cancel.
    template <class T>
    struct TAnswer {
        bool ok;
        T value{};
    };
    template <class T>
    static TAnswer<T> Ok(T value) {
        return {true, std::move(value)};
    }
    std::deque<TAnswer<plat::TColor>> colourAnswers;
    std::deque<TAnswer<plat::TFont>> fontAnswers;
    std::deque<TAnswer<QString>> pictureAnswers;
    // What they were opened on.
    std::vector<plat::TColor> colourDialogShown;
    std::vector<plat::TFont> fontDialogShown;
    int pictureDialogRuns = 0;

private:
    template <class T>
    static std::optional<T> Next(std::deque<TAnswer<T>>& answers) {
        if (answers.empty()) return std::nullopt;
        const TAnswer<T> answer = answers.front();
        answers.pop_front();
        if (!answer.ok) return std::nullopt;
        return answer.value;
    }
};

}  // namespace tolvi::testing
