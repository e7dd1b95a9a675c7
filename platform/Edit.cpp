// The one-line text field.
#include "platform/Edit.h"

#include <QLineEdit>

namespace plat {

TEdit::TEdit(QWidget* parent) : TFieldControl(parent) {
    line_ = new QLineEdit(this);
    SetInner(line_);
}

QString TEdit::Text() const { return line_->text(); }

void TEdit::SetText(const QString& text) {
    line_->setText(text);
    // A long path shows its beginning, as in a field the player has not touched.
    line_->setCursorPosition(0);
}

}  // namespace plat
