#include "LayoutNeeds.h"

#include <QStringList>

#include "ObjectReader.h"

namespace {

QString ControlPlace(const PanelDesc& panel, std::size_t index)
{
    return QStringLiteral("panel %1, control %2 (id %3)")
        .arg(panel.resource)
        .arg(index + 1)
        .arg(panel.controls[index].id);
}

const LayoutNeeds::Use* FindUse(const LayoutNeeds& needs, const QString& callback)
{
    for (const auto& use : needs.uses) {
        if (use.callback == callback) {
            return &use;
        }
    }
    return nullptr;
}

void CheckPanel(const PanelDesc& panel, const LayoutNeeds& needs)
{
    const QString here = QStringLiteral("panel %1").arg(panel.resource);
    auto find = [&panel](int id) -> std::optional<std::size_t> {
        for (std::size_t i = 0; i < panel.controls.size(); ++i) {
            if (panel.controls[i].id == id) {
                return i;
            }
        }
        return std::nullopt;
    };
    // Before the needed controls' kinds, so that a needed control made another
    // kind while keeping its callback is reported with that callback.
    for (std::size_t i = 0; i < panel.controls.size(); ++i) {
        const ControlDesc& c = panel.controls[i];
        c.forEachBound([&](QLatin1StringView, const QString& callback) {
            const LayoutNeeds::Use* use = FindUse(needs, callback);
            if (use && !(use->kinds & KindBit(c.fields))) {
                throw Fault{ControlPlace(panel, i),
                            QStringLiteral("callback %1 cannot be bound to kind %2, which does not "
                                           "raise its events; it takes kind %3")
                                .arg(Quoted(callback), KindNames(KindBit(c.fields)),
                                     KindNames(use->kinds))};
            }
        });
    }
    for (const ControlNeed& need : needs.controls) {
        if (need.panel != panel.resource) {
            continue;
        }
        const auto index = find(need.control);
        if (!index) {
            throw Fault{here,
                        QStringLiteral("has no control %1 of kind %2, which the program needs")
                            .arg(need.control)
                            .arg(KindNames(need.kind))};
        }
        const ControlDesc& c = panel.controls[*index];
        if (KindBit(c.fields) != need.kind) {
            throw Fault{ControlPlace(panel, *index),
                        QStringLiteral("is of kind %1; the program needs kind %2 here")
                            .arg(KindNames(KindBit(c.fields)), KindNames(need.kind))};
        }
        if (need.visible && c.hidden) {
            throw Fault{ControlPlace(panel, *index),
                        QStringLiteral("is hidden; the program needs it shown from the start")};
        }
    }
    if (!panel.closeCallback.isEmpty()) {
        const LayoutNeeds::Use* use = FindUse(needs, panel.closeCallback);
        if (use && !use->onPanelClose) {
            throw Fault{here, QStringLiteral("callback %1 cannot be the \"closeCallback\"")
                                  .arg(Quoted(panel.closeCallback))};
        }
    }
    for (const auto& command : needs.commands) {
        if (command.panel != panel.resource) {
            continue;
        }
        bool found = false;
        for (const ControlDesc& c : panel.controls) {
            found =
                found || (c.as<CommandButtonKind>() && !c.hidden && c.callback == command.callback);
        }
        if (!found) {
            throw Fault{here, QStringLiteral("has no shown command bound to %1, which the "
                                             "program needs to be usable")
                                  .arg(Quoted(command.callback))};
        }
    }
    for (const auto& binding : needs.bindings) {
        if (binding.panel != panel.resource) {
            continue;
        }
        const QString wanted = Quoted(binding.callback);
        if (!binding.control) {
            if (panel.closeCallback != binding.callback) {
                const QString has = panel.closeCallback.isEmpty()
                                        ? QStringLiteral("has no \"closeCallback\"")
                                        : QStringLiteral("has \"closeCallback\" %1")
                                              .arg(Quoted(panel.closeCallback));
                throw Fault{here, QStringLiteral("%1; the program needs %2 called when its window "
                                                 "is closed")
                                      .arg(has, wanted)};
            }
            continue;
        }
        const auto index = find(*binding.control);
        if (!index) {
            throw Fault{here,
                        QStringLiteral("has no control %1, which the program needs bound to %2")
                            .arg(*binding.control)
                            .arg(wanted)};
        }
        QString bound;
        panel.controls[*index].forEachBound([&](QLatin1StringView key, const QString& callback) {
            bound = key == binding.key ? callback : bound;
        });
        if (bound != binding.callback) {
            // A control's own callback is "callback"; a kind's other ones are named by their key.
            const bool own = binding.key == QLatin1StringView(ControlDesc::kCallbackKey);
            const QString key = own ? binding.key : Quoted(binding.key);
            const QString has = bound.isEmpty()
                                    ? QStringLiteral("has no %1").arg(key)
                                    : QStringLiteral("has %1 %2").arg(key, Quoted(bound));
            throw Fault{ControlPlace(panel, *index),
                        QStringLiteral("%1; the program needs %2 here").arg(has, wanted)};
        }
    }
}

} // namespace

LayoutNeeds LayoutNeeds::From(const PanelNeeds& needs)
{
    LayoutNeeds out;
    out.controls.assign(needs.controls.begin(), needs.controls.end());
    for (const auto& c : needs.commands) {
        out.commands.push_back({c.panel, QString::fromUtf8(c.callback)});
    }
    for (const auto& u : needs.callbacks) {
        out.uses.push_back({QString::fromUtf8(u.callback), u.kinds, u.onPanelClose});
    }
    for (const auto& b : needs.bindings) {
        out.bindings.push_back(
            {b.panel, b.control, QString::fromUtf8(b.callback), QString::fromUtf8(b.key)});
    }
    return out;
}

unsigned KindBit(const KindFields& fields)
{
    return std::visit([]<class Kind>(const Kind&) { return Kind::bit; }, fields);
}

QString KindNames(unsigned bits)
{
    QStringList names;
    ControlKinds::forEach([&]<class Kind>(std::type_identity<Kind>) {
        if (bits & Kind::bit) {
            names << u'"' + QString::fromUtf8(Kind::name) + u'"';
        }
    });
    return names.isEmpty() ? QStringLiteral("unknown") : names.join(QStringLiteral(" or "));
}

void CheckLayoutNeeds(const LayoutDesc& layout, const LayoutNeeds& needs)
{
    for (const PanelDesc& panel : layout.panels) {
        CheckPanel(panel, needs);
    }
}
