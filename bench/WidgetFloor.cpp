// Plain Qt with as many widgets as the program's two panels: a calculator
// window of labels, line edits, combo boxes, read-outs and buttons, and a
// hidden chart window of a chart view with its cursor read-out. Built with
// FLOOR_EXITS_AT_FIRST_PAINT it ends at the calculator's first paint, for
// start-up; built with FLOOR_WITHOUT_CHARTS as well it is the calculator
// window alone, without Qt Charts, which is the least a start can cost.
// Otherwise it runs until killed and answers input as the program does: Alt+H
// (the Chart button) shows the chart window and replots the sweep, Right and
// Left on the focused chart move a cursor line with two markers and fill six
// read-outs, Z shows or hides the impedance, B the two bands, + and - zoom
// about the cursor and compute a new 1000-point sweep over the span in view,
// and Enter in the inductance input replots a shown chart from the new value.
// With --reactivate each chart request and each new circuit also raises and
// activates the chart window, as a naive chart command would; --chart-size WxH
// gives the chart window the program's size when it is first shown.

#include <cstring>
#include <functional>

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "Calculations.h"
#include "ProgramState.h"

#ifndef FLOOR_WITHOUT_CHARTS
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <QAreaSeries>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QKeyEvent>
#include <QLineSeries>
#include <QLogValueAxis>

#include "FloorChart.h"
#endif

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

#ifndef FLOOR_WITHOUT_CHARTS

constexpr double kZoomStep = 0.8; // of the view's width per key press, as the program's
constexpr double kYPadding = 1.25;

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

    // The sweep of the circuit as calculated, as the program's chart request draws it.
    void replot()
    {
        if (!chart_) {
            build();
        }
        CalculateChart();
        x_.assign(f, f + kSweepPoints);
        xl_.assign(XLc, XLc + kSweepPoints);
        xc_.assign(XCc, XCc + kSweepPoints);
        z_.assign(ZSc, ZSc + kSweepPoints);
        draw(x_.front(), x_.back());
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) {
            return QWidget::eventFilter(watched, event);
        }
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Right:
        case Qt::Key_Left:
            index_ = std::clamp(
                index_ + (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Right ? 1 : -1), 0,
                kSweepPoints - 1);
            place();
            return true;
        case Qt::Key_Z:
            impedance_->setVisible(!impedance_->isVisible());
            fitY();
            return true;
        case Qt::Key_B:
            for (QAreaSeries* band : bands_) {
                band->setVisible(!band->isVisible());
            }
            return true;
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            zoom(kZoomStep);
            return true;
        case Qt::Key_Minus:
            zoom(1 / kZoomStep);
            return true;
        default:
            return QWidget::eventFilter(watched, event);
        }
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
        QChart* chart = chart_->chart();
        impedance_ = new QLineSeries(chart);
        impedance_->setName(QStringLiteral("Impedance"));
        QPen pen(QColor(0xB000B0), 1.5);
        pen.setCosmetic(true);
        impedance_->setPen(pen);
        chart->addSeries(impedance_);
        impedance_->attachAxis(&chart_->xAxis());
        impedance_->attachAxis(&chart_->yAxis());
        impedance_->setVisible(false);
        const char* names[] = {"Bandwidth", "Tolerance"};
        const QColor fills[] = {QColor(255, 200, 0, 60), QColor(0, 160, 160, 50)};
        for (std::size_t k = 0; k < bands_.size(); ++k) {
            auto* upper = new QLineSeries(chart);
            auto* lower = new QLineSeries(chart);
            bands_[k] = new QAreaSeries(upper, lower);
            bands_[k]->setName(QString::fromUtf8(names[k]));
            bands_[k]->setBrush(fills[k]);
            bands_[k]->setPen(Qt::NoPen);
            chart->addSeries(bands_[k]);
            bands_[k]->attachAxis(&chart_->xAxis());
            bands_[k]->attachAxis(&chart_->yAxis());
            bands_[k]->setVisible(false);
        }
        line_ = new QGraphicsLineItem(chart);
        for (auto*& m : markers_) {
            m = new QGraphicsEllipseItem(-3.5, -3.5, 7, 7, chart);
            m->setBrush(Qt::white);
        }
    }

    // Draws the points held over x from lo to hi.
    void draw(double lo, double hi)
    {
        chart_->setData(x_.data(), xl_.data(), xc_.data(), kSweepPoints);
        chart_->xAxis().setRange(lo, hi);
        QList<QPointF> points;
        points.reserve(kSweepPoints);
        for (int i = 0; i < kSweepPoints; ++i) {
            points.append(QPointF(x_[i], z_[i]));
        }
        impedance_->replace(points);
        fitY();
    }

    // The y axis over what is shown, and the bands over its whole height.
    void fitY()
    {
        auto [lo, hi] = std::minmax(
            {*std::min_element(xl_.begin(), xl_.end()), *std::max_element(xl_.begin(), xl_.end()),
             *std::min_element(xc_.begin(), xc_.end()), *std::max_element(xc_.begin(), xc_.end())});
        if (impedance_->isVisible()) {
            lo = std::min(lo, *std::min_element(z_.begin(), z_.end()));
            hi = std::max(hi, *std::max_element(z_.begin(), z_.end()));
        }
        lo /= kYPadding;
        hi *= kYPadding;
        chart_->yAxis().setRange(lo, hi);
        const double u = 1 / (2 * std::sqrt(L / C) / R);
        const double spread = std::sqrt(1 + u * u);
        const double ends[][2] = {{FRes * (spread - u), FRes * (spread + u)},
                                  {FRes / std::sqrt(1.1 * 1.05), FRes / std::sqrt(0.9 * 0.95)}};
        for (std::size_t k = 0; k < bands_.size(); ++k) {
            bands_[k]->upperSeries()->replace({{ends[k][0], hi}, {ends[k][1], hi}});
            bands_[k]->lowerSeries()->replace({{ends[k][0], lo}, {ends[k][1], lo}});
        }
    }

    // A new sweep over the span in view, narrowed or widened by factor about the cursor.
    void zoom(double factor)
    {
        const double at = std::log10(x_[static_cast<std::size_t>(index_)]);
        const double lo = at + (std::log10(chart_->xAxis().min()) - at) * factor;
        const double hi = at + (std::log10(chart_->xAxis().max()) - at) * factor;
        for (int i = 0; i < kSweepPoints; ++i) {
            const double x = std::pow(10.0, lo + (hi - lo) * i / (kSweepPoints - 1));
            const double omega = kTwoPi * x;
            x_[i] = x;
            xl_[i] = omega * L;
            xc_[i] = 1.0 / (omega * C);
            z_[i] = std::hypot(R, xl_[i] - xc_[i]);
        }
        draw(x_.front(), x_.back());
        index_ =
            std::clamp(static_cast<int>(std::lround((at - lo) / (hi - lo) * (kSweepPoints - 1))), 0,
                       kSweepPoints - 1);
        place();
    }

    void place()
    {
        QChart* chart = chart_->chart();
        const auto i = static_cast<std::size_t>(index_);
        const QPointF inductive = chart->mapToPosition(QPointF(x_[i], xl_[i]));
        const QPointF capacitive = chart->mapToPosition(QPointF(x_[i], xc_[i]));
        const QRectF area = chart->plotArea();
        line_->setLine(inductive.x(), area.top(), inductive.x(), area.bottom());
        markers_[0]->setPos(inductive);
        markers_[1]->setPos(capacitive);
        cursorLabel_->show();
        const double values[] = {x_[i], xl_[i], xc_[i]};
        for (std::size_t k = 0; k < readouts_.size(); ++k) {
            readouts_[k]->show();
            readouts_[k]->setText(k % 2 == 0 ? QString::number(values[k / 2], 'g', 6)
                                             : QString::number(static_cast<int>(k)));
            readouts_[k]->setCursorPosition(0);
        }
    }

    QGridLayout* grid_ = nullptr;
    QChartView* placeholder_ = nullptr;
    FloorChart* chart_ = nullptr;
    QLineSeries* impedance_ = nullptr;
    std::array<QAreaSeries*, 2> bands_{};
    QLabel* cursorLabel_ = nullptr;
    std::array<QLineEdit*, 6> readouts_{};
    QGraphicsLineItem* line_ = nullptr;
    std::array<QGraphicsEllipseItem*, 2> markers_{};
    std::vector<double> x_, xl_, xc_, z_;
    int index_ = kSweepPoints / 2;
};

