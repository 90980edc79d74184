#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <tuple>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <gtest/gtest.h>

#include "Callbacks.h"
#include "GraphKind.h"
#include "LayoutFile.h"
#include "PanelIds.h"
#include "ProgramNeeds.h"
#include "ReadLayoutFile.h"

// The program's layout file held to what the program needs of it.

// Failures show texts as text.
static void PrintTo(const QString& s, std::ostream* os)
{
    *os << s.toStdString();
}

namespace {

const QString kLayout = QStringLiteral(ONDEL_LAYOUT_FILE);

bool KnownCallback(const QString& name)
{
    for (const CallbackEntry& entry : ProgramCallbacks()) {
        if (name == QLatin1StringView(entry.name)) {
            return true;
        }
    }
    return false;
}

// The program's layout as the real reader reads it.
const LayoutDesc& ProgramLayout()
{
    static const LayoutDesc layout = [] {
        LayoutResult result = ReadLayoutFile(kLayout, KnownCallback);
        if (!result.layout) {
            throw std::runtime_error(result.error.toStdString());
        }
        return std::move(*result.layout);
    }();
    return layout;
}

// The controls the layout names that the program reads or writes: every named
// control but a command, which the program finds by its callback instead.
bool NamedForTheProgram(const ControlDesc& c)
{
    return !c.name.isEmpty() && KindBit(c.fields) != kKindCommand;
}

// A caption of the calculator that the program leaves alone: its first heading.
int CalcHeading()
{
    for (const ControlDesc& c : ProgramLayout().panel(kCalcPanelResource)->controls) {
        if (const auto* text = c.as<TextKind>(); text && text->heading) {
            return c.id;
        }
    }
    throw std::runtime_error("the calculator has no heading");
}

TEST(LayoutFile, ProgramLayoutHoldsBothPanelsWithTheirInitialValues)
{
    const PanelDesc* calc = ProgramLayout().panel(kCalcPanelResource);
    const PanelDesc* chart = ProgramLayout().panel(kChartPanelResource);
    ASSERT_TRUE(calc && chart);

    auto control = [](const PanelDesc* p, int id) -> const ControlDesc& {
        for (const auto& c : p->controls) {
            if (c.id == id) {
                return c;
            }
        }
        throw std::runtime_error("no control " + std::to_string(id));
    };
    // Inputs 1 Ω, 1 mH, 1 µF, 1 kHz: number and chosen factor.
    struct Input
    {
        int number, selector;
        double factor;
        const char* label;
    };
    for (const Input in : {Input{kCalcResistance, kCalcResistanceMult, 1, "Ω"},
                           Input{kCalcInductance, kCalcInductanceMult, 0.001, "mH"},
                           Input{kCalcCapacitance, kCalcCapacitanceMult, 1e-6, "µF"},
                           Input{kCalcFrequency, kCalcFrequencyMult, 1000, "kHz"}}) {
        const auto* number = control(calc, in.number).as<NumberInputKind>();
        ASSERT_TRUE(number);
        EXPECT_EQ(number->value, 1.0);
        const auto* sel = control(calc, in.selector).as<MultiplierSelectorKind>();
        ASSERT_TRUE(sel);
        ASSERT_EQ(sel->factors.size(), 4u);
        EXPECT_EQ(sel->factors[sel->selected].value, in.factor);
        EXPECT_EQ(sel->factors[sel->selected].label, QString::fromUtf8(in.label));
        EXPECT_EQ(control(calc, in.number).callback, "Change");
    }
    for (int id : {kChartCursorFreq, kChartCursorXL, kChartCursorXC, kChartCursorFreqIndex,
                   kChartCursorXLIndex, kChartCursorXCIndex, kChartCursorCaption}) {
        EXPECT_TRUE(control(chart, id).hidden) << id;
    }
    EXPECT_TRUE(control(chart, kChartGraph).as<GraphKind>());
    EXPECT_EQ(control(chart, kChartGraph).callback, "CursorUpdate");
    ASSERT_TRUE(control(chart, kChartGraph).as<GraphKind>());
    EXPECT_EQ(control(chart, kChartGraph).as<GraphKind>()->spanCallback, "SpanUpdate");
    EXPECT_TRUE(control(calc, kCalcStatus).as<ColourIndicatorKind>());
}

// The table the build makes of the layout's names: one need for each named
// control, of its kind, shown from the start where the layout shows it.
TEST(LayoutFile, TheNeededControlsAreTheOnesTheLayoutNames)
{
    using Need = std::tuple<int, int, unsigned, bool>;
    std::set<Need> named;
    for (const PanelDesc& panel : ProgramLayout().panels) {
        for (const ControlDesc& c : panel.controls) {
            if (NamedForTheProgram(c)) {
                named.insert({panel.resource, c.id, KindBit(c.fields), !c.hidden});
            }
        }
    }
    std::set<Need> needed;
    for (const ControlNeed& need : ProgramPanelNeeds().controls) {
        needed.insert({need.panel, need.control, need.kind, need.visible});
    }
    EXPECT_EQ(needed, named);
    EXPECT_EQ(ProgramPanelNeeds().controls.size(), needed.size()) << "a control needed twice";
}

// The program's layout as JSON, to be edited one control at a time.
class ProgramNeedsTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        QFile file(kLayout);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        layout_ = QJsonDocument::fromJson(file.readAll()).object();
    }

    // Calls edit on each control of `resource` (with its index) and gives the edited layout.
    QByteArray Edited(int resource, const std::function<void(QJsonArray&, qsizetype)>& edit) const
    {
        QJsonObject top = layout_;
        QJsonArray panels = top["panels"].toArray();
        for (qsizetype p = 0; p < panels.size(); ++p) {
            QJsonObject panel = panels[p].toObject();
            if (panel["resource"].toInt() != resource) {
                continue;
            }
            QJsonArray controls = panel["controls"].toArray();
            for (qsizetype i = controls.size() - 1; i >= 0; --i) {
                edit(controls, i);
            }
            panel["controls"] = controls;
            panels[p] = panel;
        }
        top["panels"] = panels;
        return QJsonDocument(top).toJson();
    }

    // The layout with control `id` of `resource` changed by edit.
    QByteArray WithControl(int resource, int id,
                           const std::function<void(QJsonObject&)>& edit) const
    {
        return Edited(resource, [&](QJsonArray& controls, qsizetype i) {
            QJsonObject c = controls[i].toObject();
            if (c["id"].toInt() == id) {
                edit(c);
                controls[i] = c;
            }
        });
    }

    // The layout with control `id` replaced (removed, when replacement is null),
    // and without the references to it of captions, of the inputs whose
    // multiplier it is, of the graph whose cursor it follows and of the lamp
    // that marks it out of date.
    QByteArray Replaced(int resource, int id, const std::optional<QJsonObject>& replacement) const
    {
        return Edited(resource, [&](QJsonArray& controls, qsizetype i) {
            QJsonObject c = controls[i].toObject();
            if (c["id"].toInt() == id) {
                if (replacement) {
                    controls[i] = *replacement;
                } else {
                    controls.removeAt(i);
                }
                return;
            }
            for (const char* reference : {"for", "multiplier"}) {
                if (c.contains(QLatin1String(reference)) &&
                    c[QLatin1String(reference)].toInt() == id) {
                    c.remove(QLatin1String(reference));
                }
            }
            for (const char* list :
                 {"cursorReadouts", "staleControls", "traceReadouts", "traceReadouts2"}) {
                if (c.contains(QLatin1String(list))) {
                    QJsonArray followers;
                    for (const QJsonValue follower : c[QLatin1String(list)].toArray()) {
                        if (follower.toInt() != id) {
                            followers.append(follower);
                        }
                    }
                    c[QLatin1String(list)] = followers;
                }
            }
            controls[i] = c;
        });
    }
    QByteArray Without(int resource, int id) const { return Replaced(resource, id, std::nullopt); }

    // The control `id` of `resource` as the layout has it.
    QJsonObject Control(int resource, int id) const
    {
        for (const QJsonValue panel : layout_["panels"].toArray()) {
            if (panel["resource"].toInt() == resource) {
                for (const QJsonValue c : panel["controls"].toArray()) {
                    if (c["id"].toInt() == id) {
                        return c.toObject();
                    }
                }
            }
        }
        return {};
    }

    // The error of the text held to the program's needs; empty when it loads.
    QString Error(const QByteArray& text) const
    {
        const LayoutResult r = ParseLayout(text, "t.uir", KnownCallback, &needs_);
        return r.layout ? QString() : r.error;
    }

    QJsonObject layout_;
    const LayoutNeeds needs_ = LayoutNeeds::From(ProgramPanelNeeds());
};

