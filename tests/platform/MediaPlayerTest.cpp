// The media player: a play while the sound still plays lets it go on; after its end it starts anew.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <string>
#include <vector>

#include "platform/MediaPlayer.h"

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
