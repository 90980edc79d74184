#include "HelpText.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QLocale>

#include "FixedKeys.h"
#include "SpokenText.h"

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("Keys", text);
}

template <class Kind> bool Holds(const PanelDesc& desc)
{
    return std::any_of(desc.controls.begin(), desc.controls.end(),
                       [](const ControlDesc& c) { return c.as<Kind>() != nullptr; });
}

bool InWindow(KeyScope scope, const PanelDesc& desc)
{
    switch (scope) {
    case KeyScope::Window:
        return true;
    case KeyScope::CopyingWindow:
        return desc.copyAll || desc.copyFirst.has_value();
    case KeyScope::HidingWindow:
        return desc.closeCallback.isEmpty();
    case KeyScope::DefaultCommand:
        return std::any_of(desc.controls.begin(), desc.controls.end(), [](const ControlDesc& c) {
            const auto* command = c.as<CommandButtonKind>();
            return command && command->isDefault;
        });
    case KeyScope::Input:
        return Holds<NumberInputKind>(desc) || Holds<MultiplierSelectorKind>(desc);
    case KeyScope::Result:
        return Holds<NumericReadoutKind>(desc) || Holds<IndexReadoutKind>(desc);
    case KeyScope::Graph:
        return Holds<GraphKind>(desc);
    }
    return false;
}

QString Plain(const QString& label)
{
    QString text = label;
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

// What the mnemonic or shortcut of the control does.
QString Reaches(const ControlDesc& c, const PanelDesc& desc)
{
    if (c.as<CommandButtonKind>()) {
        return QCoreApplication::translate("Keys", "Presses “%1”.").arg(Plain(c.label));
    }
    const TextKind* text = c.as<TextKind>();
    const ControlDesc* buddy = text && text->buddy ? desc.control(*text->buddy) : nullptr;
    return QCoreApplication::translate("Keys", "Goes to “%1”.")
        .arg(Plain(buddy ? buddy->label : c.label));
}

QString Escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

void AddTable(QString& html, const QString& heading, const std::vector<HelpRow>& rows)
{
    if (rows.empty()) {
        return;
    }
    html += QStringLiteral("<h3>%1</h3><table cellspacing=\"0\" cellpadding=\"3\">")
                .arg(Escaped(heading));
    for (const HelpRow& row : rows) {
        html += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                    .arg(Escaped(row.key), Escaped(row.what));
    }
    html += QStringLiteral("</table>");
}

} // namespace

std::vector<HelpRow> PanelKeyRows(const PanelDesc& desc,
                                  const std::vector<GraphApi::KeyHelp>& graphKeys)
{
    std::vector<HelpRow> rows;
    for (const FixedKey& key : FixedKeys()) {
        if (InWindow(key.scope, desc)) {
            rows.push_back({KeysText(key.action), Tr(key.what)});
        }
    }
    for (const MouseAction& typed : TypedKeys()) {
        // Only the unit lists beside a number take its prefixes.
        const bool unitList =
            std::any_of(desc.controls.begin(), desc.controls.end(), [](const ControlDesc& c) {
                const auto* input = c.as<NumberInputKind>();
                return input && input->multiplier;
            });
        if (InWindow(typed.scope, desc) && unitList) {
            rows.push_back({QString::fromUtf8(typed.action), Tr(typed.what)});
        }
    }
    for (const ControlDesc& c : desc.controls) {
        const QKeySequence mnemonic = QKeySequence::mnemonic(c.label);
        if (!mnemonic.isEmpty() && (c.as<CommandButtonKind>() || c.as<TextKind>())) {
            rows.push_back({mnemonic.toString(QKeySequence::NativeText), Reaches(c, desc)});
        }
        const CommandButtonKind* command = c.as<CommandButtonKind>();
        if (command && !command->shortcut.isEmpty()) {
            rows.push_back({QKeySequence(command->shortcut).toString(QKeySequence::NativeText),
                            Reaches(c, desc)});
        }
    }
    for (const GraphApi::KeyHelp& key : graphKeys) {
        rows.push_back({key.key, key.what});
    }
    return rows;
}

