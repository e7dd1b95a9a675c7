// The media player.
#include "platform/MediaPlayer.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include "platform/core/WaveFile.h"

namespace plat {

namespace {
// One effect for the whole run.
QSoundEffect* effect = nullptr;

void PlayOnDefaultOutput(const std::string& file) {
    if (QMediaDevices::audioOutputs().isEmpty()) return;
    if (!effect) effect = new QSoundEffect(qApp);
    const QUrl source = QUrl::fromLocalFile(QString::fromStdString(file));
    if (effect->source() != source) effect->setSource(source);
    effect->play();
}

bool PlayingOnDefaultOutput() { return effect && effect->isPlaying(); }
}  // namespace

TMediaPlayer::TMediaPlayer(QObject* owner) : QObject(owner) {}

TMediaPlayer::~TMediaPlayer() = default;

std::function<void(const std::string&)>& TMediaPlayer::Backend() {
    static std::function<void(const std::string&)> backend = PlayOnDefaultOutput;
    return backend;
}

void TMediaPlayer::Close() {
    if (effect) effect->stop();
    open_ = false;
}

void TMediaPlayer::Open() {
    Close();
    WaveInfo info{};
    if (!ProbeWaveFile(FileName, info)) throw EMCIDeviceError("Cannot open the sound file " + FileName);
    open_ = true;
}

std::function<bool()>& TMediaPlayer::Playing() {
    static std::function<bool()> playing = PlayingOnDefaultOutput;
    return playing;
}

void TMediaPlayer::Play() {
    if (!open_ || !Backend()) return;
    if (Playing() && Playing()()) return;
    Backend()(FileName);
}

}  // namespace plat
