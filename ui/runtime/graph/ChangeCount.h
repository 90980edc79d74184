#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include <QRectF>
#include <QRegion>

// A count of the changes that can alter what the plot's picture shows. Each
// part drawn into the picture bumps it where its own state changes, so no
// caller has to remember to; the picture is made again when the count has
// moved since it was made. A change that moves everything the plot shows (the
// axes' spans, the plot's size, the colours, the font or the language) says
// so, and the picture made after it is taken as changed everywhere rather than
// compared with the one before, pixel row by row, only to find that out; a
// change that knows the area it alters says that, and the picture is made
// again there alone while every change since it was made knew its area.
class ChangeCount
{
  public:
    // A change whose area is not known.
    void bump()
    {
        unknownAt_ = count_ + 1;
        count();
    }
    void bumpAll()
    {
        allAt_ = count_ + 1;
        bump();
    }
    // A change inside area, in the chart's coordinates, and nowhere else.
    void bumpWithin(const QRectF& area)
    {
        areas_ += area.toAlignedRect();
        count();
    }
    std::uint64_t value() const { return count_; }
    // The counts that the last change of everything and the last change of an
    // area not known brought.
    std::uint64_t allAt() const { return allAt_; }
    std::uint64_t unknownAt() const { return unknownAt_; }
    // The areas of the changes since the last call.
    QRegion takeAreas() { return std::exchange(areas_, QRegion()); }
    // Called after each bump; the picture listens, to be made again in time.
    void setOnBump(std::function<void()> onBump) { onBump_ = std::move(onBump); }

  private:
    void count()
    {
        ++count_;
        if (onBump_) {
            onBump_();
        }
    }

    std::uint64_t count_ = 0;
    std::uint64_t allAt_ = 0;
    std::uint64_t unknownAt_ = 0;
    QRegion areas_;
    std::function<void()> onBump_;
};
