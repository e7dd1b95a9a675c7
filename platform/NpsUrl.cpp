// The invisible mail link component.
#include "platform/NpsUrl.h"

#include "platform/Dialogs.h"

namespace plat {

namespace {
const QString kMailPrefix = QStringLiteral("mailto:");
}

TNpsUrl::TNpsUrl(QWidget* parent) : TControl(parent) { SetVisible(false); }

QString TNpsUrl::Target() const {
    // URL schemes ignore case, so "MAILTO:" is the prefix already there, not a reason to add another.
    if (url_.startsWith(kMailPrefix, Qt::CaseInsensitive)) return url_;
    return kMailPrefix + url_;
}

void TNpsUrl::Click() {
    if (!Enabled()) return;
    TControl::Click();
    OpenUrl(Target());
}

}  // namespace plat
