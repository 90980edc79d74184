#include "LayoutPlace.h"

QString LayoutPlace::text() const
{
    QString words = inside_ ? QStringLiteral("%1, %2 %3")
                                  .arg(inside_->text(), QLatin1StringView(part_))
                                  .arg(number_)
                            : text_;
    if (id_) {
        words += QStringLiteral(" (id %1)").arg(*id_);
    }
    return words;
}
