#include "CallChecks.h"

#include <cmath>
#include <limits>

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QAccessibleValueInterface>

#include "NumberInput.h"

namespace {

// Whether a value a client sent is a number D-Bus has a type for, and not a
// text, a truth or a structure that Qt would convert to one.
bool IsNumber(const QVariant& value, bool fractionsToo)
{
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UChar:
        return true;
    case QMetaType::Double:
        return fractionsToo;
    default:
        return false;
    }
}

qint64 IntArg(const QList<QVariant>& args, qsizetype i)
{
    return args.value(i).toLongLong();
}

class Checker
{
  public:
    Checker(QAccessibleInterface* object, QList<QVariant> args)
        : object_(object), args_(std::move(args))
    {
    }

    std::optional<QString> text(QStringView member) const
    {
        QAccessibleTextInterface* text = object_->textInterface();
        const qint64 count = text->characterCount();
        static const QStringList oneOffset = {
            QStringLiteral("GetTextBeforeOffset"), QStringLiteral("GetTextAtOffset"),
            QStringLiteral("GetTextAfterOffset"),  QStringLiteral("GetCharacterAtOffset"),
            QStringLiteral("GetAttributeValue"),   QStringLiteral("GetAttributes"),
            QStringLiteral("GetAttributeRun"),     QStringLiteral("GetCharacterExtents"),
            QStringLiteral("SetCaretOffset")};
        static const QStringList range = {QStringLiteral("GetText"),
                                          QStringLiteral("GetRangeExtents"),
                                          QStringLiteral("AddSelection")};
        if (oneOffset.contains(member)) {
            return offset(0, count);
        }
        if (range.contains(member)) {
            return span(0, count, true);
        }
        if (member == u"SetSelection") {
            if (auto refused = selectionIndex(0, text->selectionCount() + 1)) {
                return refused;
            }
            return span(1, count, false);
        }
        if (member == u"GetSelection" || member == u"RemoveSelection") {
            return selectionIndex(0, text->selectionCount());
        }
        if (member == u"GetBoundedRanges") {
            if (IntArg(args_, 2) < 0 || IntArg(args_, 3) < 0) {
                return QStringLiteral("a box cannot have a negative width or height");
            }
            if (IntArg(args_, 5) > 3 || IntArg(args_, 6) > 3) {
                return QStringLiteral("the clip types are 0 to 3");
            }
        }
        return std::nullopt;
    }

    std::optional<QString> editableText(QStringView member) const
    {
        const qint64 count = object_->textInterface()->characterCount();
        if (member == u"SetTextContents") {
            return length(args_.value(0).toString().size());
        }
        if (member == u"InsertText") {
            if (auto refused = offset(0, count)) {
                return refused;
            }
            const qint64 taken = IntArg(args_, 2);
            if (taken < 0) {
                return QStringLiteral("the length must be 0 or more");
            }
            return length(count + std::min<qint64>(taken, args_.value(1).toString().size()));
        }
        if (member == u"CopyText" || member == u"CutText" || member == u"DeleteText") {
            return span(0, count, false);
        }
        if (member == u"PasteText") {
            return offset(0, count);
        }
        return std::nullopt;
    }

    std::optional<QString> action(QStringView member) const
    {
        if (member == u"GetActions") {
            return std::nullopt;
        }
        const qint64 count = ActionCount(object_);
        const qint64 i = IntArg(args_, 0);
        if (i < 0 || i >= count) {
            return QStringLiteral("no action %1: the object has %2").arg(i).arg(count);
        }
        return std::nullopt;
    }

    std::optional<QString> value(const QVariant& given) const
    {
        QAccessibleValueInterface* v = object_->valueInterface();
        bool ok = false;
        const double d = given.toDouble(&ok);
        const double low = v->minimumValue().toDouble();
        const double high = v->maximumValue().toDouble();
        // A text or a truth would be read as a number, too.
        if (!IsNumber(given, true) || !ok || !std::isfinite(d) || d < low || d > high) {
            return QStringLiteral("the value must be a finite number from %1 to %2")
                .arg(low)
                .arg(high);
        }
        return std::nullopt;
    }

  private:
    std::optional<QString> offset(qsizetype i, qint64 count) const
    {
        const qint64 at = IntArg(args_, i);
        if (at < 0 || at > count) {
            return QStringLiteral("offset %1 lies outside the text, which has %2 characters")
                .arg(at)
                .arg(count);
        }
        return std::nullopt;
    }

    // A start and an end within the text; AT-SPI lets -1 stand for the end where asked.
    std::optional<QString> span(qsizetype i, qint64 count, bool endMayBeMinusOne) const
    {
        const qint64 start = IntArg(args_, i);
        const qint64 end = IntArg(args_, i + 1);
        const bool toEnd = endMayBeMinusOne && end == -1;
        if (start < 0 || start > count || (!toEnd && (end < start || end > count))) {
            return QStringLiteral("range %1 to %2 lies outside the text, which has %3 characters")
                .arg(start)
                .arg(end)
                .arg(count);
        }
        return std::nullopt;
    }

    std::optional<QString> selectionIndex(qsizetype i, qint64 count) const
    {
        const qint64 at = IntArg(args_, i);
        if (at < 0 || at >= std::max<qint64>(count, 1)) {
            return QStringLiteral("no selection %1").arg(at);
        }
        return std::nullopt;
    }

    std::optional<QString> length(qint64 characters) const
    {
        if (characters > kInputTextLimit) {
            return QStringLiteral("the text would have %1 characters, more than the %2 an "
                                  "input holds")
                .arg(characters)
                .arg(kInputTextLimit);
        }
        return std::nullopt;
    }

    QAccessibleInterface* object_;
    QList<QVariant> args_;
};

} // namespace

std::optional<QString> RefusalOfCall(const CallTarget& target, const QDBusMessage& call)
{
    const Checker check(target.object, call.arguments());
    const QString interface = call.interface();
    const QString member = call.member();
    if (interface == u"org.a11y.atspi.Text") {
        return check.text(member);
    }
    if (interface == u"org.a11y.atspi.EditableText") {
        return check.editableText(member);
    }
    if (interface == u"org.a11y.atspi.Action") {
        return check.action(member);
    }
    return std::nullopt;
}

std::optional<QString> RefusalOfSet(const CallTarget& target, QStringView interface,
                                    QStringView property, const QVariant& value)
{
    if (interface == u"org.a11y.atspi.Value" && property == u"CurrentValue") {
        return Checker(target.object, {}).value(value);
    }
    if (interface == u"org.a11y.atspi.Application" && property == u"Id") {
        // An id is a whole number: Qt's bridge would read a text or a fraction as 0.
        const qint64 id = value.toLongLong();
        if (IsNumber(value, false) && id >= std::numeric_limits<int>::min() &&
            id <= std::numeric_limits<int>::max()) {
            return std::nullopt;
        }
        return QStringLiteral("an application's id is a whole number of 32 bits");
    }
    return QStringLiteral("the property cannot be set");
}
