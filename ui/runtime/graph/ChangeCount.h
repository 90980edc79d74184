#pragma once

#include <cstdint>
#include <functional>

// A count of the changes that can alter what the plot's picture shows. Each
// part drawn into the picture bumps it where its own state changes, so no
// caller has to remember to; the picture is made again when the count has
// moved since it was made. A change that moves everything the plot shows (the
// axes' spans, the plot's size, the colours, the font or the language) says
// so, and the picture made after it is taken as changed everywhere rather than
// compared with the one before, pixel row by row, only to find that out.
class ChangeCount
{
  public:
    void bump()
    {
        ++count_;
        if (onBump_) {
            onBump_();
        }
    }
    void bumpAll()
    {
        allAt_ = count_ + 1;
        bump();
    }
    std::uint64_t value() const { return count_; }
    // The count that the last change of everything brought.
    std::uint64_t allAt() const { return allAt_; }
    // Called after each bump; the picture listens, to be made again in time.
    void setOnBump(std::function<void()> onBump) { onBump_ = std::move(onBump); }

  private:
    std::uint64_t count_ = 0;
    std::uint64_t allAt_ = 0;
    std::function<void()> onBump_;
};
