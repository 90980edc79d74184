#include "LayoutSchema.h"

#include <algorithm>
#include <limits>
#include <set>

#include "LayoutLimits.h"
#include "ObjectReader.h"

namespace {

// The keys read below, whatever the control's kind; the fuzzer's dictionary is made of them.
constexpr const char* kKeys[] = {
    "panels", "comment",  "resource",  "title", "closeCallback", "copyAll", "controls",
    "id",     "kind",     "label",     "row",   "column",        "rowSpan", "columnSpan",
    "hidden", "callback", "copyFirst", "name",  "tabByHeadings", "help",    "collapses",
};

using FieldsReader = KindFields (*)(ObjectReader& r);

// Whether the name can be the rest of a constant's name in the program's code.
bool IsName(const QString& name)
{
    const auto letter = [](QChar c) {
        return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
    };
    if (name.isEmpty() || name.front() < u'A' || name.front() > u'Z') {
        return false;
    }
    return std::all_of(name.begin(), name.end(),
                       [&](QChar c) { return letter(c) || (c >= u'0' && c <= u'9'); });
}

// The object's "name", empty where it has none.
QString ReadName(ObjectReader& r)
{
    const std::optional<QString> name = r.optionalString(QStringLiteral("name"));
    if (!name) {
        return {};
    }
    if (!IsName(*name)) {
        r.fail(QStringLiteral("\"name\" is %1; a name is a capital letter followed by letters "
                              "and digits (A-Z, a-z, 0-9)")
                   .arg(Quoted(*name)));
    }
    return *name;
}

// Whether a name already stands among those of the earlier objects.
template <class Desc> bool NameTaken(const std::vector<Desc>& earlier, const QString& name)
{
    return !name.isEmpty() && std::any_of(earlier.begin(), earlier.end(),
                                          [&](const Desc& d) { return d.name == name; });
}

// The reader of the kind the control names; an unknown kind is refused before
// anything else of the control is read.
FieldsReader FindKind(ObjectReader& r)
{
    const QString name = r.string(QStringLiteral("kind"), std::nullopt);
    FieldsReader reader = nullptr;
    ControlKinds::forEach([&]<class Kind>(std::type_identity<Kind>) {
        if (!reader && name == QLatin1StringView(Kind::name)) {
            reader = [](ObjectReader& fields) -> KindFields {
                Kind kind;
                kind.read(fields);
                return kind;
            };
        }
    });
    if (!reader) {
        r.fail(QStringLiteral("unknown control kind %1").arg(Quoted(name)));
    }
    return reader;
}

ControlDesc ReadControl(const QJsonValue& value, const LayoutPlace& where,
                        const CallbackKnown& callbackKnown)
{
    ObjectReader r = ReaderAt(value, where);
    ControlDesc c;
    c.id = r.integer(QStringLiteral("id"), std::nullopt, std::numeric_limits<int>::min(),
                     std::numeric_limits<int>::max());
    r.setWhere(where.withId(c.id));
    const FieldsReader readFields = FindKind(r);
    c.name = ReadName(r);
    c.label = r.string(QStringLiteral("label"), std::nullopt);
    c.row = r.integer(QStringLiteral("row"), std::nullopt, 0, kMaxGridLine);
    c.column = r.integer(QStringLiteral("column"), std::nullopt, 0, kMaxGridLine);
    c.rowSpan = r.integer(QStringLiteral("rowSpan"), 1, 1, kMaxGridLine + 1 - c.row);
    c.columnSpan = r.integer(QStringLiteral("columnSpan"), 1, 1, kMaxGridLine + 1 - c.column);
    c.hidden = r.boolean(QStringLiteral("hidden"));
    c.collapses = r.boolean(QStringLiteral("collapses"));
    c.callback = r.string(QStringLiteral("callback"), QString());
    if (!c.callback.isEmpty() && !callbackKnown(c.callback)) {
        r.fail(QStringLiteral("unknown callback %1").arg(Quoted(c.callback)));
    }
    c.fields = readFields(r);
    // The kind's own callbacks, read with its fields.
    c.forEachBound([&](QLatin1StringView key, const QString& name) {
        if (key != QLatin1StringView(ControlDesc::kCallbackKey) && !callbackKnown(name)) {
            r.fail(QStringLiteral("unknown callback %1").arg(Quoted(name)));
        }
    });
    r.rejectUnknownKeys();
    const auto* selector = c.as<MultiplierSelectorKind>();
    const auto* indicator = c.as<ColourIndicatorKind>();
    if ((selector && selector->factors.size() > kMaxListEntries) ||
        (indicator && indicator->states.size() > kMaxListEntries)) {
        r.fail(QStringLiteral("lists more than %1 %2")
                   .arg(kMaxListEntries)
                   .arg(selector ? QStringLiteral("factors") : QStringLiteral("states")));
    }
    return c;
}

// Two shown controls in one grid cell are drawn over each other, and the one
// underneath can be neither read nor clicked.
void CheckNoSharedCells(const PanelDesc& p)
{
    auto overlap = [](const ControlDesc& a, const ControlDesc& b) {
        return a.row < b.row + b.rowSpan && b.row < a.row + a.rowSpan &&
               a.column < b.column + b.columnSpan && b.column < a.column + a.columnSpan;
    };
    for (std::size_t i = 0; i < p.controls.size(); ++i) {
        const ControlDesc& later = p.controls[i];
        for (std::size_t j = 0; j < i && !later.hidden; ++j) {
            const ControlDesc& earlier = p.controls[j];
            if (!earlier.hidden && overlap(earlier, later)) {
                throw Fault{QStringLiteral("panel %1, control %2 (id %3)")
                                .arg(p.resource)
                                .arg(i + 1)
                                .arg(later.id),
                            QStringLiteral("shares grid cells with control %1 (id %2), and both "
                                           "are shown")
                                .arg(j + 1)
                                .arg(earlier.id)};
            }
        }
    }
}

PanelDesc ReadPanel(const QJsonValue& value, const QString& where,
                    const CallbackKnown& callbackKnown)
{
    ObjectReader r = ReaderAt(value, where);
    PanelDesc p;
    p.resource =
        r.integer(QStringLiteral("resource"), std::nullopt, 0, std::numeric_limits<int>::max());
    const QString here = QStringLiteral("panel %1").arg(p.resource);
    const LayoutPlace herePlace(here);
    r.setWhere(here);
    p.name = ReadName(r);
    p.title = r.string(QStringLiteral("title"), std::nullopt);
    p.help = r.string(QStringLiteral("help"), QString());
    p.closeCallback = r.string(QStringLiteral("closeCallback"), QString());
    if (!p.closeCallback.isEmpty() && !callbackKnown(p.closeCallback)) {
        r.fail(QStringLiteral("unknown callback %1").arg(Quoted(p.closeCallback)));
    }
    p.copyAll = r.boolean(QStringLiteral("copyAll"));
    p.tabByHeadings = r.boolean(QStringLiteral("tabByHeadings"));
    p.compact = r.boolean(QStringLiteral("compact"));
    if (r.has(QStringLiteral("copyFirst"))) {
        p.copyFirst = r.integer(QStringLiteral("copyFirst"), std::nullopt, 0,
                                std::numeric_limits<int>::max());
    }
    const QJsonArray controls = r.array(QStringLiteral("controls"));
    r.rejectUnknownKeys();
    if (controls.size() > kMaxControlsPerPanel) {
        r.fail(QStringLiteral("has %1 controls, more than the limit of %2")
                   .arg(controls.size())
                   .arg(kMaxControlsPerPanel));
    }

    std::set<int> ids;
    for (qsizetype i = 0; i < controls.size(); ++i) {
        ControlDesc c =
            ReadControl(controls[i], LayoutPlace(herePlace, "control", i + 1), callbackKnown);
        if (!ids.insert(c.id).second) {
            throw Fault{here, QStringLiteral("duplicate control id %1").arg(c.id)};
        }
        if (NameTaken(p.controls, c.name)) {
            throw Fault{here, QStringLiteral("duplicate control name %1").arg(Quoted(c.name))};
        }
        p.controls.push_back(std::move(c));
    }
    CheckNoSharedCells(p);
    // Each kind checks what its fields say of other controls of the panel.
    for (const auto& c : p.controls) {
        std::visit([&](const auto& kind) { kind.check(c, p); }, c.fields);
    }
    return p;
}

} // namespace

