#include "NumberInputKind.h"

#include "ObjectReader.h"

void NumberInputKind::read(ObjectReader& r)
{
    minimum = r.number(QStringLiteral("minimum"), minimum);
    maximum = r.number(QStringLiteral("maximum"), maximum);
    value = r.number(QStringLiteral("value"), 0.0);
    if (minimum > maximum) {
        r.fail(QStringLiteral("\"minimum\" is above \"maximum\""));
    }
    if (value < minimum || value > maximum) {
        r.fail(QStringLiteral("initial value %1 is outside its range %2 to %3")
                   .arg(value)
                   .arg(minimum)
                   .arg(maximum));
    }
}
