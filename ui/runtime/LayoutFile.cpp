/*
 * Turns the JSON text of a layout into a LayoutDesc or into one line of error text. ReadLayoutFile
 * fetches the bytes and passes them to ParseLayout, which works down from the top level through
 * panels and controls to the fields of each kind, with one ObjectReader per JSON object. A reader
 * notes the keys it is asked for, so rejectUnknownKeys must follow the last read from that object.
 * The first fault is thrown and ends the parse; ParseLayout catches it and returns no layout, so a
 * half-read one does not get out.
 */
#include "LayoutFile.h"

#include <cmath>
#include <limits>
#include <set>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace {

// Grids larger than this are typing mistakes, and would make the layout allocate
// rows and columns by the million.
constexpr int kMaxGridCell = 999;

// Ties the word used in the file to its kind. A new kind needs an entry here as well as a case in
// ReadKindFields, or no file can name it.
struct Kind
{
    const char* name;
    ControlKind kind;
};
constexpr Kind kKinds[] = {
    {"number", ControlKind::NumberInput},
    {"multiplier", ControlKind::MultiplierSelector},
    {"readout", ControlKind::NumericReadout},
    {"index", ControlKind::IndexReadout},
    {"indicator", ControlKind::ColourIndicator},
    {"command", ControlKind::CommandButton},
    {"text", ControlKind::Text},
    {"graph", ControlKind::Graph},
};

// Thrown inside the parser only, to leave from any depth with the fault; the
// public functions turn it into the error line.
struct Fault
{
    // The place, such as "panel 3, control 2 (id 7)". ParseLayout joins the parts as file name,
    // place and complaint.
    QString where;
    QString what;
};

// A name from the file as it appears in the one-line error: quoted, with control
// characters escaped so a key holding a newline cannot break the line, and cut
// short when long.
QString Quoted(const QString& s)
{
    // Counted before escaping, so the quoted text can come out longer than this.
    constexpr qsizetype kLongest = 60;
    QString out = QStringLiteral("\"");
    for (QChar c : s.left(kLongest)) {
        if (c == u'"' || c == u'\\') {
            out += u'\\';
            out += c;
        } else if (c.unicode() < 0x20 || c.unicode() == 0x7F ||
                   c.category() == QChar::Separator_Line ||
                   c.category() == QChar::Separator_Paragraph) {
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0'));
        } else {
            out += c;
        }
    }
    if (s.size() > kLongest) {
        out += QStringLiteral("…");
    }
    return out + u'"';
}

// Reads one JSON object with checks of type and range, and knows the object's place for its error
// text. The reading methods all pass through has, which marks a key as known even when it is
// absent, so optional keys need no separate list.
class ObjectReader
{
  public:
    ObjectReader(const QJsonObject& object, QString where)
        : object_(object), where_(std::move(where))
    {
    }

    [[noreturn]] void fail(const QString& what) const { throw Fault{where_, what}; }

    // Every key must be one the reader asked for, so a misspelt key is reported
    // instead of silently falling back to a default.
    void rejectUnknownKeys() const
    {
        // Stops at the first unknown key, so a file with several is reported one at a time.
        for (auto it = object_.begin(); it != object_.end(); ++it) {
            if (!used_.contains(it.key())) {
                fail(QStringLiteral("unknown key %1").arg(Quoted(it.key())));
            }
        }
    }

    bool has(const QString& key)
    {
        // Marked before the lookup and whatever the outcome. A call made for this effect alone
        // permits a key without reading it.
        used_.insert(key);
        return object_.contains(key);
    }

    QJsonValue required(const QString& key)
    {
        if (!has(key)) {
            fail(QStringLiteral("missing %1").arg(Quoted(key)));
        }
        return object_.value(key);
    }

    int integer(const QString& key, std::optional<int> fallback, int lowest, int highest)
    {
        // Without a fallback the key is compulsory. A fallback is returned as it is, without a
        // test against lowest and highest.
        if (!has(key)) {
            if (!fallback) {
                fail(QStringLiteral("missing %1").arg(Quoted(key)));
            }
            return *fallback;
        }
        const QJsonValue v = object_.value(key);
        const double d = v.toDouble();
        if (!v.isDouble() || d != std::floor(d) || d < lowest || d > highest) {
            fail(QStringLiteral("%1 must be a whole number from %2 to %3")
                     .arg(Quoted(key))
                     .arg(lowest)
                     .arg(highest));
        }
        return static_cast<int>(d);
    }

    double number(const QString& key, double fallback)
    {
        if (!has(key)) {
            // The fallback is not checked, so a caller can pass NaN and recognise a missing key by
            // it.
            return fallback;
        }
        const QJsonValue v = object_.value(key);
        if (!v.isDouble() || !std::isfinite(v.toDouble())) {
            fail(QStringLiteral("%1 must be a number").arg(Quoted(key)));
        }
        return v.toDouble();
    }

