#include "ObjectReader.h"

#include <algorithm>
#include <cmath>

#include "LayoutLimits.h"
#include "ParseColour.h"

ObjectReader::ObjectReader(const QJsonObject& object, LayoutPlace where)
    : object_(object), where_(std::move(where))
{
    used_.reserve(16);
}

void ObjectReader::fail(const QString& what) const
{
    throw Fault{where_.text(), what};
}

void ObjectReader::rejectUnknownKeys() const
{
    // Every key of the object was found by a different question: none is unknown.
    if (found_ == object_.size()) {
        return;
    }
    for (auto it = object_.begin(); it != object_.end(); ++it) {
        if (std::find(used_.begin(), used_.end(), it.key()) == used_.end()) {
            fail(QStringLiteral("unknown key %1").arg(Quoted(it.key())));
        }
    }
}

std::optional<QJsonValue> ObjectReader::find(const QString& key)
{
    const bool askedBefore = std::find(used_.begin(), used_.end(), key) != used_.end();
    if (!askedBefore) {
        used_.push_back(key);
    }
    const auto it = object_.constFind(key);
    if (it == object_.constEnd()) {
        return std::nullopt;
    }
    found_ += askedBefore ? 0 : 1;
    return it.value();
}

bool ObjectReader::has(const QString& key)
{
    return find(key).has_value();
}

QJsonValue ObjectReader::required(const QString& key)
{
    const std::optional<QJsonValue> v = find(key);
    if (!v) {
        fail(QStringLiteral("missing %1").arg(Quoted(key)));
    }
    return *v;
}

int ObjectReader::integer(const QString& key, std::optional<int> fallback, int lowest, int highest)
{
    const std::optional<QJsonValue> found = find(key);
    if (!found) {
        if (!fallback) {
            fail(QStringLiteral("missing %1").arg(Quoted(key)));
        }
        return *fallback;
    }
    const QJsonValue& v = *found;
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
    const std::optional<QJsonValue> found = find(key);
    if (!found) {
        return fallback;
    }
    const QJsonValue& v = *found;
    if (!v.isDouble() || !std::isfinite(v.toDouble())) {
        fail(QStringLiteral("%1 must be a number").arg(Quoted(key)));
    }
    return v.toDouble();
}

QString ObjectReader::string(const QString& key, std::optional<QString> fallback)
{
    const std::optional<QJsonValue> found = find(key);
    if (!found) {
        if (!fallback) {
            fail(QStringLiteral("missing %1").arg(Quoted(key)));
        }
        return *fallback;
    }
    return checkedString(key, *found);
}

std::optional<QString> ObjectReader::optionalString(const QString& key)
{
    const std::optional<QJsonValue> found = find(key);
    if (!found) {
        return std::nullopt;
    }
    return checkedString(key, *found);
}

QString ObjectReader::checkedString(const QString& key, const QJsonValue& v) const
{
    if (!v.isString()) {
        fail(QStringLiteral("%1 must be a string").arg(Quoted(key)));
    }
    QString text = v.toString();
    if (text.size() > kMaxTextLength) {
        fail(
            QStringLiteral("%1 is longer than %2 characters").arg(Quoted(key)).arg(kMaxTextLength));
    }
    return text;
}

bool ObjectReader::boolean(const QString& key)
{
    const std::optional<QJsonValue> found = find(key);
    if (!found) {
        return false;
    }
    const QJsonValue& v = *found;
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

ObjectReader ReaderAt(const QJsonValue& value, LayoutPlace where)
{
    if (!value.isObject()) {
        throw Fault{where.text(), QStringLiteral("must be an object")};
    }
    return ObjectReader(value.toObject(), std::move(where));
}