TEST_F(ProgramNeedsTest, ProgramLayoutHoldsAllItNeeds)
{
    EXPECT_EQ(Error(QJsonDocument(layout_).toJson()), QString());
}

TEST_F(ProgramNeedsTest, EachRequiredControlRemovedOrMadeAnotherKindIsRefused)
{
    for (const ControlNeed& need : ProgramPanelNeeds().controls) {
        SCOPED_TRACE(
            QStringLiteral("panel %1 control %2").arg(need.panel).arg(need.control).toStdString());
        EXPECT_EQ(
            Error(Without(need.panel, need.control)),
            QStringLiteral("t.uir: panel %1: has no control %2 of kind %3, which the program needs")
                .arg(need.panel)
                .arg(need.control)
                .arg(KindNames(need.kind)));
        const char* other = need.kind == kKindText ? "readout" : "text";
        const QJsonObject c = Control(need.panel, need.control);
        const QString error = Error(Replaced(need.panel, need.control,
                                             QJsonObject{{"id", need.control},
                                                         {"kind", other},
                                                         {"label", c["label"]},
                                                         {"row", c["row"]},
                                                         {"column", c["column"]},
                                                         {"hidden", c["hidden"].toBool()}}));
        EXPECT_TRUE(error.endsWith(
            QStringLiteral("(id %1): is of kind \"%2\"; the program needs kind %3 here")
                .arg(need.control)
                .arg(QString::fromUtf8(other), KindNames(need.kind))))
            << error.toStdString();
    }
}

