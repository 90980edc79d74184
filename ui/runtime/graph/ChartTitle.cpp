#include "ChartTitle.h"

#include <QChart>
#include <QStringList>

#include "ValueList.h"

bool ChartTitle::set(int part, const QString& text)
{
    QString& now = parts_[part];
    // The same title again would lay the whole chart out again for nothing.
    if (now == text) {
        return false;
    }
    now = text;
    // Counted once the chart has it, so that the picture is made again after
    // the layout the new title asks for.
    chart_.setTitle(this->text());
    changes_.bump();
    return true;
}

QString ChartTitle::text() const
{
    QStringList parts;
    for (const auto& [part, text] : parts_) {
        parts << text;
    }
    return JoinValues(parts);
}
