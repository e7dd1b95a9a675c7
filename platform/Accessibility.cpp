// Accessibility of our controls: each tells its kind, the text it shows as its name, and a button
// offers Click as its press action.
#include "platform/Accessibility.h"

#include <QAccessibleWidget>

#include "platform/Control.h"
#include "platform/Dispatch.h"

namespace plat {

namespace {

class ControlAccessible : public QAccessibleWidget {
public:
    explicit ControlAccessible(TControl* control) : QAccessibleWidget(control), control_(control) {}

    QAccessible::Role role() const override { return control_->AccessibleRole(); }

    QString text(QAccessible::Text t) const override {
        // The blanks some captions begin with are no part of what a reader should say.
        if (t == QAccessible::Name) return control_->ShownText().trimmed();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (role() == QAccessible::Button && control_->Enabled()) names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& action) override {
        if (action == pressAction() && role() == QAccessible::Button && control_->Enabled()) {
            Dispatch([this] { control_->Click(); });
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    TControl* control_;
};

// Every control of ours, whatever its kind, goes through the control base.
QAccessibleInterface* Factory(const QString&, QObject* object) {
    if (auto* control = qobject_cast<TControl*>(object)) return new ControlAccessible(control);
    return nullptr;
}

}  // namespace

void InstallAccessibility() { QAccessible::installFactory(Factory); }

}  // namespace plat
