// The media player that opens and plays the congratulation sound.
#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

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

}  // namespace plat