TEST_F(ProgramNeedsTest, EachControlThatMustShowFromTheStartHiddenIsRefused)
{
    int shown = 0;
    for (const ControlNeed& need : ProgramPanelNeeds().controls) {
        if (!need.visible) {
            continue;
        }
        ++shown;
        SCOPED_TRACE(
            QStringLiteral("panel %1 control %2").arg(need.panel).arg(need.control).toStdString());
        const QString error = Error(
            WithControl(need.panel, need.control, [](QJsonObject& c) { c["hidden"] = true; }));
        EXPECT_TRUE(error.endsWith(
            QStringLiteral("(id %1): is hidden; the program needs it shown from the start")
                .arg(need.control)))
            << error.toStdString();
    }
    int namedShown = 0;
    for (const PanelDesc& panel : ProgramLayout().panels) {
        namedShown += static_cast<int>(
            std::count_if(panel.controls.begin(), panel.controls.end(),
                          [](const ControlDesc& c) { return NamedForTheProgram(c) && !c.hidden; }));
    }
    EXPECT_EQ(shown, namedShown) << "every named control the layout shows from the start";
}

TEST_F(ProgramNeedsTest, EachNeededCommandHiddenOrRemovedIsRefused)
{
    for (const CommandNeed& need : ProgramPanelNeeds().commands) {
        const QString callback = QString::fromUtf8(need.callback);
        SCOPED_TRACE(callback.toStdString());
        const QString expected =
            QStringLiteral(
                "t.uir: panel %1: has no shown command bound to \"%2\", which the program "
                "needs to be usable")
                .arg(need.panel)
                .arg(callback);
        auto isTheCommand = [&](const QJsonObject& c) {
            return c["kind"] == "command" && c["callback"] == callback;
        };
        EXPECT_EQ(Error(Edited(need.panel,
                               [&](QJsonArray& controls, qsizetype i) {
                                   QJsonObject c = controls[i].toObject();
                                   if (isTheCommand(c)) {
                                       c["hidden"] = true;
                                       controls[i] = c;
                                   }
                               })),
                  expected);
        EXPECT_EQ(Error(Edited(need.panel,
                               [&](QJsonArray& controls, qsizetype i) {
                                   if (isTheCommand(controls[i].toObject())) {
                                       controls.removeAt(i);
                                   }
                               })),
                  expected);
    }
}

