#pragma once

#include <cstdint>
#include <functional>

// A count of the changes that can alter what the plot's picture shows. Each
// part drawn into the picture bumps it where its own state changes, so no
// caller has to remember to; the picture is made again when the count has
// moved since it was made.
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
    std::uint64_t value() const { return count_; }
    // Called after each bump; the picture listens, to be made again in time.
    void setOnBump(std::function<void()> onBump) { onBump_ = std::move(onBump); }

  private:
    std::uint64_t count_ = 0;
    std::function<void()> onBump_;
};