void RefuseLink(const PanelDesc& panel, const ControlDesc& control, const QString& what)
{
    throw Fault{QStringLiteral("panel %1, control id %2").arg(panel.resource).arg(control.id),
                what};
}

LayoutDesc ReadLayoutDocument(const QJsonDocument& doc, const CallbackKnown& callbackKnown)
{
    if (!doc.isObject()) {
        throw Fault{QStringLiteral("top level"), QStringLiteral("must be an object")};
    }
    ObjectReader top(doc.object(), QStringLiteral("top level"));
    const QJsonArray panels = top.array(QStringLiteral("panels"));
    top.has(QStringLiteral("comment"));
    top.rejectUnknownKeys();
    if (panels.size() > kMaxPanels) {
        top.fail(QStringLiteral("has %1 panels, more than the limit of %2")
                     .arg(panels.size())
                     .arg(kMaxPanels));
    }

    LayoutDesc layout;
    for (qsizetype i = 0; i < panels.size(); ++i) {
        PanelDesc p = ReadPanel(panels[i], QStringLiteral("panel %1").arg(i + 1), callbackKnown);
        if (layout.panel(p.resource)) {
            throw Fault{QStringLiteral("panel %1").arg(p.resource),
                        QStringLiteral("duplicate panel resource")};
        }
        if (NameTaken(layout.panels, p.name)) {
            throw Fault{QStringLiteral("panel %1").arg(p.resource),
                        QStringLiteral("duplicate panel name %1").arg(Quoted(p.name))};
        }
        layout.panels.push_back(std::move(p));
    }
    for (const PanelDesc& p : layout.panels) {
        if (p.copyFirst && (*p.copyFirst == p.resource || !layout.panel(*p.copyFirst))) {
            throw Fault{
                QStringLiteral("panel %1").arg(p.resource),
                QStringLiteral("copyFirst names %1, which is not another panel").arg(*p.copyFirst)};
        }
    }
    return layout;
}

std::span<const char* const> LayoutKeys()
{
    return kKeys;
}
