#include "ColourIndicatorKind.h"

#include "ObjectReader.h"

void ColourIndicatorKind::read(ObjectReader& r)
{
    colour = r.has(QStringLiteral("colour")) ? r.colour(QStringLiteral("colour")) : 0;
    const QJsonArray list =
        r.has(QStringLiteral("states")) ? r.array(QStringLiteral("states")) : QJsonArray();
    for (qsizetype i = 0; i < list.size(); ++i) {
        ObjectReader sr = ReaderAt(list[i], r.where() + QStringLiteral(", state %1").arg(i + 1));
        State state;
        state.colour = sr.colour(QStringLiteral("colour"));
        state.glyph = sr.string(QStringLiteral("glyph"), QString());
        state.text = sr.string(QStringLiteral("text"), QString());
        state.description = sr.string(QStringLiteral("description"), QString());
        sr.rejectUnknownKeys();
        states.push_back(state);
    }
}
