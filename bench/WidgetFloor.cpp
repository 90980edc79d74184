// Plain Qt with as many widgets as the program's two panels: a calculator
// window of labels, line edits, combo boxes, read-outs and buttons, and a
// hidden chart window of a chart view with its cursor read-out. Built with
// FLOOR_EXITS_AT_FIRST_PAINT it ends at the calculator's first paint, for
// start-up. Otherwise it runs until killed and answers input as the program
// does: Alt+H (the Chart button) shows the chart window and replots the sweep,
// Right and Left on the focused chart move a cursor line with two markers and
// fill six read-outs, and Enter in the inductance input replots a shown chart
// from the new value. With --reactivate each chart request also raises and
// activates the chart window, as a naive chart command would.

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "Calculations.h"
#include "FloorChart.h"
#include "ProgramState.h"

#ifdef FLOOR_EXITS_AT_FIRST_PAINT
#include "FirstPaintExit.h"
#endif

// The sweep is filled for the chart view; nothing else is drawn from it.
void PaintPlot() {}

namespace {

QLineEdit* AddReadout(QGridLayout& grid, int row, int column)
{
    auto* r = new QLineEdit;
    r->setReadOnly(true);
    r->setAlignment(Qt::AlignRight);
    grid.addWidget(r, row, column);
    return r;
}

// The chart window: a chart view with a cursor that the arrow keys move over
// the sweep, and the cursor's read-outs beneath it, hidden until it first moves.
class ChartWindow : public QWidget
{
  public:
    ChartWindow()
    {
        setWindowTitle(QStringLiteral("Floor — Reactance Chart"));
        grid_ = new QGridLayout(this);
        // A bare view until the first request: it loads and sets up Qt Charts,
        // and the axes and series wait until there is something to show.
        placeholder_ = new QChartView;
        grid_->addWidget(placeholder_, 0, 0, 1, 7);
        grid_->setRowStretch(0, 1);
        int column = 1;
        for (const char* caption : {"Frequency", "Inductive reactance", "Capacitive reactance"}) {
            grid_->addWidget(new QLabel(QString::fromUtf8(caption)), 1, column, 1, 2);
            column += 2;
        }
        cursorLabel_ = new QLabel(QStringLiteral("Cursor"));
        cursorLabel_->hide();
        grid_->addWidget(cursorLabel_, 2, 0);
        for (int i = 0; i < 6; ++i) {
            readouts_[i] = AddReadout(*grid_, 2, i + 1);
            readouts_[i]->hide();
        }
    }

    void replot()
    {
        if (!chart_) {
            build();
        }
        CalculateChart();
        chart_->setData(f, XLc, XCc, kSweepPoints);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Right || key == Qt::Key_Left) {
                index_ = std::clamp(index_ + (key == Qt::Key_Right ? 1 : -1), 0, kSweepPoints - 1);
                place();
                return true;
            }
        }
        return QWidget::eventFilter(watched, event);
    }

  private:
    void build()
    {
        chart_ = new FloorChart;
        chart_->setFocusPolicy(Qt::StrongFocus);
        chart_->installEventFilter(this);
        delete grid_->replaceWidget(placeholder_, chart_);
        delete placeholder_;
        placeholder_ = nullptr;
        line_ = new QGraphicsLineItem(chart_->chart());
        for (auto*& m : markers_) {
            m = new QGraphicsEllipseItem(-3.5, -3.5, 7, 7, chart_->chart());
            m->setBrush(Qt::white);
        }
    }

    void place()
    {
        QChart* chart = chart_->chart();
        const QPointF inductive = chart->mapToPosition(QPointF(f[index_], XLc[index_]));
        const QPointF capacitive = chart->mapToPosition(QPointF(f[index_], XCc[index_]));
        const QRectF area = chart->plotArea();
        line_->setLine(inductive.x(), area.top(), inductive.x(), area.bottom());
        markers_[0]->setPos(inductive);
        markers_[1]->setPos(capacitive);
        cursorLabel_->show();
        const double values[] = {f[index_], XLc[index_], XCc[index_]};
        for (std::size_t i = 0; i < readouts_.size(); ++i) {
            readouts_[i]->show();
            readouts_[i]->setText(i % 2 == 0 ? QString::number(values[i / 2], 'g', 6)
                                             : QString::number(static_cast<int>(i)));
            readouts_[i]->setCursorPosition(0);
        }
    }

    QGridLayout* grid_ = nullptr;
    QChartView* placeholder_ = nullptr;
    FloorChart* chart_ = nullptr;
    QLabel* cursorLabel_ = nullptr;
    std::array<QLineEdit*, 6> readouts_{};
    QGraphicsLineItem* line_ = nullptr;
    std::array<QGraphicsEllipseItem*, 2> markers_{};
    int index_ = kSweepPoints / 2;
};

