#include "ParseColour.h"

std::optional<int> ParseColour(QStringView text)
{
    if (text.size() != 7 || text[0] != u'#') {
        return std::nullopt;
    }
    int value = 0;
    for (QChar c : text.sliced(1)) {
        const char16_t u = c.unicode();
        int digit;
        if (u >= u'0' && u <= u'9') {
            digit = u - u'0';
        } else if (u >= u'a' && u <= u'f') {
            digit = u - u'a' + 10;
        } else if (u >= u'A' && u <= u'F') {
            digit = u - u'A' + 10;
        } else {
            return std::nullopt;
        }
        value = value * 16 + digit;
    }
    return value;
}
