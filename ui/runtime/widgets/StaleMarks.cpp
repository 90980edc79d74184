#include "StaleMarks.h"

#include <QWidget>

#include "Contrast.h"
#include "RepaintJoin.h"

namespace {

// Text needs 4.5:1 to be readable; antialiased strokes are drawn a little
// fainter than their colour, so the colour keeps some margin above that.
constexpr double kDimmedContrast = 5.0;
constexpr double kDimmestShare = 0.6; // of the way from text to background
constexpr double kShareStep = 0.05;

// A note comes first, so that it is what is heard or seen before the rest.
QString WithNote(const QString& note, const QString& text, QChar separator)
{
    return text.isEmpty() ? note : note + separator + text;
}

} // namespace

QColor DimmedOn(const QColor& text, const QColor& background)
{
    for (double share = kDimmestShare; share > 0; share -= kShareStep) {
        // Rounded to the eight bits a channel is drawn with, so that the
        // contrast measured is the one on the screen.
        const QColor dim = QColor::fromRgb(Blend(text, background, share).rgb());
        if (ContrastRatio(dim, background) >= kDimmedContrast) {
            return dim;
        }
    }
    return text;
}

StaleMarks::StaleMarks(std::vector<QPointer<QWidget>> widgets) : widgets_(std::move(widgets)) {}

void StaleMarks::mark(const QString& note)
{
    if (note == note_) {
        return;
    }
    lift();
    note_ = note;
    for (QWidget* w : widgets_) {
        if (!w) {
            continue;
        }
        Saved s{w, w->palette(), w->toolTip(), w->accessibleDescription(), {}, {}};
        // Both the text of fields and that of labels, in an active window and an
        // inactive one; disabled text keeps its own look.
        QPalette dim = w->palette();
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            dim.setColor(
                group, QPalette::Text,
                DimmedOn(dim.color(group, QPalette::Text), dim.color(group, QPalette::Base)));
            dim.setColor(group, QPalette::WindowText,
                         DimmedOn(dim.color(group, QPalette::WindowText),
                                  dim.color(group, QPalette::Window)));
        }
        w->setPalette(dim);
        JoinRepaint(*w);
        s.markedToolTip = WithNote(note, s.toolTip, u'\n');
        s.markedDescription = WithNote(note, s.description, u' ');
        w->setToolTip(s.markedToolTip);
        w->setAccessibleDescription(s.markedDescription);
        saved_.push_back(std::move(s));
    }
}

void StaleMarks::lift()
{
    for (const Saved& s : saved_) {
        if (!s.widget) {
            continue;
        }
        s.widget->setPalette(s.palette);
        JoinRepaint(*s.widget);
        // What a control said of itself meanwhile is newer than what was kept.
        if (s.widget->toolTip() == s.markedToolTip) {
            s.widget->setToolTip(s.toolTip);
        }
        if (s.widget->accessibleDescription() == s.markedDescription) {
            s.widget->setAccessibleDescription(s.description);
        }
    }
    saved_.clear();
    note_.clear();
}
