// Accessibility of our controls: a role per kind, the caption as the name, Click as the press action.
#include "platform/Accessibility.h"

#include <QAccessibleWidget>

#include "platform/Dispatch.h"
#include "platform/EncartaButton.h"
#include "platform/GradBtn.h"
#include "platform/StdCtrls.h"

namespace plat {

namespace {

class ControlAccessible : public QAccessibleWidget {
public:
    ControlAccessible(TControl* control, QAccessible::Role role) : QAccessibleWidget(control, role), control_(control) {}

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        // A status bar is read as its panels, left to right.
        if (auto* bar = qobject_cast<TStatusBar*>(control_)) {
            QStringList panels;
            for (int i = 0; i < bar->PanelCount(); ++i) panels << bar->PanelText(i);
            return panels.join(QStringLiteral(" | "));
        }
        return control_->Caption();
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (role() == QAccessible::Button && control_->Enabled()) names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& action) override {
        if (action == pressAction() && control_->Enabled()) {
            Dispatch([this] { control_->Click(); });
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    TControl* control_;
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
    auto* control = qobject_cast<TControl*>(object);
    if (!control) return nullptr;
    if (qobject_cast<TGradBtn*>(object) || qobject_cast<TEncartaButton*>(object) || qobject_cast<TButton*>(object))
        return new ControlAccessible(control, QAccessible::Button);
    if (qobject_cast<TStatusBar*>(object)) return new ControlAccessible(control, QAccessible::StatusBar);
    return nullptr;
}

}  // namespace

void InstallAccessibility() { QAccessible::installFactory(Factory); }

}  // namespace plat
