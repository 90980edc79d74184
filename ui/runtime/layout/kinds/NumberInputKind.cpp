#include "NumberInputKind.h"

#include <limits>

#include "ObjectReader.h"

void NumberInputKind::read(ObjectReader& r)
{
    minimum = r.number(QStringLiteral("minimum"), minimum);
    maximum = r.number(QStringLiteral("maximum"), maximum);
    none = r.boolean(QStringLiteral("none"));
    value = r.number(QStringLiteral("value"), none ? std::numeric_limits<double>::infinity() : 0.0);
    belowMaximum = r.boolean(QStringLiteral("belowMaximum"));
    if (minimum > maximum || (belowMaximum && minimum == maximum)) {
        r.fail(QStringLiteral("\"minimum\" is above \"maximum\""));
    }
    const bool startsNone = none && value == std::numeric_limits<double>::infinity();
    if (!startsNone && (value < minimum || value > maximum || (belowMaximum && value == maximum))) {
        r.fail(QStringLiteral("initial value %1 is outside its range %2 to %3%4")
                   .arg(value)
                   .arg(minimum)
                   .arg(belowMaximum ? QStringLiteral("below ") : QString())
                   .arg(maximum));
    }
    unit = r.string(QStringLiteral("unit"), QString());
    unitName = r.string(QStringLiteral("unitName"), QString());
    if (r.has(QStringLiteral("multiplier"))) {
        multiplier = r.integer(QStringLiteral("multiplier"), std::nullopt,
                               std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    }
    const QString rightClick = r.string(QStringLiteral("rightClick"), QStringLiteral("callback"));
    if (rightClick != QLatin1StringView("callback") &&
        rightClick != QLatin1StringView("editMenu")) {
        r.fail(QStringLiteral("\"rightClick\" is %1; it must be \"callback\" or \"editMenu\"")
                   .arg(Quoted(rightClick)));
    }
    editMenu = rightClick == QLatin1StringView("editMenu");
    resistorCode = r.boolean(QStringLiteral("resistorCode"));
    stale.read(r);
    staleNote = r.string(QStringLiteral("staleNote"), QString());
    // Marked without a note, a result would look out of date without saying why.
    if (!stale.ids.empty() && staleNote.isEmpty()) {
        r.fail(QStringLiteral("\"staleControls\" needs a \"staleNote\" saying why they are out "
                              "of date"));
    }
}
