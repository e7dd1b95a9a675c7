// The media player that opens and plays the congratulation sound.
#pragma once

#include <QObject>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/core/UniqueFd.h"

class QSoundEffect;

namespace plat {

// The error Open raises when the file is no wave file the player can play.
class EMCIDeviceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Opening decides at once, from the file's own header, whether the file is a readable wave file;
// playing is asynchronous on the desktop's default audio output, and silent where there is none.
class TMediaPlayer : public QObject {
    Q_OBJECT
public:
    explicit TMediaPlayer(QObject* owner = nullptr);
    ~TMediaPlayer() override;

    std::string FileName;
    // Closes a file the player holds (a sound still playing stops), then opens FileName.
    void Open();
    void Close();
    bool IsOpen() const { return open_; }
    // Starts the sound from the beginning and returns at once. While the previous play still goes
    // on, the sound just goes on: it starts again only once it has reached its end.
    void Play();

    // Where Play sends the sound, and whether the sound sent last is still playing. Tests replace
    // them to see the plays without a sound card.
    static std::function<void(const std::string& file)>& Backend();
    static std::function<bool()>& Playing();

private:
    bool open_ = false;
};

// A sound file named so that Qt's sound effect can read it. Qt names files by text: a path whose bytes
// are no UTF-8 text (a folder named in an old code page) would reach it with those bytes replaced, so
// such a file is opened here and named by its open descriptor, which stays open while the source lives.
class TSoundSource {
public:
    explicit TSoundSource(const std::string& file);
    const std::string& File() const { return file_; }
    // Empty when the file cannot be opened.
    const QUrl& Url() const { return url_; }

private:
    std::string file_;
    std::optional<UniqueFd> held_;
    QUrl url_;
};

}  // namespace plat