    QString string(const QString& key, std::optional<QString> fallback)
    {
        if (!has(key)) {
            if (!fallback) {
                fail(QStringLiteral("missing %1").arg(Quoted(key)));
            }
            return *fallback;
        }
        const QJsonValue v = object_.value(key);
        if (!v.isString()) {
            fail(QStringLiteral("%1 must be a string").arg(Quoted(key)));
        }
        return v.toString();
    }

    bool boolean(const QString& key)
    {
        if (!has(key)) {
            // An absent key counts as false, while null, 0 or "true" is refused.
            return false;
        }
        const QJsonValue v = object_.value(key);
        if (!v.isBool()) {
            fail(QStringLiteral("%1 must be true or false").arg(Quoted(key)));
        }
        return v.toBool();
    }

    QJsonArray array(const QString& key)
    {
        // A list is compulsory here; for an optional one the caller asks has first.
        const QJsonValue v = required(key);
        if (!v.isArray()) {
            fail(QStringLiteral("%1 must be a list").arg(Quoted(key)));
        }
        return v.toArray();
    }

    int colour(const QString& key)
    {
        const QString text = string(key, std::nullopt);
        // ok carries the shape test and then toInt's verdict, so one message serves both.
        // "#FF8000" gives 0xFF8000, which is 16744448; the three-digit and eight-digit forms fail
        // on length.
        bool ok = text.size() == 7 && text[0] == u'#';
        const int value = ok ? text.mid(1).toInt(&ok, 16) : 0;
        if (!ok) {
            fail(QStringLiteral("%1 must be a colour written #RRGGBB").arg(Quoted(key)));
        }
        return value;
    }

    const QString& where() const { return where_; }
    // Lets a reader start with a position in the list and switch to an id or resource number once
    // that is read.
    void setWhere(QString where) { where_ = std::move(where); }

  private:
    // Held by value, so the reader does not depend on the QJsonValue it was made from.
    QJsonObject object_;
    QString where_;
    std::set<QString> used_;
};

ObjectReader ReaderAt(const QJsonValue& value, const QString& where)
{
    // toObject would turn any other type into an empty object, and the error would then be about a
    // missing key instead of the real mistake.
    if (!value.isObject()) {
        throw Fault{where, QStringLiteral("must be an object")};
    }
    return ObjectReader(value.toObject(), where);
}

ControlKind ReadKind(ObjectReader& r)
{
    const QString name = r.string(QStringLiteral("kind"), std::nullopt);
    for (const auto& k : kKinds) {
        // The comparison is exact, so "Graph" with a capital is unknown.
        if (name == QLatin1String(k.name)) {
            return k.kind;
        }
    }
    // fail does not return, so no value is needed after it.
    r.fail(QStringLiteral("unknown control kind %1").arg(Quoted(name)));
}

