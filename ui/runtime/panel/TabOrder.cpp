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

} // namespace

void OrderTabStops(const PanelDesc& desc, const std::map<int, Control*>& controls)
{
    std::vector<std::tuple<TabGroup, int, int, QWidget*>> stops;
    for (const auto& c : desc.controls) {
        QWidget* w = controls.at(c.id)->widget();
        if (w->focusPolicy() & Qt::TabFocus) {
            stops.emplace_back(Group(c), c.row, c.column, w);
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
