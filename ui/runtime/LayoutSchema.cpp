/*
 * Turns a JSON document into a LayoutDesc, giving up at the first fault with a thrown Fault that
 * says where it lies. Reading goes from the document down to panels and then controls, and each
 * level asks an ObjectReader for its keys before having it reject the rest, so a key has to be
 * asked for before that call. Rules that span several controls, such as unique ids and "for"
 * references, are checked once the values they compare have been read.
 */
#include "LayoutSchema.h"

#include <algorithm>
#include <limits>
#include <set>

#include "ObjectReader.h"

namespace {

// Grids larger than this are typing mistakes, and would make the layout allocate
// rows and columns by the million.
constexpr int kMaxGridCell = 999;

// The keys read below, whatever the control's kind; the fuzzer's dictionary is made of them.
constexpr const char* kKeys[] = {
    "panels",   "comment",    "resource", "title",    "closeCallback", "copyAll",
    "controls", "id",         "kind",     "label",    "row",           "column",
    "rowSpan",  "columnSpan", "hidden",   "callback",
};

using FieldsReader = KindFields (*)(ObjectReader& r);

// The reader of the kind the control names; an unknown kind is refused before
// anything else of the control is read.
FieldsReader FindKind(ObjectReader& r)
{
    const QString name = r.string(QStringLiteral("kind"), std::nullopt);
    FieldsReader reader = nullptr;
    // Tries the kinds in turn and keeps the first whose name matches. The lambda captures nothing,
    // so it converts to a plain function pointer with the kind fixed at compile time.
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
        // The callers rely on this not returning: ReadControl calls the reader it gets without
        // testing it for null.
        r.fail(QStringLiteral("unknown control kind %1").arg(Quoted(name)));
    }
    return reader;
}

ControlDesc ReadControl(const QJsonValue& value, const QString& where,
                        const CallbackKnown& callbackKnown)
{
    ObjectReader r = ReaderAt(value, where);
    ControlDesc c;
    c.id = r.integer(QStringLiteral("id"), std::nullopt, std::numeric_limits<int>::min(),
                     std::numeric_limits<int>::max());
    // The id is read first so that later faults can name the control by it as well as by its
    // position.
    r.setWhere(where + QStringLiteral(" (id %1)").arg(c.id));
    const FieldsReader readFields = FindKind(r);
    c.label = r.string(QStringLiteral("label"), std::nullopt);
    c.row = r.integer(QStringLiteral("row"), std::nullopt, 0, kMaxGridCell);
    c.column = r.integer(QStringLiteral("column"), std::nullopt, 0, kMaxGridCell);
    // The limit depends on the start, so row and column must be read before their spans. A control
    // in row 990 may span at most 10 rows, ending in row 999; one in row 999 may span only 1.
    c.rowSpan = r.integer(QStringLiteral("rowSpan"), 1, 1, kMaxGridCell + 1 - c.row);
    c.columnSpan = r.integer(QStringLiteral("columnSpan"), 1, 1, kMaxGridCell + 1 - c.column);
    c.hidden = r.boolean(QStringLiteral("hidden"));
    c.callback = r.string(QStringLiteral("callback"), QString());
    if (!c.callback.isEmpty() && !callbackKnown(c.callback)) {
        r.fail(QStringLiteral("unknown callback %1").arg(Quoted(c.callback)));
    }
    // The kind takes its own keys from the same reader, so this must come before the unknown keys
    // are rejected, or they would be refused too.
    c.fields = readFields(r);
    r.rejectUnknownKeys();
    return c;
}

