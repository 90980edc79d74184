#include "GraphControl.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QMimeData>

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
    data->setText(SweepTable(traces_, columns_));
    // The clipboard owns what it holds.
    QApplication::clipboard()->setMimeData(data.release());
}
