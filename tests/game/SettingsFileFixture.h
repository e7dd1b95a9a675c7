// The settings window against its settings file: the reads an opening makes, the window's buttons
// pressed as the player presses them, what the file holds afterwards, and the next start.
#pragma once

#include <QCloseEvent>
#include <QCoreApplication>
#include <QImage>
#include <QTest>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "SettingsFixture.h"
#include "platform/EncartaButton.h"
#include "platform/core/IniFile.h"

namespace tolvi::testing {

class SettingsFileFixture : public SettingsFixture {
protected:
    // The settings command on a running game, as F9 gives it.
    static void ShowSettings() {
        Form1->N3->Click();
        QApplication::processEvents();
    }

    // A click as the player makes it, so an error that escapes the handler reaches the error box.
    static void Press(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }
    static void PressOk() { Press(Form7->EncartaButton3); }
    static void PressCancel() { Press(Form7->EncartaButton2); }
    static void PressApply() { Press(Form7->EncartaButton1); }
    // The window's close box: the window manager asks the window to close.
    static void CloseBox() {
        QCloseEvent close;
        QCoreApplication::sendEvent(Form7, &close);
    }

    // The reads `action` makes, one "kind section key default" line each (I integer, B boolean, S text).
    static std::vector<std::string> ReadsOf(const std::function<void()>& action) {
        std::vector<std::string> reads;
        plat::SetIniReadHook([&](const plat::TIniRead& r) {
            const char* kind = r.kind == plat::TIniRead::Kind::Integer ? "I"
                               : r.kind == plat::TIniRead::Kind::Bool  ? "B"
                                                                       : "S";
            reads.push_back(std::string(kind) + " " + r.section + " " + r.key + " " + r.def);
        });
        action();
        plat::SetIniReadHook(nullptr);
        return reads;
    }

    // What the settings file holds for a key now; nothing for a missing one.
    std::optional<std::string> Stored(const std::string& section, const std::string& key) const {
        const std::string missing = "\x01 missing";
        std::string value = plat::TIniFile(ConfPath()).ReadString(section, key, missing);
        if (value == missing) return std::nullopt;
        return value;
    }

    static QColor ColourOf(const QImage& picture) { return picture.isNull() ? QColor() : picture.pixelColor(0, 0); }

    // Frees every window and builds the game anew over the same folder, as the next start does.
    void Restart(bool show = false) {
        SettingsFixture::SetUp();
        Start(show);
    }
};

}  // namespace tolvi::testing
