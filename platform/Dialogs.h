// Message boxes (ShowMessage and the error box) and opening a link with the desktop's handler.
#pragma once

#include <QString>
#include <functional>

namespace plat {

// The platform's plain message box with one OK button; waits until it is closed.
void ShowMessage(const QString& text);

// The application's standard error box: error icon, the application's title, the error's text.
void ShowErrorBox(const QString& text);

// The text the error box shows: a full stop is added when the last character sorts after '.'.
QString ErrorBoxText(const QString& text);

// Hands a link (a mailto: link) to the desktop's URL opener, never to a shell command line.
bool OpenUrl(const QString& url);

// Tests replace the boxes and the opener, which would otherwise wait for a person or start a program.
struct TDialogHooks {
    std::function<void(const QString& text)> message;
    std::function<void(const QString& title, const QString& text)> error;
    std::function<bool(const QString& url)> openUrl;
};
void SetDialogHooks(TDialogHooks hooks);

}  // namespace plat
