#include "StaleMarks.h"

#include <algorithm>

#include <QPalette>
#include <QStringList>
#include <QWidget>

#include "Contrast.h"
#include "Control.h"
#include "RepaintJoin.h"

namespace {

// A palette that changes the widget's look repaints it with the others
// changed in this pass.
void SetPaletteJoined(QWidget& widget, const QPalette& palette)
{
    const bool repainted = widget.palette() != palette;
    widget.setPalette(palette);
    if (repainted) {
        JoinRepaint(widget);
    }
}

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

// The marks that lie on one control, and what it showed and said of itself before
// the first; a child of the control, so that it goes with it.
class MarkedControl : public QObject
{
  public:
    explicit MarkedControl(QWidget& widget)
        : QObject(&widget), widget_(widget), palette_(widget.palette()), toolTip_(widget.toolTip()),
          description_(widget.accessibleDescription())
    {
    }

    static MarkedControl* Of(const QWidget& widget)
    {
        for (QObject* child : widget.children()) {
            if (auto* marked = dynamic_cast<MarkedControl*>(child)) {
                return marked;
            }
        }
        return nullptr;
    }

    void add(const StaleMarks* owner, const QString& note)
    {
        notes_.erase(std::remove_if(notes_.begin(), notes_.end(),
                                    [owner](const auto& n) { return n.first == owner; }),
                     notes_.end());
        notes_.emplace_back(owner, note);
        show();
    }

    // Deletes this once no mark is left.
    void remove(const StaleMarks* owner)
    {
        notes_.erase(std::remove_if(notes_.begin(), notes_.end(),
                                    [owner](const auto& n) { return n.first == owner; }),
                     notes_.end());
        if (!notes_.empty()) {
            show();
            return;
        }
        SetPaletteJoined(widget_, palette_);
        // What a control said of itself meanwhile, past SetExplanation, is newer than
        // what was kept.
        if (widget_.toolTip() == markedToolTip_) {
            widget_.setToolTip(toolTip_);
        }
        if (widget_.accessibleDescription() == markedDescription_) {
            widget_.setAccessibleDescription(description_);
        }
        delete this;
    }

    void explain(const QString& explanation)
    {
        toolTip_ = description_ = explanation;
        show();
    }

  private:
    void show()
    {
        QStringList notes;
        for (const auto& [owner, note] : notes_) {
            if (!notes.contains(note)) {
                notes << note;
            }
        }
        // Both the text of fields and that of labels, in an active window and an
        // inactive one; disabled text keeps its own look.
        QPalette dim = palette_;
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            dim.setColor(
                group, QPalette::Text,
                DimmedOn(dim.color(group, QPalette::Text), dim.color(group, QPalette::Base)));
            dim.setColor(group, QPalette::WindowText,
                         DimmedOn(dim.color(group, QPalette::WindowText),
                                  dim.color(group, QPalette::Window)));
        }
        SetPaletteJoined(widget_, dim);
        markedToolTip_ = WithNote(notes.join(u'\n'), toolTip_, u'\n');
        markedDescription_ = WithNote(notes.join(u' '), description_, u' ');
        widget_.setToolTip(markedToolTip_);
        widget_.setAccessibleDescription(markedDescription_);
    }

    QWidget& widget_;
    QPalette palette_;
    QString toolTip_, description_; // the control's own
    QString markedToolTip_, markedDescription_;
    std::vector<std::pair<const StaleMarks*, QString>> notes_;
};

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

StaleMarks::~StaleMarks()
{
    lift();
}

void StaleMarks::mark(const QString& note)
{
    if (note.isEmpty()) {
        lift();
        return;
    }
    if (note == note_) {
        return;
    }
    note_ = note;
    for (QWidget* w : widgets_) {
        if (!w) {
            continue;
        }
        MarkedControl* marked = MarkedControl::Of(*w);
        (marked ? marked : new MarkedControl(*w))->add(this, note);
    }
}

void StaleMarks::lift()
{
    if (note_.isEmpty()) {
        return;
    }
    note_.clear();
    for (QWidget* w : widgets_) {
        if (MarkedControl* marked = w ? MarkedControl::Of(*w) : nullptr) {
            marked->remove(this);
        }
    }
}

std::unique_ptr<StaleMarks> MarksFor(const std::vector<int>& ids,
                                     const std::map<int, Control*>& controls)
{
    std::vector<QPointer<QWidget>> widgets;
    for (const int id : ids) {
        widgets.emplace_back(controls.at(id)->widget());
    }
    return std::make_unique<StaleMarks>(std::move(widgets));
}

void SetExplanation(QWidget& widget, const QString& explanation)
{
    if (MarkedControl* marked = MarkedControl::Of(widget)) {
        marked->explain(explanation);
        return;
    }
    widget.setToolTip(explanation);
    widget.setAccessibleDescription(explanation);
}
