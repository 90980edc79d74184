#include "Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QScrollArea>
#include <QTextBrowser>
#include <QToolButton>

#include "AccessibilityGuard.h"
#include "AccessibleEvents.h"
#include "ColourIndicator.h"
#include "GraphAccessible.h"
#include "GraphApi.h"
#include "HelpTextAccessible.h"
#include "MultiplierSelector.h"
#include "MultiplierSelectorAccessible.h"
#include "NumberInput.h"
#include "NumberInputAccessible.h"
#include "Panel.h"
#include "PanelAccessible.h"
#include "Readout.h"
#include "ReadoutAccessible.h"

namespace {

// The sign beside an input whose text is refused: a picture named by the input's
// action, not a button, since pressing it does nothing; its tooltip says why.
class RefusedInputSign : public QAccessibleWidget
{
  public:
    explicit RefusedInputSign(QWidget* sign) : QAccessibleWidget(sign, QAccessible::Graphic) {}

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return static_cast<QToolButton*>(widget())->text();
        case QAccessible::Description:
            return widget()->toolTip();
        default:
            return QAccessibleWidget::text(t);
        }
    }
    QStringList actionNames() const override { return {}; }
};

// A window too large for its screen scrolls its controls. Qt's own adapter of a
// scroll area takes a child's index unchecked, so that a screen reader asking for
// one past its last child crashes the program; this one answers none.
class ScrollAreaAccessible : public QAccessibleWidget
{
  public:
    explicit ScrollAreaAccessible(QWidget* area) : QAccessibleWidget(area, QAccessible::Client) {}
};

QAccessibleInterface* Factory(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) {
        return nullptr;
    }
    // The graph has no meta-object of its own: the class name is the chart view's.
    if (auto* graph = dynamic_cast<GraphApi*>(widget)) {
        return new GraphAccessible(graph);
    }
    if (dynamic_cast<Panel*>(widget)) {
        return new PanelAccessible(widget);
    }
    if (auto* readout = dynamic_cast<Readout*>(widget)) {
        return new ReadoutAccessible(readout);
    }
    if (auto* selector = dynamic_cast<MultiplierSelector*>(widget)) {
        return new MultiplierSelectorAccessible(selector);
    }
    // The lamp is the calculator's status: a screen reader's key for the status
    // bar reads it from any input.
    if (dynamic_cast<ColourIndicator*>(widget)) {
        return new QAccessibleWidget(widget, QAccessible::StatusBar);
    }
    if (qobject_cast<QScrollArea*>(widget)) {
        return new ScrollAreaAccessible(widget);
    }
    if (auto* input = dynamic_cast<NumberInput*>(widget)) {
        return new NumberInputAccessible(input);
    }
    // The one text browser is a help window's text.
    if (auto* help = qobject_cast<QTextBrowser*>(widget)) {
        return new HelpTextAccessible(help);
    }
    if (qobject_cast<QToolButton*>(widget) && dynamic_cast<NumberInput*>(widget->parentWidget())) {
        return new RefusedInputSign(widget);
    }
    return nullptr;
}

} // namespace

void InstallAccessibility()
{
    QAccessible::installFactory(Factory);
    GuardAccessibilityCalls();
    FilterAccessibleEvents();
}
