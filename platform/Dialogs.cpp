// Message boxes and the desktop's URL opener.
#include "platform/Dialogs.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

#include "platform/Application.h"

namespace plat {

namespace {
// Shows message and error boxes and opens links; each call goes first to its replaceable hook and
// reaches Qt only when that hook is empty. The hooks live in one function-local static, created on
// first use, and SetDialogHooks replaces the whole set at once.
TDialogHooks& Hooks() {
    static TDialogHooks hooks;
    return hooks;
}
QString Title() { return QString::fromStdString(TApplication::Instance().Title); }
}  // namespace

void SetDialogHooks(TDialogHooks hooks) { Hooks() = std::move(hooks); }

void ShowMessage(const QString& text) {
    if (Hooks().message) return Hooks().message(text);
    QMessageBox box(QMessageBox::NoIcon, Title(), text, QMessageBox::Ok);
    box.exec();
}

QString ErrorBoxText(const QString& text) {
    // "Not saved" gains a full stop because 'd' (100) sorts after '.' (46); "Stop!" stays as it
    // is, since '!' is 33.
    if (!text.isEmpty() && text.back() > QLatin1Char('.')) return text + QLatin1Char('.');
    return text;
}

void ShowErrorBox(const QString& text) {
    if (Hooks().error) return Hooks().error(Title(), ErrorBoxText(text));
    QMessageBox box(QMessageBox::Critical, Title(), ErrorBoxText(text), QMessageBox::Ok);
    box.exec();
}

bool OpenUrl(const QString& url) {
    if (Hooks().openUrl) return Hooks().openUrl(url);
    return QDesktopServices::openUrl(QUrl(url));
}

}  // namespace plat
