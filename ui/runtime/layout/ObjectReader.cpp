#include "ObjectReader.h"

#include <cmath>

#include "LayoutLimits.h"
#include "ParseColour.h"

ObjectReader::ObjectReader(const QJsonObject& object, QString where)
    : object_(object), where_(std::move(where))
{
}

void ObjectReader::fail(const QString& what) const
{
    throw Fault{where_, what};
}

void ObjectReader::rejectUnknownKeys() const
{
    for (auto it = object_.begin(); it != object_.end(); ++it) {
        if (!used_.contains(it.key())) {
            fail(QStringLiteral("unknown key %1").arg(Quoted(it.key())));
        }
    }
}

bool ObjectReader::has(const QString& key)
{
    used_.insert(key);
    return object_.contains(key);
}

QJsonValue ObjectReader::required(const QString& key)
{
    if (!has(key)) {
        fail(QStringLiteral("missing %1").arg(Quoted(key)));
    }
    return object_.value(key);
}

int ObjectReader::integer(const QString& key, std::optional<int> fallback, int lowest, int highest)
{
    if (!has(key)) {
        if (!fallback) {
            fail(QStringLiteral("missing %1").arg(Quoted(key)));
        }
        return *fallback;
    }
    const QJsonValue v = object_.value(key);
    const double d = v.toDouble();
    if (!v.isDouble() || d != std::floor(d) || d < lowest || d > highest) {
        fail(QStringLiteral("%1 must be a whole number from %2 to %3")
                 .arg(Quoted(key))
                 .arg(lowest)
                 .arg(highest));
    }
    return static_cast<int>(d);
}

double ObjectReader::number(const QString& key, double fallback)
{
    if (!has(key)) {
        return fallback;
    }
    const QJsonValue v = object_.value(key);
    if (!v.isDouble() || !std::isfinite(v.toDouble())) {
        fail(QStringLiteral("%1 must be a number").arg(Quoted(key)));
    }
    return v.toDouble();
}

QString ObjectReader::string(const QString& key, std::optional<QString> fallback)
{
    if (!has(key)) {
        if (!fallback) {
            fail(QStringLiteral("missing %1").arg(Quoted(key)));
        }
        return *fallback;
    }
    const QJsonValue v = object_.value(key);
    if (!v.isString()) {
        fail(QStringLiteral("%1 must be a string").arg(Quoted(key)));
    }
    if (v.toString().size() > kMaxTextLength) {
        fail(
            QStringLiteral("%1 is longer than %2 characters").arg(Quoted(key)).arg(kMaxTextLength));
    }
    return v.toString();
}

bool ObjectReader::boolean(const QString& key)
{
    if (!has(key)) {
        return false;
    }
    const QJsonValue v = object_.value(key);
    if (!v.isBool()) {
        fail(QStringLiteral("%1 must be true or false").arg(Quoted(key)));
    }
    return v.toBool();
}

QJsonArray ObjectReader::array(const QString& key)
{
    const QJsonValue v = required(key);
    if (!v.isArray()) {
        fail(QStringLiteral("%1 must be a list").arg(Quoted(key)));
    }
    return v.toArray();
}

int ObjectReader::colour(const QString& key)
{
    const std::optional<int> value = ParseColour(string(key, std::nullopt));
    if (!value) {
        fail(QStringLiteral("%1 must be a colour written #RRGGBB").arg(Quoted(key)));
    }
    return *value;
}

ObjectReader ReaderAt(const QJsonValue& value, const QString& where)
{
    if (!value.isObject()) {
        throw Fault{where, QStringLiteral("must be an object")};
    }
    return ObjectReader(value.toObject(), where);
}
