// A one-line text field: the settings window's picture paths.
#pragma once

#include <QString>
#include <string>

#include "platform/FieldControl.h"

class QLineEdit;

namespace plat {

// A plain edit field the player can type into. It has no events: setting Text from code, like
// typing, runs nothing of the program. It is a stop of the tab order.
//
// Its value is bytes, so a file name that is no UTF-8 text (a name from another code page) goes
// through unchanged: the field shows it readably, each byte that is no UTF-8 text as a replacement
// sign, and hands back the bytes as set. Text typed by the player, or set as text, is its UTF-8 bytes.
class TEdit : public TFieldControl {
    Q_OBJECT
public:
    explicit TEdit(QWidget* parent = nullptr);

    // The text as shown, blanks included.
    QString Text() const;
    void SetText(const QString& text);

    // The bytes as set, or the UTF-8 bytes of the text typed since.
    const std::string& Bytes() const { return bytes_; }
    void SetBytes(const std::string& bytes);

    // The line editor inside, for tests that type into it.
    QLineEdit* Editor() const { return line_; }

private:
    void Show(const QString& text);

    QLineEdit* line_ = nullptr;
    std::string bytes_;
};

}  // namespace plat
