#include "MessageBox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>
#include <QStyle>

namespace {

// The title bar also holds the window's icon and its close, maximise and
// minimise buttons, each about as wide as the bar is high.
constexpr int kTitleBarButtons = 4;

int TitleWidth(const QString& title, const QWidget& box)
{
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(title) + (kTitleBarButtons + 1) * metrics.height() +
           box.style()->pixelMetric(QStyle::PM_LayoutLeftMargin) +
           box.style()->pixelMetric(QStyle::PM_LayoutRightMargin);
}

} // namespace

std::unique_ptr<QMessageBox> MakeMessageBox(const QString& title, const QString& message,
                                            QWidget* parent)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Information, title, message,
                                             QMessageBox::Ok, parent);
    // QMessageBox sets its own size from its text; a spacer across its grid is
    // the one width it keeps to.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
        grid->addItem(
            new QSpacerItem(TitleWidth(title, *box), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
            grid->rowCount(), 0, 1, grid->columnCount());
    }
    return box;
}
