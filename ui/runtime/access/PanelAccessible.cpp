#include "PanelAccessible.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include "AtSpiSignals.h"

namespace {

// An object that exists for assistive technology alone, inside a panel's window.
class PanelPart : public QAccessibleInterface
{
  public:
    explicit PanelPart(QWidget* panel) : panel_(panel) {}

    bool isValid() const override { return !panel_.isNull(); }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        return panel_ ? QRect(panel_->mapToGlobal(QPoint(0, 0)), QSize(0, 0)) : QRect();
    }

  protected:
    QWidget* panel() const { return panel_; }

  private:
    QPointer<QWidget> panel_;
};

// What the window said last: shown from the first words on, and named by them.
class Notice : public PanelPart
{
  public:
    Notice(QWidget* panel, QAccessible::Id bar) : PanelPart(panel), bar_(bar) {}

    QAccessibleInterface* parent() const override { return QAccessible::accessibleInterface(bar_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? words_ : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = words_.isEmpty();
        s.readOnly = true;
        return s;
    }

    void setWords(const QString& words) { words_ = words; }

  private:
    QAccessible::Id bar_;
    QString words_;
};

// The hidden status bar the notice stands in; a screen reader that looks for
// the window's status bar passes it by, as it is not shown.
class SpeechBar : public PanelPart
{
  public:
    using PanelPart::PanelPart;

    void setNotice(QAccessible::Id notice) { notice_ = notice; }

    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(panel());
    }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::accessibleInterface(notice_) : nullptr;
    }
    int childCount() const override { return 1; }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child == QAccessible::accessibleInterface(notice_) ? 0 : -1;
    }
    QString text(QAccessible::Text) const override { return QString(); }
    QAccessible::Role role() const override { return QAccessible::StatusBar; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = true;
        return s;
    }

  private:
    QAccessible::Id notice_ = 0;
};

} // namespace

PanelAccessible::PanelAccessible(QWidget* panel) : QAccessibleWidget(panel, QAccessible::Window)
{
    auto* bar = new SpeechBar(panel);
    bar_ = QAccessible::registerAccessibleInterface(bar);
    notice_ = QAccessible::registerAccessibleInterface(new Notice(panel, bar_));
    bar->setNotice(notice_);
}

PanelAccessible::~PanelAccessible()
{
    QAccessible::deleteAccessibleInterface(notice_);
    QAccessible::deleteAccessibleInterface(bar_);
}

int PanelAccessible::childCount() const
{
    return QAccessibleWidget::childCount() + 1;
}

QAccessibleInterface* PanelAccessible::child(int index) const
{
    if (index == QAccessibleWidget::childCount()) {
        return QAccessible::accessibleInterface(bar_);
    }
    return QAccessibleWidget::child(index);
}

int PanelAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (child && child == QAccessible::accessibleInterface(bar_)) {
        return QAccessibleWidget::childCount();
    }
    return QAccessibleWidget::indexOfChild(child);
}

void PanelAccessible::say(const QString& words)
{
    if (words.isEmpty() || !widget()->isActiveWindow()) {
        return;
    }
    gathered_.append(words);
    if (posted_) {
        return;
    }
    posted_ = true;
    // Queued twice, so that words which this pass's own queued work adds (a
    // panel's summary of what its results did) are said with the rest; dropped
    // with the window.
    QMetaObject::invokeMethod(
        widget(),
        [this] {
            QMetaObject::invokeMethod(
                widget(),
                [this] {
                    posted_ = false;
                    sayGathered();
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

QString PanelAccessible::lastSaid() const
{
    QAccessibleInterface* notice = QAccessible::accessibleInterface(notice_);
    return notice ? notice->text(QAccessible::Name) : QString();
}

void PanelAccessible::sayGathered()
{
    gathered_.removeDuplicates();
    const QString words = gathered_.join(QStringLiteral("; "));
    gathered_.clear();
    auto* notice = static_cast<Notice*>(QAccessible::accessibleInterface(notice_));
    if (!notice || words.isEmpty()) {
        return;
    }
    notice->setWords(words);
    // The name first, so that a client that keeps names has the words when the
    // notice shows itself.
    SendObjectEvent(notice, QStringLiteral("PropertyChange"), QStringLiteral("accessible-name"), 0,
                    0, words);
    SendObjectEvent(notice, QStringLiteral("StateChanged"), QStringLiteral("showing"), 1, 0, 0);
}
