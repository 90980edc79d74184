#pragma once

#include <vector>

#include <QString>

#include "KindBase.h"

// The controls of its panel that a control marks as out of date while it is in some
// state ("staleControls"): the lamp's results while the inputs have changed, a
// tolerance's results while its text is refused.
struct StaleControls
{
    std::vector<int> ids;

    void read(ObjectReader& r);
    // Each names another control of the panel.
    template <class Panel> void check(const ControlDesc& self, const Panel& panel) const
    {
        for (const int id : ids) {
            const auto* named = panel.control(id);
            if (!named || named == &self) {
                RefuseLink(panel, self,
                           QStringLiteral("\"staleControls\" names control %1, which is not "
                                          "another control of the panel")
                               .arg(id));
            }
        }
    }
};
