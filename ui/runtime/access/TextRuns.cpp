#include "TextRuns.h"

#include <algorithm>
#include <vector>

#include <QTextBoundaryFinder>

namespace {

enum class Unit { Character, Word, Sentence, Line };

Unit UnitOf(quint32 boundary)
{
    switch (boundary) {
    case 1:
    case 2:
        return Unit::Word;
    case 3:
    case 4:
        return Unit::Sentence;
    case 5:
    case 6:
        return Unit::Line;
    default:
        return Unit::Character;
    }
}

// Where each run of the unit starts, in order from 0, and whether the text's
// end is itself a boundary of the unit (a word ending at the end, as in "kHz",
// but not a gap, as in " %"): Qt then counts the end as the start of a run of
// its own, so the run before the end is the last one, not the one before it.
struct Runs
{
    std::vector<int> starts{0};
    bool endIsBoundary = false;
};

Runs RunsOf(const QString& text, Unit unit)
{
    Runs runs;
    const int size = static_cast<int>(text.size());
    if (unit == Unit::Line) {
        for (int i = 1; i < size; ++i) {
            if (text[i - 1] == u'\n') {
                runs.starts.push_back(i);
            }
        }
        runs.endIsBoundary = text.endsWith(u'\n');
        return runs;
    }
    const auto type = unit == Unit::Word       ? QTextBoundaryFinder::Word
                      : unit == Unit::Sentence ? QTextBoundaryFinder::Sentence
                                               : QTextBoundaryFinder::Grapheme;
    QTextBoundaryFinder finder(type, text);
    const auto item = QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem;
    // Each step moves forward, and the walk stops at the end: at most size steps.
    for (qsizetype at = finder.toNextBoundary(); at > runs.starts.back() && at <= size;
         at = finder.toNextBoundary()) {
        if (unit != Unit::Character && !(finder.boundaryReasons() & item)) {
            continue;
        }
        if (at == size) {
            runs.endIsBoundary = true;
            break;
        }
        runs.starts.push_back(static_cast<int>(at));
    }
    return runs;
}

} // namespace

TextSpan TextRun(const QString& text, int offset, quint32 boundary, TextSide side)
{
    const int size = static_cast<int>(text.size());
    if (size == 0) {
        return {};
    }
    offset = std::clamp(offset, 0, size);
    const Unit unit = UnitOf(boundary);
    const Runs runs = RunsOf(text, unit);
    const std::vector<int>& starts = runs.starts;
    const auto run = [&](std::size_t i) {
        return TextSpan{starts[i], i + 1 < starts.size() ? starts[i + 1] : size};
    };
    // The run holding the offset; at the end, the last run.
    const std::size_t at =
        static_cast<std::size_t>(std::upper_bound(starts.begin(), starts.end(), offset) -
                                 starts.begin()) -
        1;
    const bool atEnd = offset == size;
    switch (side) {
    case TextSide::At:
        // No character lies at the end, and after a closing line break an empty line does.
        if (atEnd && (unit == Unit::Character || (unit == Unit::Line && runs.endIsBoundary))) {
            return {size, size};
        }
        return run(at);
    case TextSide::Before:
        if (atEnd && runs.endIsBoundary) {
            return run(starts.size() - 1);
        }
        return at == 0 ? TextSpan{0, 0} : run(at - 1);
    case TextSide::After:
        return atEnd || at + 1 >= starts.size() ? TextSpan{size, size} : run(at + 1);
    }
    return {};
}
