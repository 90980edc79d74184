#include "TabOrder.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include <QWidget>

#include "Control.h"

namespace {

TabGroup Group(const ControlDesc& c)
{
    return std::visit([](const auto& kind) { return kind.tabGroup; }, c.fields);
}

// The shown headings' places, top to bottom and left to right.
std::vector<std::pair<int, int>> Headings(const PanelDesc& desc)
{
    std::vector<std::pair<int, int>> headings;
    for (const auto& c : desc.controls) {
        const TextKind* text = c.as<TextKind>();
        if (text && text->heading && !c.hidden) {
            headings.emplace_back(c.row, c.column);
        }
    }
    std::sort(headings.begin(), headings.end());
    return headings;
}

// The number of the heading a control comes under, -1 for none: of the headings
// above it or on its row and at or left of its column, the last in reading order,
// which is the rightmost of the lowest row.
int HeadingOf(const std::vector<std::pair<int, int>>& headings, const ControlDesc& c)
{
    int under = -1;
    for (std::size_t i = 0; i < headings.size(); ++i) {
        if (headings[i].first <= c.row && headings[i].second <= c.column) {
            under = static_cast<int>(i);
        }
    }
    return under;
}

} // namespace

void OrderTabStops(const PanelDesc& desc, const std::map<int, Control*>& controls)
{
    const auto headings = desc.tabByHeadings ? Headings(desc) : std::vector<std::pair<int, int>>();
    std::vector<std::tuple<int, int, int, QWidget*>> stops;
    for (const auto& c : desc.controls) {
        QWidget* w = controls.at(c.id)->widget();
        if (w->focusPolicy() & Qt::TabFocus) {
            const int group =
                desc.tabByHeadings ? HeadingOf(headings, c) : static_cast<int>(Group(c));
            stops.emplace_back(group, c.row, c.column, w);
        }
    }
    std::stable_sort(stops.begin(), stops.end(), [](const auto& a, const auto& b) {
        return std::tie(std::get<0>(a), std::get<1>(a), std::get<2>(a)) <
               std::tie(std::get<0>(b), std::get<1>(b), std::get<2>(b));
    });
    for (std::size_t i = 1; i < stops.size(); ++i) {
        QWidget::setTabOrder(std::get<3>(stops[i - 1]), std::get<3>(stops[i]));
    }
}
