#include "RunTimeTesting.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>

#include "FitToScreen.h"
#include "GraphSlot.h"
#include "PanelsToCome.h"
#include "RunTimeState.h"
#include "Translations.h"

QWidget* PanelWindow(int panel)
{
    // Tests look into a panel before it is shown, so its controls are made here.
    Panel* p = FindPanel(panel);
    if (p) {
        p->build();
    }
    return p;
}

Control* PanelControl(int panel, int control)
{
    if (auto* slot = dynamic_cast<GraphSlot*>(FindControl(panel, control))) {
        return slot->graph();
    }
    return FindControl(panel, control);
}

bool GraphMade(int panel, int control)
{
    auto* slot = dynamic_cast<GraphSlot*>(FindControl(panel, control));
    return slot && slot->made();
}

std::vector<FirstSizePair> SizesToComeAfter(int panel)
{
    std::vector<FirstSizePair> pairs;
    if (const Panel* p = FindPanel(panel)) {
        for (const WindowSizes& s : SizesOfPanelsToCome(*p)) {
            pairs.emplace_back(s.preferred, s.minimum);
        }
    }
    return pairs;
}

FirstSizePair FirstSizesOf(int panel)
{
    Panel* p = FindPanel(panel);
    if (!p) {
        return {};
    }
    p->build();
    const WindowSizes s = PlacingSizes(*p, p->opensSmallest());
    return {s.preferred, s.minimum};
}

namespace {

// Watches the application for message boxes being shown.
class PopupCatcher : public QObject
{
  public:
    explicit PopupCatcher(PopupObserver observer) : QObject(qApp), observer_(std::move(observer))
    {
        qApp->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* box = qobject_cast<QMessageBox*>(watched)) {
                observer_(box->windowTitle(), box->text());
                // Queued: the box's exec has not started its event loop yet.
                QMetaObject::invokeMethod(box, &QDialog::reject, Qt::QueuedConnection);
            }
        }
        return false;
    }

  private:
    PopupObserver observer_;
};

// Owned by the application, so it goes with it.
QPointer<PopupCatcher> gCatcher;

} // namespace

void SetPopupObserver(PopupObserver observer)
{
    delete gCatcher;
    if (observer && qApp) {
        gCatcher = new PopupCatcher(std::move(observer));
    }
}

void UseLanguage(const QLocale& locale)
{
    QLocale::setDefault(locale);
    InstallTranslations(locale);
}
