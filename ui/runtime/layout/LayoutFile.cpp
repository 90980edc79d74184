#include "LayoutFile.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include "JsonDuplicateKeys.h"
#include "LayoutFileBytes.h"
#include "ObjectReader.h"

LayoutResult ParseLayout(const QByteArray& bytes, const QString& fileName,
                         const CallbackKnown& callbackKnown, const LayoutNeeds* needs)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        const JsonPlace place = PlaceOf(bytes, parseError.offset);
        return {std::nullopt, QStringLiteral("%1:%2:%3: syntax error: %4")
                                  .arg(fileName)
                                  .arg(place.line)
                                  .arg(place.column)
                                  .arg(parseError.errorString())};
    }
    // Checked only once the text is known to be JSON, so a syntax error is
    // reported as such rather than as a key the scan happened to see twice.
    if (const auto fault = FindDuplicateKey(bytes)) {
        return {std::nullopt, fault->message(fileName)};
    }
    try {
        LayoutDesc layout = ReadLayoutDocument(doc, callbackKnown);
        if (needs) {
            CheckLayoutNeeds(layout, *needs);
        }
        return {std::move(layout), {}};
    } catch (const Fault& fault) {
        return {std::nullopt, QStringLiteral("%1: %2: %3").arg(fileName, fault.where, fault.what)};
    }
}
