// The media player: a play while the sound still plays lets it go on; after its end it starts anew.
// Qt's sound effect reads the sound also from a folder whose name is no UTF-8 text.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSoundEffect>
#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "core/TempFolder.h"
#include "platform/MediaPlayer.h"
#include "support/StateWait.h"

using namespace plat;

namespace {

// The audio output is a stand-in that records every start and says whether the last one still plays.
class MediaPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedBackend_ = TMediaPlayer::Backend();
        savedPlaying_ = TMediaPlayer::Playing();
        TMediaPlayer::Backend() = [this](const std::string& file) {
            starts.push_back(file);
            playing = true;
        };
        TMediaPlayer::Playing() = [this] { return playing; };
        player.FileName = QCoreApplication::applicationDirPath().toStdString() + "/Applod.wav";
        player.Open();
    }
    void TearDown() override {
        TMediaPlayer::Backend() = savedBackend_;
        TMediaPlayer::Playing() = savedPlaying_;
    }

    TMediaPlayer player;
    std::vector<std::string> starts;
    bool playing = false;

private:
    std::function<void(const std::string&)> savedBackend_;
    std::function<bool()> savedPlaying_;
};

}  // namespace

TEST_F(MediaPlayerTest, APlayWhileTheSoundStillPlaysLetsItGoOnAndOneAfterItsEndStartsIt) {
    player.Play();
    player.Play();
    EXPECT_EQ(starts.size(), 1u);
    playing = false;  // the sound has reached its end
    player.Play();
    EXPECT_EQ(starts, (std::vector<std::string>{player.FileName, player.FileName}));
}

TEST_F(MediaPlayerTest, AClosedPlayerPlaysNothing) {
    player.Close();
    player.Play();
    EXPECT_TRUE(starts.empty());
}

TEST(SoundSource, QtReadsTheSoundAlsoFromAFolderWhoseNameIsNotUtf8) {
    const std::string shipped = QCoreApplication::applicationDirPath().toStdString() + "/Applod.wav";
    TempFolder temp;
    // A name in UTF-8, and one in code page 1251 with two bytes no UTF-8 text holds, as an old archive
    // may unpack it.
    for (const std::string& folder : {temp.Path("Игры"), temp.Path("\xC8\xE3\xF0\xFB-\xFF\xFE")}) {
        std::filesystem::create_directory(folder);
        std::filesystem::copy_file(shipped, folder + "/Applod.wav");
        const TSoundSource source(folder + "/Applod.wav");
        QSoundEffect effect;
        effect.setSource(source.Url());
        // Loading needs no sound card.
        const auto loaded = [&] {
            return effect.status() == QSoundEffect::Ready || effect.status() == QSoundEffect::Error;
        };
        ASSERT_TRUE(QTest::qWaitFor(loaded, kStateWaitMs)) << folder;
        EXPECT_EQ(effect.status(), QSoundEffect::Ready) << folder;
    }
}
