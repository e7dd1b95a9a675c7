// The link component of the About window: never shown, it opens its mail link when clicked.
#pragma once

#include <QString>

#include "platform/Control.h"

namespace plat {

// An invisible link. Click hands "mailto:" + Url to the desktop's URL opener (never to a shell),
// with the prefix added only when Url lacks it; whether the opener managed is not looked at.
class TNpsUrl : public TControl {
    Q_OBJECT
public:
    explicit TNpsUrl(QWidget* parent = nullptr);

    const QString& Url() const { return url_; }
    void SetUrl(const QString& url) { url_ = url; }
    // The link Click opens.
    QString Target() const;

    // Does nothing while disabled; otherwise runs OnClick, then opens the link.
    void Click() override;

private:
    QString url_;
};

}  // namespace plat