void ReadKindFields(ObjectReader& r, ControlDesc& c)
{
    // Only the keys that belong to the kind are asked for. The rest stay unmarked, and ReadControl
    // then refuses them: "digits" on a command button is an error, not something ignored.
    switch (c.kind) {
    case ControlKind::NumberInput:
        // A limit that is left out keeps the wide default from ControlDesc, so either end can be
        // given alone.
        c.minimum = r.number(QStringLiteral("minimum"), c.minimum);
        c.maximum = r.number(QStringLiteral("maximum"), c.maximum);
        c.value = r.number(QStringLiteral("value"), 0.0);
        if (c.minimum > c.maximum) {
            r.fail(QStringLiteral("\"minimum\" is above \"maximum\""));
        }
        // Both ends are allowed values. The default of 0 is tested too, so a minimum of 1 without
        // a "value" is refused.
        if (c.value < c.minimum || c.value > c.maximum) {
            r.fail(QStringLiteral("initial value %1 is outside its range %2 to %3")
                       .arg(c.value)
                       .arg(c.minimum)
                       .arg(c.maximum));
        }
        break;
    case ControlKind::MultiplierSelector: {
        const QJsonArray factors = r.array(QStringLiteral("factors"));
        // Must come before "selected" is read: with no factors the fallback 0 would be returned
        // unchecked and point at nothing.
        if (factors.isEmpty()) {
            r.fail(QStringLiteral("\"factors\" is empty"));
        }
        for (qsizetype i = 0; i < factors.size(); ++i) {
            // Places in messages count from 1, while "selected" below counts from 0.
            ObjectReader fr =
                ReaderAt(factors[i], r.where() + QStringLiteral(", factor %1").arg(i + 1));
            Factor factor;
            factor.label = fr.string(QStringLiteral("label"), std::nullopt);
            factor.value =
                fr.number(QStringLiteral("value"), std::numeric_limits<double>::quiet_NaN());
            // number has already refused anything from the file that is not finite, so NaN here
            // can only be the fallback for a missing key.
            if (!std::isfinite(factor.value)) {
                fr.fail(QStringLiteral("missing \"value\""));
            }
            fr.rejectUnknownKeys();
            c.factors.push_back(factor);
        }
        // With three factors the accepted choices are 0, 1 and 2.
        c.selected =
            r.integer(QStringLiteral("selected"), 0, 0, static_cast<int>(factors.size()) - 1);
        break;
    }
    case ControlKind::NumericReadout:
        c.value = r.number(QStringLiteral("value"), 0.0);
        // 17 significant digits are enough to tell any two doubles apart, so more would add
        // nothing.
        c.digits = r.integer(QStringLiteral("digits"), 6, 1, 17);
        break;
    case ControlKind::IndexReadout:
        c.value = r.number(QStringLiteral("value"), 0.0);
        c.unit = r.string(QStringLiteral("unit"), QString());
        break;
    case ControlKind::ColourIndicator: {
        // colour and array both insist on their key, so has is asked first to make these two
        // optional.
        c.colour = r.has(QStringLiteral("colour")) ? r.colour(QStringLiteral("colour")) : 0;
        const QJsonArray states =
            r.has(QStringLiteral("states")) ? r.array(QStringLiteral("states")) : QJsonArray();
        for (qsizetype i = 0; i < states.size(); ++i) {
            ObjectReader sr =
                ReaderAt(states[i], r.where() + QStringLiteral(", state %1").arg(i + 1));
            IndicatorState state;
            // The colour is what selects a state, so it is the one compulsory field; the texts may
            // be left out.
            state.colour = sr.colour(QStringLiteral("colour"));
            state.glyph = sr.string(QStringLiteral("glyph"), QString());
            state.text = sr.string(QStringLiteral("text"), QString());
            state.description = sr.string(QStringLiteral("description"), QString());
            sr.rejectUnknownKeys();
            c.states.push_back(state);
        }
        break;
    }
    case ControlKind::CommandButton:
        c.isDefault = r.boolean(QStringLiteral("default"));
        break;
    case ControlKind::Text:
        c.heading = r.boolean(QStringLiteral("heading"));
        // Any int is a possible id, including 0 and negative ones, so only an empty optional can
        // mean that no control is named. Whether the named control exists is checked in ReadPanel,
        // once all ids are known.
        if (r.has(QStringLiteral("for"))) {
            c.buddy = r.integer(QStringLiteral("for"), std::nullopt,
                                std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        }
        break;
    case ControlKind::Graph:
        c.xTitle = r.string(QStringLiteral("xTitle"), QString());
        c.yTitle = r.string(QStringLiteral("yTitle"), QString());
        break;
    }
}

ControlDesc ReadControl(const QJsonValue& value, const QString& where,
                        const CallbackKnown& callbackKnown)
{
    ObjectReader r = ReaderAt(value, where);
    ControlDesc c;
    // Read first, so that later messages about this control can carry its id as well as its
    // position.
    c.id = r.integer(QStringLiteral("id"), std::nullopt, std::numeric_limits<int>::min(),
                     std::numeric_limits<int>::max());
    r.setWhere(where + QStringLiteral(" (id %1)").arg(c.id));
    c.kind = ReadKind(r);
    c.label = r.string(QStringLiteral("label"), std::nullopt);
    c.row = r.integer(QStringLiteral("row"), std::nullopt, 0, kMaxGridCell);
    c.column = r.integer(QStringLiteral("column"), std::nullopt, 0, kMaxGridCell);
    // The span may reach the last grid cell but not pass it: from row 990 up to 10 rows fit, 990
    // to 999, and from row 999 just one.
    c.rowSpan = r.integer(QStringLiteral("rowSpan"), 1, 1, kMaxGridCell + 1 - c.row);
    c.columnSpan = r.integer(QStringLiteral("columnSpan"), 1, 1, kMaxGridCell + 1 - c.column);
    c.hidden = r.boolean(QStringLiteral("hidden"));
    c.callback = r.string(QStringLiteral("callback"), QString());
    // Checked while loading, so a misspelt name is reported with its control. An empty name means
    // no callback and is not looked up.
    if (!c.callback.isEmpty() && !callbackKnown(c.callback)) {
        r.fail(QStringLiteral("unknown callback %1").arg(Quoted(c.callback)));
    }
    ReadKindFields(r, c);
    // Has to follow ReadKindFields, or the keys of the kind would count as unknown.
    r.rejectUnknownKeys();
    return c;
}

PanelDesc ReadPanel(const QJsonValue& value, const QString& where,
                    const CallbackKnown& callbackKnown)
{
    ObjectReader r = ReaderAt(value, where);
    PanelDesc p;
    p.resource =
        r.integer(QStringLiteral("resource"), std::nullopt, 0, std::numeric_limits<int>::max());
    const QString here = QStringLiteral("panel %1").arg(p.resource);
    // From here on messages name the panel by its resource number instead of its position in the
    // list.
    r.setWhere(here);
    p.title = r.string(QStringLiteral("title"), std::nullopt);
    p.closeCallback = r.string(QStringLiteral("closeCallback"), QString());
    if (!p.closeCallback.isEmpty() && !callbackKnown(p.closeCallback)) {
        r.fail(QStringLiteral("unknown callback %1").arg(Quoted(p.closeCallback)));
    }
    const QJsonArray controls = r.array(QStringLiteral("controls"));
    // The controls have readers of their own, so the panel's last key has been read by now. A
    // misspelt panel key is therefore reported ahead of any fault inside a control.
    r.rejectUnknownKeys();

    std::set<int> ids;
    for (qsizetype i = 0; i < controls.size(); ++i) {
        ControlDesc c = ReadControl(controls[i], here + QStringLiteral(", control %1").arg(i + 1),
                                    callbackKnown);
        // insert says false for an id already present. The set is local, so two panels may use the
        // same ids.
        if (!ids.insert(c.id).second) {
            throw Fault{here, QStringLiteral("duplicate control id %1").arg(c.id)};
        }
        p.controls.push_back(std::move(c));
    }
    // A second pass, because a caption may name a control that comes after it in the list.
    for (const auto& c : p.controls) {
        if (c.buddy && !ids.contains(*c.buddy)) {
            throw Fault{here + QStringLiteral(", control id %1").arg(c.id),
                        QStringLiteral("\"for\" names control %1, which the panel does not have")
                            .arg(*c.buddy)};
        }
    }
    return p;
}

} // namespace

