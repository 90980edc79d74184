#include "ChartTitle.h"

#include <QStringList>

bool ChartTitle::set(int part, const QString& text)
{
    QString& now = parts_[part];
    if (now == text) {
        return false;
    }
    now = text;
    return true;
}

QString ChartTitle::text() const
{
    QStringList parts;
    for (const auto& [part, text] : parts_) {
        parts << text;
    }
    return parts.join(QStringLiteral(", "));
}
