#include "ValueList.h"

#include <QCoreApplication>

QString JoinValues(const QStringList& values)
{
    return values.join(QCoreApplication::translate(
        "Readout", ", ", "between quantities written with their values, as in L = 1 mH, C = 1 µF"));
}