LayoutResult ParseLayout(const QByteArray& bytes, const QString& fileName,
                         const CallbackKnown& callbackKnown)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        // Turns the parser's byte offset into a line and column counted from 1. With offset 12 and
        // a newline at byte 9, one newline lies before, so the line is 2 and the column 12 - 10 +
        // 1 = 3. On the first line lastIndexOf gives -1 and the column is offset + 1. Columns
        // count bytes, not characters.
        const QByteArray before = bytes.left(parseError.offset);
        const qsizetype line = before.count('\n') + 1;
        const qsizetype column = parseError.offset - (before.lastIndexOf('\n') + 1) + 1;
        return {std::nullopt, QStringLiteral("%1:%2:%3: syntax error: %4")
                                  .arg(fileName)
                                  .arg(line)
                                  .arg(column)
                                  .arg(parseError.errorString())};
    }
    try {
        // A document holding a list is valid JSON as well, so the type still has to be tested.
        if (!doc.isObject()) {
            throw Fault{QStringLiteral("top level"), QStringLiteral("must be an object")};
        }
        ObjectReader top(doc.object(), QStringLiteral("top level"));
        const QJsonArray panels = top.array(QStringLiteral("panels"));
        // Called only to mark the key as known: a top-level comment is permitted, whatever its
        // type, and not read.
        top.has(QStringLiteral("comment"));
        top.rejectUnknownKeys();

        LayoutDesc layout;
        for (qsizetype i = 0; i < panels.size(); ++i) {
            PanelDesc p =
                ReadPanel(panels[i], QStringLiteral("panel %1").arg(i + 1), callbackKnown);
            // Tested before the panel is added, so the lookup sees just the earlier ones.
            // LayoutDesc::panel returns the first match, which would hide a second panel with the
            // same number.
            if (layout.panel(p.resource)) {
                throw Fault{QStringLiteral("panel %1").arg(p.resource),
                            QStringLiteral("duplicate panel resource")};
            }
            layout.panels.push_back(std::move(p));
        }
        // An empty panel list is accepted and gives a layout without panels.
        return {std::move(layout), {}};
    } catch (const Fault& fault) {
        // This form of arg fills all three places at once, so a "%1" inside a key quoted in the
        // fault stays plain text.
        return {std::nullopt, QStringLiteral("%1: %2: %3").arg(fileName, fault.where, fault.what)};
    }
}

LayoutBytes ReadLayoutBytes(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened yields no bytes, whereas an empty file yields an empty array,
    // which ParseLayout then refuses as a syntax error.
    if (!file.open(QIODevice::ReadOnly)) {
        return {std::nullopt, QStringLiteral("%1: cannot read: %2").arg(path, file.errorString())};
    }
    return {file.readAll(), {}};
}

LayoutResult ReadLayoutFile(const QString& path, const CallbackKnown& callbackKnown)
{
    const LayoutBytes read = ReadLayoutBytes(path);
    if (!read.bytes) {
        return {std::nullopt, read.error};
    }
    // The path also serves as the file name that begins each error line.
    return ParseLayout(*read.bytes, path, callbackKnown);
}
