#include "LanguageList.h"

#include <QList>

std::optional<QByteArray> BoundedLanguageList(const QByteArray& list)
{
    QByteArrayList kept;
    qsizetype from = 0;
    while (from <= list.size()) {
        qsizetype to = list.indexOf(':', from);
        if (to < 0) {
            to = list.size();
        }
        if (to > from) {
            if (kept.size() == kLanguagesKept) {
                return kept.join(':');
            }
            kept << list.mid(from, to - from);
        }
        from = to + 1;
    }
    return std::nullopt;
}
