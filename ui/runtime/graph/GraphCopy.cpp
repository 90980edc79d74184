#include "GraphControl.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QGraphicsSimpleTextItem>
#include <QMimeData>

#include "NumberText.h"
#include "SweepTable.h"

void GraphControl::copyToClipboard()
{
    ensureParts();
    auto data = std::make_unique<QMimeData>();
    const QImage picture = grab().toImage();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    data->setData(QStringLiteral("image/png"), png);
    data->setImageData(picture);
    // With nothing drawable the table would be rows of NaN and infinities; the
    // note that says why the plot is empty says it better.
    const bool nothingDrawable = !traces_.empty() && !traces_.anyDrawable();
    data->setText(nothingDrawable ? note_->text()
                                  : SweepTable(traces_, xColumn_, DecimalMark(locale())));
    // The clipboard owns what it holds.
    QApplication::clipboard()->setMimeData(data.release());
}
