#pragma once

#include <QChar>
#include <QString>

class QImage;
class TraceStore;

// What the graph puts on the clipboard for a copy: its traces as a table, or,
// while nothing of them can be drawn, the note that says why; with nothing
// plotted, nothing.
QString CopiedText(const TraceStore& traces, const QString& xColumn, const QString& note,
                   QChar decimalMark);

// The picture, as PNG and as an image, and the text, on the clipboard at once.
void CopyToClipboard(const QImage& picture, const QString& text);
