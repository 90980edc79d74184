#include <functional>
#include <optional>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <gtest/gtest.h>

#include "Callbacks.h"
#include "GraphKind.h"
#include "LayoutFile.h"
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

TEST(LayoutFile, ProgramLayoutHoldsBothPanelsWithTheirInitialValues)
{
    const LayoutResult result = ReadLayoutFile(kLayout, KnownCallback);
    ASSERT_TRUE(result.layout) << result.error.toStdString();
    const PanelDesc* calc = result.layout->panel(2);
    const PanelDesc* chart = result.layout->panel(1);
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
    for (const Input in : {Input{5, 14, 1, "Ω"}, Input{3, 9, 0.001, "mH"}, Input{4, 11, 1e-6, "µF"},
                           Input{2, 7, 1000, "kHz"}}) {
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
    for (int id : {2, 3, 4, 6, 7, 10, 11}) {
        EXPECT_TRUE(control(chart, id).hidden) << id;
    }
    EXPECT_TRUE(control(chart, 5).as<GraphKind>());
    EXPECT_EQ(control(chart, 5).callback, "CursorUpdate");
    EXPECT_TRUE(control(calc, 22).as<ColourIndicatorKind>());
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
            for (const char* list : {"cursorReadouts", "staleControls"}) {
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
    EXPECT_EQ(shown, 59) << "8 inputs, 11 read-outs, the lamp and the graph; the design's 3 "
                            "inputs and 35 read-outs";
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
        QString error =
            Error(WithControl(need.panel, id, [](QJsonObject& c) { c.remove("callback"); }));
        EXPECT_TRUE(error.startsWith(QStringLiteral("t.uir: panel %1, control ").arg(need.panel)))
            << error.toStdString();
        EXPECT_TRUE(
            error.endsWith(QStringLiteral("(id %1): has no callback; the program needs \"%2\" here")
                               .arg(id)
                               .arg(callback)))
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
    EXPECT_EQ(onControls, 23) << "8 inputs, 11 read-outs, the graph and the design's 3 inputs";
    EXPECT_EQ(ProgramPanelNeeds().bindings.size(), 24u) << "and the calculator's closing";
}

TEST_F(ProgramNeedsTest, EachCallbackOnAKindThatCannotRaiseItsEventsIsRefused)
{
    // The calculator's heading (a text) and the lamp raise none of the program's events.
    for (const CallbackUse& use : ProgramPanelNeeds().callbacks) {
        const QString callback = QString::fromUtf8(use.callback);
        SCOPED_TRACE(callback.toStdString());
        for (const auto& [id, kind] : {std::pair{100, "text"}, std::pair{22, "indicator"}}) {
            const QString error =
                Error(WithControl(2, id, [&](QJsonObject& c) { c["callback"] = callback; }));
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
        QJsonObject calc = panels[1].toObject();
        calc["closeCallback"] = callback;
        panels[1] = calc;
        top["panels"] = panels;
        EXPECT_EQ(Error(QJsonDocument(top).toJson()),
                  use.onPanelClose ? QString()
                                   : QStringLiteral("t.uir: panel 2: callback \"%1\" cannot be the "
                                                    "\"closeCallback\"")
                                         .arg(callback));
    }
    EXPECT_TRUE(Error(WithControl(2, 5, [](QJsonObject& c) { c["callback"] = "Calculate"; }))
                    .endsWith("(id 5): callback \"Calculate\" cannot be bound to kind \"number\", "
                              "which does not raise its events; it takes kind \"command\""));
}

TEST_F(ProgramNeedsTest, OnlyShownControlsMayNotShareCells)
{
    auto onCellOf23 = [this](QJsonObject& c) {
        for (const auto& control :
             layout_["panels"].toArray()[1].toObject()["controls"].toArray()) {
            if (control.toObject()["id"].toInt() == 23) {
                c["row"] = control.toObject()["row"];
                c["column"] = control.toObject()["column"];
            }
        }
    };
    EXPECT_TRUE(Error(WithControl(2, 19, onCellOf23)).contains("and both are shown"));
    EXPECT_EQ(Error(WithControl(2, 100,
                                [&](QJsonObject& c) {
                                    onCellOf23(c);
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
    for (const ControlDesc& c : r.layout->panel(1)->controls) {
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
