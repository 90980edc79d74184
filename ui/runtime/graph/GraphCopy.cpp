#include "GraphCopy.h"

#include <memory>

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QImage>
#include <QMimeData>

#include "SweepTable.h"
#include "TraceStore.h"

QString CopiedText(const TraceStore& traces, const QString& xColumn, const QString& note,
                   QChar decimalMark)
{
    // With nothing drawable the table would be rows of NaN and infinities; the
    // note that says why the plot is empty says it better.
    const bool nothingDrawable = !traces.empty() && !traces.anyDrawable();
    return nothingDrawable ? note : SweepTable(traces, xColumn, decimalMark);
}

void CopyToClipboard(const QImage& picture, const QString& text)
{
    auto data = std::make_unique<QMimeData>();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    data->setData(QStringLiteral("image/png"), png);
    data->setImageData(picture);
    data->setText(text);
    // The clipboard owns what it holds.
    QApplication::clipboard()->setMimeData(data.release());
}
