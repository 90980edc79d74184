#pragma once

#include <memory>
#include <optional>

#include <QLineEdit>
#include <QPointer>

#include "Control.h"
#include "NumberInputKind.h"
#include "QuantityText.h"
#include "StaleMarks.h"

class MultiplierSelector;

// The most characters an input holds: some thirty times the longest number anyone
// types, and far below what slows Qt's text layout. Longer text, however it comes,
// is refused whole, never cut to a prefix that would read as another number.
inline constexpr int kInputTextLimit = 1000;

// What the input says of a text refused for its length.
QString TooLongProblem();

// A typed number, with an optional SI prefix and unit after it. Every change of
// its text, however it comes, is an edit and reports a value change; only text
// that reads as a number in range becomes the value. A typed prefix chooses the
// factor in the input's multiplier selector when the edit ends, never before, so
// the "1m" typed on the way to "1meg" chooses nothing. Text it cannot read stays
// as typed, with the reason shown, until it is mended or Escape restores the
// last accepted value.
class NumberInput : public QLineEdit, public Control
{
  public:
    NumberInput(const NumberInputKind& kind, const QString& quantity, QWidget* parent);

    QWidget* widget() override { return this; }
    bool value(double& out) const override;
    bool setValue(double v) override;
    std::optional<SizedField> sizedField() override;
    std::optional<ReadoutText> copiedValue() const override;

    // The selector whose factors are the prefixes this input offers.
    void setMultiplier(MultiplierSelector* selector);

    // Puts a value in its base unit into the field as an edit the user could have
    // typed, "2.2e-6 F": the multiplier that puts the number from 1 to below 1000,
    // where the list allows, and the number rewritten for it. The edit is finished
    // at once and reported; Ctrl+Z in the field then takes back the value and the
    // multiplier both, and Ctrl+Shift+Z or Ctrl+Y puts them in again. False, with
    // nothing changed, for a value the input would refuse.
    bool applyValue(double v) override;

    // Out of use, with why as its tooltip and description, or in use again for an
    // empty why; its multiplier follows it.
    void setUnused(const QString& why) override;

    // The marks of the controls that show what follows from the value, put on with
    // the note while the text is refused.
    void markWhenRefused(std::unique_ptr<StaleMarks> marks, const QString& note);

    bool isTextValid() const { return problem_.isEmpty(); }
    const QString& problem() const { return problem_; }

    // Ends the edit in progress as leaving the field does: a typed prefix
    // chooses its factor and the field shows the number alone.
    void finishEdit();

    // Takes the focus and shows why the text is refused, beside the field.
    void pointOutProblem();

    // Where the character at offset stands in the field, in its own coordinates;
    // null for an offset outside the text.
    QRect characterBox(int offset) const;

    // The unit the number is in: its multiplier's choice, or its own unit.
    QString unitShown() const;

    // Whether the field is writing its own text: what it then says of its value
    // is said in words, not as the text it rewrites.
    bool rewriting() const { return writing_; }

    // The colour refused text is written in on a field of the given colour.
    static QColor RefusedTextColour(const QColor& base);

    // What the field's number stands for, "= 2.2 pF", shown beside it from the
    // end of an edit until the next when the number has an exponent or lies
    // outside 0.001 to 9999; empty otherwise.
    const QString& note() const { return note_; }

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    // Whether the key is an Escape that takes the field back to its value before the edit.
    bool escapeUndoes(const QKeyEvent* event) const;
    // The number as the field shows it: the word for none, where the input may hold none.
    QString shownNumber(double v) const;
    // What an applied value replaced, or what an undo of it took back.
    struct Entry
    {
        double value;
        int multiplierIndex; // -1 without a multiplier
    };
    Entry current() const;
    void restore(const Entry& entry);
    // Takes back the applied value, or puts it in again; false when there is none.
    bool stepApplied(std::optional<Entry>& from, std::optional<Entry>& to);
    void onTextChanged(const QString& text);
    void write(const QString& text);
    void showValue();
    void showProblem(const QString& problem);
    void refuseTooLong();
    // Says the value with its unit, where the field's text alone would not.
    void sayValue();
    void refreshNote();
    void describe();
    static bool HasExponent(const QString& text);

    QuantityInput quantity_;
    QPointer<MultiplierSelector> multiplier_;
    double value_;
    double committed_;               // the value when the current edit began
    std::optional<int> typedPrefix_; // of the text being edited, until the edit ends
    bool writing_ = false;           // the field's own writes are not edits
    QString problem_;
    QAction* warning_ = nullptr; // made when first needed
    bool edited_ = false;        // an edit is in progress: no note is shown
    QString note_;
    int sizedWidth_ = 0; // the field's minimum width while it shows no note
    std::unique_ptr<StaleMarks> stale_;
    QString staleNote_;
    QString unused_; // why the input is out of use; empty while it is in use
    // Before and after the last value applied, while no edit of the user's has
    // come after it.
    std::optional<Entry> undoApplied_, redoApplied_;
};