#endif

// The calculator window: four inputs with their units, eleven read-outs with
// their captions, a status line and three buttons, laid out as the program's.
// The Chart button calls chart; Enter in the inductance input calculates and
// calls newCircuit.
class CalculatorWindow : public QWidget
{
  public:
    CalculatorWindow(std::function<void()> chart, std::function<void()> newCircuit)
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
                connect(edit, &QLineEdit::returnPressed, this, [edit, newCircuit] {
                    LVal = edit->text().toDouble();
                    CalculateCircuit();
                    newCircuit();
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
        connect(chartButton, &QPushButton::clicked, this, chart);
    }
};

#ifndef FLOOR_WITHOUT_CHARTS
// "WxH", or an invalid size.
QSize ParseSize(const char* text)
{
    const QStringList parts = QString::fromLatin1(text).split(u'x');
    bool w = false, h = false;
    if (parts.size() == 2) {
        const QSize size(parts[0].toInt(&w), parts[1].toInt(&h));
        if (w && h) {
            return size;
        }
    }
    return {};
}
#endif

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The layout file's example circuit: 1 Ω, 1 mH, 1 µF at 1 kHz.
    RVal = LVal = CVal = FVal = 1;
    RMult = 1;
    LMult = 0.001;
    CMult = 1e-6;
    FMult = 1000;
    CalculateCircuit();
#ifdef FLOOR_WITHOUT_CHARTS
    (void)argc;
    CalculatorWindow calculator([] {}, [] {});
#else
    bool reactivate = false;
    QSize chartSize;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--reactivate") == 0) {
            reactivate = true;
        } else if (std::strcmp(argv[i], "--chart-size") == 0 && i + 1 < argc) {
            chartSize = ParseSize(argv[++i]);
        }
    }
    ChartWindow chart;
    if (chartSize.isValid()) {
        chart.resize(chartSize);
    }
    const auto activate = [&chart] {
        chart.show();
        chart.raise();
        chart.activateWindow();
    };
    CalculatorWindow calculator(
        [&] {
            if (!chart.isVisible() || reactivate) {
                activate();
            }
            chart.replot();
        },
        [&] {
            if (chart.isVisible()) {
                if (reactivate) {
                    activate();
                }
                chart.replot();
            }
        });
#endif
#ifdef FLOOR_EXITS_AT_FIRST_PAINT
    FirstPaintExit exitAfterPaint{&calculator};
#endif
    calculator.show();
    return app.exec();
}
