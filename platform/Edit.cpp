// The one-line text field.
#include "platform/Edit.h"

#include <QLineEdit>

namespace plat {

TEdit::TEdit(QWidget* parent) : TFieldControl(parent) {
    line_ = new QLineEdit(this);
    SetInner(line_);
    // Only the player's edits: a text set from code keeps the bytes it was set with.
    connect(line_, &QLineEdit::textEdited, this, [this](const QString& text) { bytes_ = text.toUtf8().toStdString(); });
}

QString TEdit::Text() const { return line_->text(); }

void TEdit::SetText(const QString& text) {
    bytes_ = text.toUtf8().toStdString();
    Show(text);
}

void TEdit::SetBytes(const std::string& bytes) {
    bytes_ = bytes;
    Show(QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

void TEdit::Show(const QString& text) {
    line_->setText(text);
    // A long path shows its beginning, as in a field the player has not touched.
    line_->setCursorPosition(0);
}

}  // namespace plat