TEST_F(ProgramNeedsTest, EachNeededBindingRemovedOrOnAnotherKindIsRefused)
{
    int onControls = 0;
    for (const BindingNeed& need : ProgramPanelNeeds().bindings) {
        const QString callback = QString::fromUtf8(need.callback);
        SCOPED_TRACE(QStringLiteral("panel %1 control %2 callback %3")
                         .arg(need.panel)
                         .arg(need.control.value_or(-1))
                         .arg(callback)
                         .toStdString());
        if (!need.control) {
            QJsonObject top = layout_;
            QJsonArray panels = top["panels"].toArray();
            for (qsizetype p = 0; p < panels.size(); ++p) {
                QJsonObject panel = panels[p].toObject();
                if (panel["resource"].toInt() == need.panel) {
                    panel.remove("closeCallback");
                    panels[p] = panel;
                }
            }
            top["panels"] = panels;
            EXPECT_EQ(Error(QJsonDocument(top).toJson()),
                      QStringLiteral("t.uir: panel %1: has no \"closeCallback\"; the program "
                                     "needs \"%2\" called when its window is closed")
                          .arg(need.panel)
                          .arg(callback));
            continue;
        }
        ++onControls;
        const int id = *need.control;
        const QString key = QString::fromUtf8(need.key);
        QString error = Error(WithControl(need.panel, id, [&](QJsonObject& c) { c.remove(key); }));
        EXPECT_TRUE(error.startsWith(QStringLiteral("t.uir: panel %1, control ").arg(need.panel)))
            << error.toStdString();
        // A control's own callback is "callback"; another its kind binds is named by its key.
        const QString named = key == u"callback" ? key : u'"' + key + u'"';
        EXPECT_TRUE(
            error.endsWith(QStringLiteral("(id %1): has no %2; the program needs \"%3\" here")
                               .arg(id)
                               .arg(named, callback)))
            << error.toStdString();
        // The control made a caption that keeps the callback.
        unsigned takes = 0;
        for (const CallbackUse& use : ProgramPanelNeeds().callbacks) {
            takes = use.callback == callback ? use.kinds : takes;
        }
        const QJsonObject c = Control(need.panel, id);
        error = Error(Replaced(need.panel, id,
                               QJsonObject{{"id", id},
                                           {"kind", "text"},
                                           {"label", c["label"]},
                                           {"row", c["row"]},
                                           {"column", c["column"]},
                                           {"hidden", c["hidden"].toBool()},
                                           {"callback", callback}}));
        EXPECT_TRUE(error.endsWith(QStringLiteral("(id %1): callback \"%2\" cannot be bound to "
                                                  "kind \"text\", which does not raise its "
                                                  "events; it takes kind %3")
                                       .arg(id)
                                       .arg(callback, KindNames(takes))))
            << error.toStdString();
    }
    // Every callback the layout binds is one the behaviour depends on, but a
    // command's, which is needed by the command that raises it.
    int boundControls = 0;
    int closingPanels = 0;
    for (const PanelDesc& panel : ProgramLayout().panels) {
        closingPanels += panel.closeCallback.isEmpty() ? 0 : 1;
        for (const ControlDesc& c : panel.controls) {
            if (KindBit(c.fields) != kKindCommand) {
                c.forEachBound([&](QLatin1StringView, const QString&) { ++boundControls; });
            }
        }
    }
    EXPECT_EQ(onControls, boundControls)
        << "each binding of a control the layout makes, under any key";
    EXPECT_EQ(ProgramPanelNeeds().bindings.size(),
              static_cast<std::size_t>(onControls + closingPanels))
        << "and each panel's closing";
}