std::vector<HelpRow> PanelMouseRows(const PanelDesc& desc)
{
    std::vector<HelpRow> rows;
    for (const MouseAction& action : MouseActions()) {
        if (InWindow(action.scope, desc)) {
            rows.push_back({Tr(action.action), Tr(action.what)});
        }
    }
    return rows;
}

std::vector<HelpRow> GraphRows(const std::vector<GraphApi::KeyHelp>& graphKeys)
{
    std::vector<HelpRow> rows;
    for (const FixedKey& key : FixedKeys()) {
        if (key.scope == KeyScope::Graph) {
            rows.push_back({KeysText(key.action), Tr(key.what)});
        }
    }
    for (const GraphApi::KeyHelp& key : graphKeys) {
        rows.push_back({key.key, key.what});
    }
    for (const MouseAction& action : MouseActions()) {
        if (action.scope == KeyScope::Graph) {
            rows.push_back({Tr(action.action), Tr(action.what)});
        }
    }
    return rows;
}

QString PanelHelpHtml(const PanelDesc& desc, const std::vector<GraphApi::KeyHelp>& graphKeys)
{
    QString html = QStringLiteral("<h2>%1</h2>").arg(Escaped(desc.title));
    for (const QString& paragraph : desc.help.split(u'\n', Qt::SkipEmptyParts)) {
        html += QStringLiteral("<p>%1</p>").arg(Escaped(paragraph));
    }
    AddTable(html, QCoreApplication::translate("Keys", "Keys"), PanelKeyRows(desc, graphKeys));
    AddTable(html, QCoreApplication::translate("Keys", "Mouse"), PanelMouseRows(desc));
    html +=
        QStringLiteral("<h3>%1</h3><p>%2</p>")
            .arg(Escaped(QCoreApplication::translate("Keys", "Formulas")),
                 QCoreApplication::translate(
                     "Keys", "Every formula is written out in the README, in its sections “What it "
                             "computes”, “The chart” and “The Design window” (%1), and in the "
                             "manual page: <tt>man ondel</tt>.")
                     .arg(QStringLiteral("<a href=\"https://ondel.org/\">ondel.org</a>")));
    return html;
}

QString PlainLabel(const QString& label)
{
    return QString(label).remove(u'&').toHtmlEscaped();
}

// What a number input takes, for What's This.
QString InputTakes(const NumberInputKind& input)
{
    const QLocale locale;
    const QString unit = input.unit.toHtmlEscaped();
    // Written out in the user's language, as a screen reader says it ("Ohm" in German).
    const QString unitName = SpokenUnit(input.unit).toHtmlEscaped();
    // Only a number with a unit list beside it takes a prefix (a tolerance in % does not).
    QString text =
        input.multiplier
            ? QCoreApplication::translate("Keys", "Takes a number in %1 (%2), with an SI prefix "
                                                  "after it if you like: “4.7m” or “4.7 m%1”. Or "
                                                  "choose its unit in the list beside it.")
                  .arg(unit, unitName)
            : QCoreApplication::translate("Keys", "Takes a number in %1 (%2).").arg(unit, unitName);
    if (input.minimum > -1e300 || input.maximum < 1e300) {
        text += QLatin1Char(' ') +
                (input.belowMaximum ? QCoreApplication::translate("Keys", "From %1 to below %2.")
                                    : QCoreApplication::translate("Keys", "From %1 to %2."))
                    .arg(locale.toString(input.minimum), locale.toString(input.maximum));
    }
    return text;
}

QString ChoiceHelp(const ControlDesc& c, const MultiplierSelectorKind& list)
{
    QStringList labels;
    for (const auto& factor : list.factors) {
        labels << factor.label.toHtmlEscaped();
    }
    return QStringLiteral("<b>%1</b><br>%2")
        .arg(PlainLabel(c.label), QCoreApplication::translate("Keys", "Choose one of: %1.")
                                      .arg(labels.join(QStringLiteral("; "))));
}

QString RowsHelp(const QString& heading, const std::vector<HelpRow>& rows)
{
    QString html = QStringLiteral("<b>%1</b>").arg(heading);
    for (const HelpRow& row : rows) {
        html += QStringLiteral("<br><b>%1</b>: %2")
                    .arg(row.key.toHtmlEscaped(), row.what.toHtmlEscaped());
    }
    return html;
}
