#pragma once

#include <functional>
#include <map>
#include <optional>

#include <QList>
#include <QString>

#include "ReadoutText.h"

class QLineEdit;
class QWidget;

// What a panel needs of every control, whatever widget shows it. Controls are
// widgets owned by their panel's window; the panel keeps them by identifier.
class Control
{
  public:
    using EventSink = std::function<void(int event)>;

    virtual ~Control() = default;

    virtual QWidget* widget() = 0;

    // The control's value as a double; false when the control holds none.
    virtual bool value(double& out) const
    {
        (void)out;
        return false;
    }
    virtual bool setValue(double v)
    {
        (void)v;
        return false;
    }

    // Sets a value in its base unit as an edit its user could have made; false for
    // a control that takes no such edit, or a value it refuses.
    virtual bool applyValue(double v)
    {
        (void)v;
        return false;
    }

    // Takes the control out of use, with why, or back into use for an empty why.
    // Its widget is disabled, and says why in its tooltip and description.
    virtual void setUnused(const QString& why);

    // Makes a control that shows values show that it has none, with why; its next
    // value undoes it. False for a control that shows no values.
    virtual bool setNoValue(const QString& why)
    {
        (void)why;
        return false;
    }

    // Attributes the control understands beyond those every control has
    // (visibility); false when it does not know the attribute.
    virtual bool setAttribute(int attribute, int value)
    {
        (void)attribute;
        (void)value;
        return false;
    }
    virtual bool attribute(int attribute, int& value) const
    {
        (void)attribute;
        (void)value;
        return false;
    }

    // The value a read-out's shown value was split from, in its base unit, which a
    // copy of its panel gives beside what is shown; false for a control that shows
    // no such value.
    virtual bool setExactValue(double v)
    {
        (void)v;
        return false;
    }

    // Part `part` of a caption's text, "name = value unit"; false for a control that
    // has no such text.
    virtual bool setCaptionValue(int part, const QString& name, double value, const QString& unit)
    {
        (void)part;
        (void)name;
        (void)value;
        (void)unit;
        return false;
    }

    // A field its panel sizes to show the widest of texts whole, and whether
    // the field's column takes a share of the panel's spare width; none for a
    // control its own widget sizes.
    struct SizedField
    {
        QLineEdit* field;
        QList<QString> texts;
        bool stretches;
        bool mayBeRefused = false; // an input, which shows a sign beside refused text
    };
    virtual std::optional<SizedField> sizedField() { return std::nullopt; }

    // What the control adds to a copy of its whole panel, as one row named by its
    // label; none when it adds nothing.
    virtual std::optional<ReadoutText> copiedValue() const { return std::nullopt; }
    // The rows a control adds under names of its own (each part of a caption's text).
    virtual QList<std::pair<QString, ReadoutText>> copiedRows() const { return {}; }

    // Where the control's events go: its callback, and each further callback
    // its kind binds, under that callback's key in the layout ("spanCallback").
    void setEventSink(EventSink sink) { sink_ = std::move(sink); }
    void setEventSink(const QString& key, EventSink sink) { further_[key] = std::move(sink); }

  protected:
    // Whether a callback takes what the control reports under the key.
    bool reportsUnder(const QString& key) const
    {
        const auto it = further_.find(key);
        return it != further_.end() && it->second;
    }
    void report(int event) const
    {
        if (sink_) {
            sink_(event);
        }
    }
    void report(const QString& key, int event) const
    {
        const auto it = further_.find(key);
        if (it != further_.end() && it->second) {
            it->second(event);
        }
    }
    // What inner, made later in this control's place, reports goes where this
    // control's events go.
    void relayEventsOf(Control& inner) const
    {
        inner.setEventSink([this](int event) { report(event); });
        for (const auto& entry : further_) {
            inner.setEventSink(entry.first,
                               [this, key = entry.first](int event) { report(key, event); });
        }
    }

  private:
    EventSink sink_;
    std::map<QString, EventSink> further_; // by key; none for most controls
};
