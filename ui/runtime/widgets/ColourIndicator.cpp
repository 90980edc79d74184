#include "ColourIndicator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

#include "Events.h"
#include "LayoutDescription.h"
#include "StaleMarks.h"

class ColourIndicator::Lamp : public QWidget
{
  public:
    explicit Lamp(QWidget* parent) : QWidget(parent)
    {
        const int side = fontMetrics().height() + 4;
        setFixedSize(side, side);
    }

    void set(QColor colour, QString glyph)
    {
        colour_ = colour;
        glyph_ = std::move(glyph);
        update();
    }

  protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
        p.setPen(QPen(palette().color(QPalette::WindowText), 1));
        p.setBrush(colour_);
        p.drawEllipse(r);
        // Dark glyph on the light lamp colours, light on the dark ones.
        p.setPen(colour_.lightness() > 110 ? Qt::black : Qt::white);
        QFont bold = font();
        bold.setBold(true);
        p.setFont(bold);
        p.drawText(r, Qt::AlignCenter, glyph_);
    }

  private:
    QColor colour_;
    QString glyph_;
};

ColourIndicator::ColourIndicator(const ColourIndicatorKind& kind, QWidget* parent)
    : QWidget(parent), states_(kind.states), colour_(kind.colour)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    lamp_ = new Lamp(this);
    text_ = new QLabel(this);
    row->addWidget(lamp_);
    row->addWidget(text_, 1);
    apply();
}

ColourIndicator::~ColourIndicator() = default;

void ColourIndicator::markWhenStale(std::unique_ptr<StaleMarks> marks)
{
    stale_ = std::move(marks);
    apply();
}

bool ColourIndicator::setAttribute(int attribute, int value)
{
    if (attribute != kAttrIndicatorColour) {
        return false;
    }
    colour_ = value & 0xFFFFFF;
    apply();
    if (set_) {
        set_();
    }
    return true;
}

QString ColourIndicator::stateText() const
{
    return text_->text();
}

bool ColourIndicator::attribute(int attribute, int& value) const
{
    if (attribute != kAttrIndicatorColour) {
        return false;
    }
    value = colour_;
    return true;
}

void ColourIndicator::apply()
{
    const ColourIndicatorKind::State* state = nullptr;
    for (const auto& s : states_) {
        if (s.colour == colour_) {
            state = &s;
        }
    }
    lamp_->set(QColor::fromRgb(static_cast<QRgb>(colour_)), state ? state->glyph : QString());
    text_->setText(state ? state->text : QString());
    setAccessibleDescription(state ? state->description : QString());
    if (stale_) {
        if (state && !state->staleNote.isEmpty()) {
            stale_->mark(state->staleNote);
        } else {
            stale_->lift();
        }
    }
}

Control* ColourIndicatorKind::makeWidget(const ControlDesc&, QWidget* parent) const
{
    return new ColourIndicator(*this, parent);
}

void ColourIndicatorKind::wire(const ControlDesc& self,
                               const std::map<int, Control*>& controls) const
{
    if (!stale.ids.empty()) {
        static_cast<ColourIndicator*>(controls.at(self.id))
            ->markWhenStale(MarksFor(stale.ids, controls));
    }
}