TEST_F(ProgramNeedsTest, EachCallbackOnAKindThatCannotRaiseItsEventsIsRefused)
{
    // The calculator's heading (a text) and the lamp raise none of the program's events.
    for (const CallbackUse& use : ProgramPanelNeeds().callbacks) {
        const QString callback = QString::fromUtf8(use.callback);
        SCOPED_TRACE(callback.toStdString());
        for (const auto& [id, kind] :
             {std::pair{CalcHeading(), "text"}, std::pair{kCalcStatus, "indicator"}}) {
            const QString error = Error(WithControl(
                kCalcPanelResource, id, [&](QJsonObject& c) { c["callback"] = callback; }));
            EXPECT_TRUE(error.endsWith(
                QStringLiteral(
                    "(id %1): callback \"%2\" cannot be bound to kind \"%3\", which does "
                    "not raise its events; it takes kind %4")
                    .arg(id)
                    .arg(callback, QString::fromUtf8(kind), KindNames(use.kinds))))
                << error.toStdString();
        }
        QJsonObject top = layout_;
        QJsonArray panels = top["panels"].toArray();
        for (qsizetype p = 0; p < panels.size(); ++p) {
            QJsonObject panel = panels[p].toObject();
            if (panel["resource"].toInt() == kCalcPanelResource) {
                panel["closeCallback"] = callback;
                panels[p] = panel;
            }
        }
        top["panels"] = panels;
        EXPECT_EQ(Error(QJsonDocument(top).toJson()),
                  use.onPanelClose
                      ? QString()
                      : QStringLiteral("t.uir: panel %1: callback \"%2\" cannot be the "
                                       "\"closeCallback\"")
                            .arg(kCalcPanelResource)
                            .arg(callback));
    }
    EXPECT_TRUE(Error(WithControl(kCalcPanelResource, kCalcResistance,
                                  [](QJsonObject& c) { c["callback"] = "Calculate"; }))
                    .endsWith(QStringLiteral("(id %1): callback \"Calculate\" cannot be bound to "
                                             "kind \"number\", which does not raise its events; "
                                             "it takes kind \"command\"")
                                  .arg(kCalcResistance)));
}

TEST_F(ProgramNeedsTest, OnlyShownControlsMayNotShareCells)
{
    const QJsonObject calculate = Control(kCalcPanelResource, kCalcCalculateButton);
    auto onCellOfCalculate = [&](QJsonObject& c) {
        c["row"] = calculate["row"];
        c["column"] = calculate["column"];
    };
    EXPECT_TRUE(Error(WithControl(kCalcPanelResource, kCalcQ, onCellOfCalculate))
                    .contains("and both are shown"));
    EXPECT_EQ(Error(WithControl(kCalcPanelResource, CalcHeading(),
                                [&](QJsonObject& c) {
                                    onCellOfCalculate(c);
                                    c["hidden"] = true;
                                })),
              QString())
        << "a hidden control of the user's own may share a cell";
}

TEST(GraphKeys, TheProgramsChartHasUnitsAndColumnTitles)
{
    const LayoutResult r = ReadLayoutFile(QStringLiteral(ONDEL_LAYOUT_FILE), KnownCallback);
    ASSERT_TRUE(r.layout) << r.error.toStdString();
    const GraphKind* graph = nullptr;
    for (const ControlDesc& c : r.layout->panel(kChartPanelResource)->controls) {
        graph = graph ? graph : c.as<GraphKind>();
    }
    ASSERT_TRUE(graph);
    EXPECT_EQ(graph->xUnit, QStringLiteral("Hz"));
    EXPECT_EQ(graph->yUnit, QStringLiteral("Ω"));
    // The traces' own headings and keys come with them from the program.
    EXPECT_EQ(graph->xColumn, QStringLiteral("f (Hz)"));
    EXPECT_EQ(graph->bandsKey, QStringLiteral("B"));
}

} // namespace
