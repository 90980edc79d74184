#pragma once

#include <optional>

#include <QString>

// Where in a layout file a reader is, as a fault names it: "panel 2, control 3
// (id 21)". A file almost never has a fault, so a place inside another is put
// into words only when one is reported, not for every control read.
class LayoutPlace
{
  public:
    // A place given whole, "top level" or "panel 2".
    LayoutPlace(QString text) : text_(std::move(text)) {}
    // The numbered part of another place, which must outlive it: ("control", 3)
    // inside "panel 2" is "panel 2, control 3".
    LayoutPlace(const LayoutPlace& inside, const char* part, qsizetype number)
        : inside_(&inside), part_(part), number_(number)
    {
    }

    // The same place with the identifier of the control it names: "… (id 21)".
    LayoutPlace withId(int id) const
    {
        LayoutPlace named = *this;
        named.id_ = id;
        return named;
    }

    QString text() const;

  private:
    QString text_;
    const LayoutPlace* inside_ = nullptr;
    const char* part_ = nullptr;
    qsizetype number_ = 0;
    std::optional<int> id_;
};
