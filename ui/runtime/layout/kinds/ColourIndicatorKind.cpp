#include "ColourIndicatorKind.h"

#include "ObjectReader.h"
#include "RepeatedColour.h"

void ColourIndicatorKind::read(ObjectReader& r)
{
    colour = r.has(QStringLiteral("colour")) ? r.colour(QStringLiteral("colour")) : 0;
    const QJsonArray list =
        r.has(QStringLiteral("states")) ? r.array(QStringLiteral("states")) : QJsonArray();
    for (qsizetype i = 0; i < list.size(); ++i) {
        ObjectReader sr = ReaderAt(list[i], LayoutPlace(r.where(), "state", i + 1));
        State state;
        state.colour = sr.colour(QStringLiteral("colour"));
        state.glyph = sr.string(QStringLiteral("glyph"), QString());
        state.text = sr.string(QStringLiteral("text"), QString());
        state.description = sr.string(QStringLiteral("description"), QString());
        state.staleNote = sr.string(QStringLiteral("staleNote"), QString());
        sr.rejectUnknownKeys();
        states.push_back(state);
    }
    stale.read(r);
    std::vector<int> colours;
    for (const State& s : states) {
        colours.push_back(s.colour);
    }
    if (const auto repeat = FirstRepeatedColour(colours)) {
        r.fail(QStringLiteral("state %1 repeats the colour of an earlier state").arg(*repeat + 1));
    }
}
