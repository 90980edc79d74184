#include "GraphKind.h"

#include <limits>

#include "ObjectReader.h"

namespace {

QString ReadKey(ObjectReader& r, const QString& key)
{
    const QString letter = r.string(key, QString());
    if (!letter.isEmpty() && !IsGraphKey(letter)) {
        r.fail(QStringLiteral("%1 must be one letter or digit").arg(Quoted(key)));
    }
    return letter;
}

std::vector<int> ReadIds(ObjectReader& r, const QString& key)
{
    std::vector<int> ids;
    const QJsonArray array = r.has(key) ? r.array(key) : QJsonArray();
    for (qsizetype i = 0; i < array.size(); ++i) {
        if (!array[i].isDouble() || array[i].toDouble() != array[i].toInt()) {
            r.fail(
                QStringLiteral("entry %1 of %2 must be a control id").arg(i + 1).arg(Quoted(key)));
        }
        ids.push_back(array[i].toInt());
    }
    return ids;
}

} // namespace

bool IsGraphKey(const QString& letter)
{
    return letter.size() == 1 && letter[0].isLetterOrNumber() && letter[0].unicode() < 0x80;
}

QStringList GraphKind::ownKeys() const
{
    QStringList letters;
    for (const QString& key : {snapKey, bandsKey, frameKey}) {
        if (!key.isEmpty()) {
            letters << key.toUpper();
        }
    }
    return letters;
}

void GraphKind::read(ObjectReader& r)
{
    xTitle = r.string(QStringLiteral("xTitle"), QString());
    yTitle = r.string(QStringLiteral("yTitle"), QString());
    xUnit = r.string(QStringLiteral("xUnit"), QString());
    yUnit = r.string(QStringLiteral("yUnit"), QString());
    xColumn = r.string(QStringLiteral("xColumn"), QString());
    yMargin = r.number(QStringLiteral("yMargin"), yMargin);
    if (!(yMargin >= 1.0 && yMargin <= 1e3)) {
        r.fail(QStringLiteral("\"yMargin\" must be a factor from 1 to 1000"));
    }
    snapKey = ReadKey(r, QStringLiteral("snapKey"));
    bandsKey = ReadKey(r, QStringLiteral("bandsKey"));
    frameKey = ReadKey(r, QStringLiteral("frameKey"));
    traceReadoutsKey = ReadKey(r, QStringLiteral("traceReadoutsKey"));
    traceReadoutsKey2 = ReadKey(r, QStringLiteral("traceReadoutsKey2"));
    QStringList letters = ownKeys();
    // The trace read-outs follow a trace's key, which no key of the graph's own may be.
    for (const QString& key : {traceReadoutsKey, traceReadoutsKey2}) {
        if (!key.isEmpty()) {
            letters << key.toUpper();
        }
    }
    for (qsizetype i = 0; i < letters.size(); ++i) {
        if (letters.indexOf(letters[i], i + 1) > 0) {
            r.fail(QStringLiteral("the graph's keys must differ: %1 is used twice")
                       .arg(Quoted(letters[i])));
        }
    }
    snapMarker = r.integer(QStringLiteral("snapMarker"), 0, 0, std::numeric_limits<int>::max());
    snapMarkerName = r.string(QStringLiteral("snapMarkerName"), QString());
    spanCallback = r.string(QStringLiteral("spanCallback"), QString());
    frameBand = r.integer(QStringLiteral("frameBand"), 0, 0, std::numeric_limits<int>::max());
    cursorReadouts = ReadIds(r, QStringLiteral("cursorReadouts"));
    traceReadouts = ReadIds(r, QStringLiteral("traceReadouts"));
    if (traceReadouts.empty() != traceReadoutsKey.isEmpty()) {
        r.fail(QStringLiteral("\"traceReadouts\" and \"traceReadoutsKey\" go together"));
    }
    traceReadouts2 = ReadIds(r, QStringLiteral("traceReadouts2"));
    if (traceReadouts2.empty() != traceReadoutsKey2.isEmpty()) {
        r.fail(QStringLiteral("\"traceReadouts2\" and \"traceReadoutsKey2\" go together"));
    }
    sideTitle = r.string(QStringLiteral("sideTitle"), QString());
    sideUnit = r.string(QStringLiteral("sideUnit"), QString());
    sideLow = r.number(QStringLiteral("sideLow"), 0);
    sideHigh = r.number(QStringLiteral("sideHigh"), 0);
    sideStep = r.number(QStringLiteral("sideStep"), 0);
    // At most a hundred labels, so that a step too fine for the span is refused
    // rather than drawn as a smear.
    if (sideStep != 0 &&
        !(sideStep > 0 && sideLow < sideHigh && (sideHigh - sideLow) / sideStep <= 100)) {
        r.fail(QStringLiteral("\"sideStep\" must be a positive step that divides the span "
                              "from \"sideLow\" to \"sideHigh\" into at most 100"));
    }
}
