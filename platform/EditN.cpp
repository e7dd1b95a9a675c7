// The integer edit field: its key filter, its focus colours and the line editor inside it.
#include "platform/EditN.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "platform/Dispatch.h"

namespace plat {

namespace {
bool IsControlCharacter(QChar c) { return c.unicode() < 32 || c.unicode() == 127; }

// Whether a field holding `text` may take `key` in place of `length` characters at `start`: the
// result must still be an optional leading '-' followed by digits.
bool IntegerFieldAccepts(const QString& text, int start, int length, QChar key) {
    const QString result = text.left(start) + key + text.mid(start + length);
    for (int i = 0; i < result.size(); ++i) {
        const QChar c = result[i];
        const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (!digit && !(i == 0 && c == QLatin1Char('-'))) return false;
    }
    return true;
}

}  // namespace

// The line editor: runs the filter and the owner's OnKeyPress ahead of its own key handling.
class TEditNLine : public QLineEdit {
public:
    explicit TEditNLine(TEditN* owner) : QLineEdit(owner), owner_(owner) {
        // Pasted or dropped text follows the rule that typing follows.
        setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]*")), this));
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const QString typed = event->text();
        // Ctrl+key is an editing command (paste, select all), whatever text the platform puts in it.
        const bool command = (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == Qt::ControlModifier;
        if (typed.size() != 1 || command) return QLineEdit::keyPressEvent(event);
        const QChar c = typed[0];
        if (!IsControlCharacter(c) && !Accepts(c)) {
            event->accept();
            return;
        }
        char key = static_cast<char>(c.unicode());
        Dispatch([&] {
            if (owner_->OnKeyPress) owner_->OnKeyPress(key);
        });
        // A handler that clears the key swallows it; the field takes the typed character otherwise.
        if (key == 0) {
            event->accept();
            return;
        }
        QLineEdit::keyPressEvent(event);
    }
    void focusInEvent(QFocusEvent* event) override {
        QLineEdit::focusInEvent(event);
        owner_->FocusChanged(true);
    }
    void focusOutEvent(QFocusEvent* event) override {
        QLineEdit::focusOutEvent(event);
        owner_->FocusChanged(false);
    }

private:
    bool Accepts(QChar c) const {
        if (hasSelectedText()) return IntegerFieldAccepts(text(), selectionStart(), selectedText().size(), c);
        return IntegerFieldAccepts(text(), cursorPosition(), 0, c);
    }

    TEditN* owner_;
};

TEditN::TEditN(QWidget* parent) : TFieldControl(parent) {
    line_ = new TEditNLine(this);
    SetInner(line_);
}

TEditN::~TEditN() = default;

QString TEditN::Text() const { return line_->text(); }
void TEditN::SetText(const QString& text) { line_->setText(text); }
void TEditN::SelectAll() { line_->selectAll(); }
QString TEditN::SelText() const { return line_->selectedText(); }
int TEditN::MaxLength() const { return line_->maxLength(); }
void TEditN::SetMaxLength(int length) { line_->setMaxLength(length > 0 ? length : 32767); }
QWidget* TEditN::Editor() const { return line_; }

void TEditN::FocusChanged(bool focused) {
    TFont font = Font();
    font.SetColor(focused ? fontColorOnFocus_ : fontColorOnNotFocus_);
    SetFont(font);
    SetColor(focused ? colorOnFocus_ : colorOnNotFocus_);
}

}  // namespace plat