// Each index read-out's "for" names a number read-out of the panel that no other index scales.
void CheckIndexPairs(const PanelDesc& p, const QString& here)
{
    // Ids of the readouts an index has already claimed. If two indexes both name control 12, the
    // first inserts 12 and the second insertion fails, which is the fault.
    std::set<int> scaled;
    for (const auto& c : p.controls) {
        const IndexReadoutKind* index = c.as<IndexReadoutKind>();
        if (!index || !index->mantissa) {
            continue;
        }
        const int id = *index->mantissa;
        const auto named = std::find_if(p.controls.begin(), p.controls.end(),
                                        [id](const ControlDesc& other) { return other.id == id; });
        QString fault;
        if (named == p.controls.end()) {
            fault = QStringLiteral("\"for\" names control %1, which the panel does not have");
        } else if (!named->as<NumericReadoutKind>()) {
            fault = QStringLiteral("\"for\" names control %1, which is not a readout");
        } else if (!scaled.insert(id).second) {
            fault = QStringLiteral("\"for\" names control %1, which another index already scales");
        }
        if (!fault.isEmpty()) {
            throw Fault{here + QStringLiteral(", control id %1").arg(c.id), fault.arg(id)};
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
    // Until the resource is known a panel is named by its position in the file; from here on
    // faults name it by its resource.
    const QString here = QStringLiteral("panel %1").arg(p.resource);
    r.setWhere(here);
    p.title = r.string(QStringLiteral("title"), std::nullopt);
    p.closeCallback = r.string(QStringLiteral("closeCallback"), QString());
    if (!p.closeCallback.isEmpty() && !callbackKnown(p.closeCallback)) {
        r.fail(QStringLiteral("unknown callback %1").arg(Quoted(p.closeCallback)));
    }
    p.copyAll = r.boolean(QStringLiteral("copyAll"));
    const QJsonArray controls = r.array(QStringLiteral("controls"));
    r.rejectUnknownKeys();

    std::set<int> ids;
    for (qsizetype i = 0; i < controls.size(); ++i) {
        ControlDesc c = ReadControl(controls[i], here + QStringLiteral(", control %1").arg(i + 1),
                                    callbackKnown);
        if (!ids.insert(c.id).second) {
            throw Fault{here, QStringLiteral("duplicate control id %1").arg(c.id)};
        }
        p.controls.push_back(std::move(c));
    }
    // Waits until all controls are read, so a text may name a control listed after it.
    for (const auto& c : p.controls) {
        const TextKind* text = c.as<TextKind>();
        if (text && text->buddy && !ids.contains(*text->buddy)) {
            throw Fault{here + QStringLiteral(", control id %1").arg(c.id),
                        QStringLiteral("\"for\" names control %1, which the panel does not have")
                            .arg(*text->buddy)};
        }
    }
    // Runs after duplicate ids are refused, so the first control found with an id is the only one.
    CheckIndexPairs(p, here);
    return p;
}

} // namespace

LayoutDesc ReadLayoutDocument(const QJsonDocument& doc, const CallbackKnown& callbackKnown)
{
    if (!doc.isObject()) {
        throw Fault{QStringLiteral("top level"), QStringLiteral("must be an object")};
    }
    ObjectReader top(doc.object(), QStringLiteral("top level"));
    const QJsonArray panels = top.array(QStringLiteral("panels"));
    // Asked for only to make the key a known one; its value is ignored.
    top.has(QStringLiteral("comment"));
    top.rejectUnknownKeys();

    LayoutDesc layout;
    for (qsizetype i = 0; i < panels.size(); ++i) {
        PanelDesc p = ReadPanel(panels[i], QStringLiteral("panel %1").arg(i + 1), callbackKnown);
        // Looked up before the panel is added, as it would otherwise find itself.
        if (layout.panel(p.resource)) {
            throw Fault{QStringLiteral("panel %1").arg(p.resource),
                        QStringLiteral("duplicate panel resource")};
        }
        layout.panels.push_back(std::move(p));
    }
    return layout;
}

// The span views a static array, so it stays valid for the whole run. Keys read by the kinds
// themselves, such as "for", are not in it.
std::span<const char* const> LayoutKeys()
{
    return kKeys;
}
