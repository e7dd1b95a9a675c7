// A one-line text field: the settings window's picture paths.
#pragma once

#include <QString>

#include "platform/FieldControl.h"

class QLineEdit;

namespace plat {

// A plain edit field the player can type into. It has no events: setting Text from code, like
// typing, runs nothing of the program. It is a stop of the tab order.
class TEdit : public TFieldControl {
    Q_OBJECT
public:
    explicit TEdit(QWidget* parent = nullptr);

    // The text exactly as set or typed, blanks included.
    QString Text() const;
    void SetText(const QString& text);

    // The line editor inside, for tests that type into it.
    QLineEdit* Editor() const { return line_; }

private:
    QLineEdit* line_ = nullptr;
};

}  // namespace plat
