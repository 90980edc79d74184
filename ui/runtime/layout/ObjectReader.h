#pragma once

#include <optional>
#include <vector>

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include "LayoutPlace.h"
#include "QuotedName.h"

// Thrown while a layout file is read, to leave from any depth with the fault;
// the reader's public functions turn it into the error line.
struct Fault
{
    QString where;
    QString what;
};

// Reads one JSON object strictly: each value must have the type and range asked
// for, and every key must be one the reader asked for, so a misspelt key is
// reported instead of silently falling back to a default. Faults name the place
// the reader was given.
class ObjectReader
{
  public:
    ObjectReader(const QJsonObject& object, LayoutPlace where);

    [[noreturn]] void fail(const QString& what) const;
    void rejectUnknownKeys() const;

    bool has(const QString& key);
    QJsonValue required(const QString& key);
    int integer(const QString& key, std::optional<int> fallback, int lowest, int highest);
    double number(const QString& key, double fallback);
    QString string(const QString& key, std::optional<QString> fallback);
    // The string at key, or nothing where the object has no such key.
    std::optional<QString> optionalString(const QString& key);
    bool boolean(const QString& key);
    QJsonArray array(const QString& key);
    int colour(const QString& key);

    const LayoutPlace& where() const { return where_; }
    void setWhere(LayoutPlace where) { where_ = std::move(where); }

  private:
    // The value at key, marking the key as asked for.
    std::optional<QJsonValue> find(const QString& key);

    // The value at key as a string within the length limit.
    QString checkedString(const QString& key, const QJsonValue& v) const;

    QJsonObject object_;
    LayoutPlace where_;
    // The keys asked for: a handful per object, so a list searched from the start
    // costs less than a set that allocates for each.
    std::vector<QString> used_;
    qsizetype found_ = 0; // of the keys asked for, those the object has
};

// The reader of a value that must be an object.
ObjectReader ReaderAt(const QJsonValue& value, LayoutPlace where);
