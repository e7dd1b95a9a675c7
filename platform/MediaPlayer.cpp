// The media player.
#include "platform/MediaPlayer.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <fcntl.h>

#include "platform/core/WaveFile.h"

namespace plat {

namespace {
// One effect for the whole run, and the file it plays.
QSoundEffect* effect = nullptr;
// Must outlive the effect's use of its URL, which may name a descriptor this object holds open.
std::unique_ptr<TSoundSource> source;

void PlayOnDefaultOutput(const std::string& file) {
    if (QMediaDevices::audioOutputs().isEmpty()) return;
    if (!effect) effect = new QSoundEffect(qApp);
    // Playing the same path again keeps the current source and only restarts the effect.
    if (!source || source->File() != file) {
        // The new source is made while the old one still holds its file, so the two are never
        // named by the same descriptor.
        auto next = std::make_unique<TSoundSource>(file);
        effect->setSource(next->Url());
        // The old source goes only after the effect has been given the new URL.
        source = std::move(next);
    }
    effect->play();
}

bool PlayingOnDefaultOutput() { return effect && effect->isPlaying(); }
}  // namespace

TSoundSource::TSoundSource(const std::string& file) : file_(file) {
    const QByteArray bytes = QByteArray::fromStdString(file);
    const QString name = QFile::decodeName(bytes);
    // A name that survives decoding and encoding byte for byte can go to Qt as text. In a UTF-8
    // locale, a lone byte 0xE9 does not survive, so that file takes the descriptor route below.
    if (QFile::encodeName(name) == bytes) {
        url_ = QUrl::fromLocalFile(name);
        return;
    }
    // O_NONBLOCK keeps the open from waiting if the path is a FIFO without a writer.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return;
    held_.emplace(fd);
    url_ = QUrl::fromLocalFile(QStringLiteral("/proc/self/fd/%1").arg(fd));
}

TMediaPlayer::TMediaPlayer(QObject* owner) : QObject(owner) {}

TMediaPlayer::~TMediaPlayer() = default;

std::function<void(const std::string&)>& TMediaPlayer::Backend() {
    static std::function<void(const std::string&)> backend = PlayOnDefaultOutput;
    return backend;
}

void TMediaPlayer::Close() {
    // The effect is shared, so this also stops a sound that another player started.
    if (effect) effect->stop();
    open_ = false;
}

void TMediaPlayer::Open() {
    // Closing first leaves the player closed if the probe fails and throws.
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
    // The first call fetches the replaceable function, the second runs it; an empty one counts as
    // not playing.
    if (Playing() && Playing()()) return;
    Backend()(FileName);
}

}  // namespace plat