// The calculator window: four inputs with their units, eleven read-outs with
// their captions, a status line and three buttons, laid out as the program's.
class CalculatorWindow : public QWidget
{
  public:
    explicit CalculatorWindow(QWidget& chart)
    {
        setWindowTitle(QStringLiteral("Floor — Resonant Circuit Calculator"));
        auto* grid = new QGridLayout(this);
        grid->addWidget(new QLabel(QStringLiteral("Circuit")), 0, 0, 1, 3);
        grid->addWidget(new QLabel(QStringLiteral("Results")), 0, 4, 1, 3);
        const char* inputs[] = {"&Resistance", "&Inductance", "C&apacitance", "&Frequency"};
        const char* units[][4] = {{"mΩ", "Ω", "kΩ", "MΩ"},
                                  {"nH", "µH", "mH", "H"},
                                  {"pF", "nF", "µF", "mF"},
                                  {"Hz", "kHz", "MHz", "GHz"}};
        for (int i = 0; i < 4; ++i) {
            auto* label = new QLabel(QString::fromUtf8(inputs[i]));
            auto* edit = new QLineEdit(QStringLiteral("1"));
            label->setBuddy(edit);
            auto* unit = new QComboBox;
            for (const char* u : units[i]) {
                unit->addItem(QString::fromUtf8(u));
            }
            unit->setCurrentIndex(i == 1 || i == 2 ? 2 : 1);
            grid->addWidget(label, i + 1, 0);
            grid->addWidget(edit, i + 1, 1);
            grid->addWidget(unit, i + 1, 2);
            if (i == 1) {
                connect(edit, &QLineEdit::returnPressed, this, [edit, &chart] {
                    LVal = edit->text().toDouble();
                    CalculateCircuit();
                    if (chart.isVisible()) {
                        static_cast<ChartWindow&>(chart).replot();
                    }
                });
            }
        }
        const char* results[] = {"Resonant frequency",        "Inductive reactance",
                                 "Capacitive reactance",      "Inductance for resonance",
                                 "Capacitance for resonance", "Inductive Q"};
        const double values[] = {5.03293, 6.28318, 159.155, 25.3303, 25.3303, 6.28318};
        const char* powers[] = {"×10³ Hz", "Ω", "Ω", "×10⁻³ H", "×10⁻⁶ F"};
        for (int i = 0; i < 6; ++i) {
            grid->addWidget(new QLabel(QString::fromUtf8(results[i])), i + 1, 4);
            AddReadout(*grid, i + 1, 5)->setText(QString::number(values[i], 'g', 6));
            if (i < 5) {
                AddReadout(*grid, i + 1, 6)->setText(QString::fromUtf8(powers[i]));
            }
        }
        grid->addWidget(new QLabel(QStringLiteral("✓ Results up to date")), 6, 0, 1, 3);
        grid->addWidget(new QPushButton(QStringLiteral("&Calculate")), 7, 4);
        auto* chartButton = new QPushButton(QStringLiteral("C&hart"));
        grid->addWidget(chartButton, 7, 5);
        auto* quit = new QPushButton(QStringLiteral("&Quit"));
        grid->addWidget(quit, 7, 6);
        connect(quit, &QPushButton::clicked, qApp, &QApplication::quit);
        connect(chartButton, &QPushButton::clicked, this, [&chart] {
            if (!chart.isVisible() || reactivate) {
                chart.show();
                chart.raise();
                chart.activateWindow();
            }
            static_cast<ChartWindow&>(chart).replot();
        });
    }

    static inline bool reactivate = false;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--reactivate") == 0) {
            CalculatorWindow::reactivate = true;
        }
    }
    // The layout file's example circuit: 1 Ω, 1 mH, 1 µF at 1 kHz.
    RVal = LVal = CVal = FVal = 1;
    RMult = 1;
    LMult = 0.001;
    CMult = 1e-6;
    FMult = 1000;
    CalculateCircuit();
    ChartWindow chart;
    CalculatorWindow calculator(chart);
#ifdef FLOOR_EXITS_AT_FIRST_PAINT
    FirstPaintExit exitAfterPaint{&calculator};
#endif
    calculator.show();
    return app.exec();
}
