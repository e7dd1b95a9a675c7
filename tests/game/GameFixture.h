// Builds the whole game (every window, the main window's start-up) over a Conf.ini in a folder of its own.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/MainBlock.h"
#include "platform/GradBtn.h"
#include "platform/Menus.h"
#include "platform/StdCtrls.h"
#include "support/TestHooks.h"
#include "ui/GameState.h"
#include "ui/Unit1.h"
#include "ui/Unit11.h"
#include "ui/Unit2.h"
#include "ui/Unit7.h"
#include "ui/Unit8.h"
#include "ui/Unit9.h"

namespace tolvi::testing {

class GameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ResetTestHooks();
        ASSERT_TRUE(folder.isValid());
        plat::TApplication::Instance().SetExeFolder(folder.path().toStdString() + "/");
        StartupPause = [] {};
        plat::SetDialogHooks({[this](const QString& t) { messages << t; },
                              [this](const QString&, const QString& t) { errors << t; },
                              [this](const QString& url) {
                                  urls << url;
                                  return true;
                              }});
        plat::TMediaPlayer::Backend() = [this](const std::string& file) { plays.push_back(file); };
    }

    void TearDown() override { ResetTestHooks(); }

    // Runs `action` once the modal loop that the next ShowModal starts is running. An action still
    // waiting when the case ends goes with the fixture, never into a later case.
    void WhenModal(std::function<void()> action) { QTimer::singleShot(0, &pending_, std::move(action)); }

    // The path of a file in the game's folder.
    std::string PathOf(const std::string& name) const { return folder.path().toStdString() + "/" + name; }
    std::string ConfPath() const { return PathOf("Conf.ini"); }

    // A bitmap file of one colour beside the game; its full path. The name is bytes, so it may be
    // a name that is no UTF-8 text, and may lie in a folder made beforehand.
    std::string WriteBitmap(const std::string& name, QColor colour, int size = 8) const {
        QImage image(size, size, QImage::Format_RGB32);
        image.fill(colour);
        QBuffer bitmap;
        EXPECT_TRUE(bitmap.open(QIODevice::WriteOnly) && image.save(&bitmap, "BMP"));
        const std::string path = PathOf(name);
        std::ofstream out(path, std::ios::binary);
        out.write(bitmap.data().constData(), bitmap.data().size());
        EXPECT_TRUE(out.good()) << path;
        return path;
    }

    // Puts a settings file beside the game before it starts.
    void WriteConf(const std::string& text) const {
        QFile f(QString::fromStdString(ConfPath()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.data(), static_cast<qint64>(text.size()));
    }
    std::string ReadConf() const {
        QFile f(QString::fromStdString(ConfPath()));
        if (!f.open(QIODevice::ReadOnly)) return {};
        return f.readAll().toStdString();
    }
    // Makes Conf.ini impossible to write: a directory stands in its place, no file to read or replace.
    void MakeConfUnwritable() const {
        QFile::remove(QString::fromStdString(ConfPath()));
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(ConfPath())));
    }
    // Puts our congratulation sound beside the game, so the sound file opens.
    void ShipSound() const {
        const QString shipped = QCoreApplication::applicationDirPath() + "/Applod.wav";
        QFile::remove(QString::fromStdString(PathOf("Applod.wav")));
        ASSERT_TRUE(QFile::copy(shipped, QString::fromStdString(PathOf("Applod.wav"))));
    }

    // Creates every window in the start-up order, without the splash window, and shows the main window.
    void Start(bool show = true) {
        CreateWindows(false);
        if (show) {
            Form1->Show();
            QApplication::processEvents();
        }
    }

    plat::TGradBtn* Cell(int n) const { return Form1->SB(n); }

    // The current task's board in layout notation, as the player sees it: numbers, 0 for the hidden
    // cell, # for blocked cubes.
    std::string Board() const;

    // A settings text with the given tasks solved.
    static std::string SolvedSection(const std::vector<int>& tasks);

    QTemporaryDir folder;
    QStringList errors, messages, urls;
    std::vector<std::string> plays;

private:
    QObject pending_;
};

}  // namespace tolvi::testing
