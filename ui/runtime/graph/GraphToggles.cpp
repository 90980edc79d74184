#include "GraphToggles.h"

#include "TraceStore.h"

GraphToggles::GraphToggles(int bandsKey, int snapKey, int frameKey)
    : bandsKey_(bandsKey), snapKey_(snapKey), frameKey_(frameKey)
{
}

bool GraphToggles::setTraceKey(int handle, int key)
{
    if (key == 0 || key == bandsKey_ || key == snapKey_ || key == frameKey_) {
        return false;
    }
    keyOf_[handle] = key;
    shown_.try_emplace(key, false);
    return true;
}

void GraphToggles::forget(int handle)
{
    keyOf_.erase(handle);
}

GraphToggles::Target GraphToggles::target(int key) const
{
    if (key == 0) {
        return Target::Nothing;
    }
    if (key == bandsKey_) {
        return Target::Bands;
    }
    return shown_.contains(key) ? Target::Traces : Target::Nothing;
}

GraphToggles::Target GraphToggles::press(int key)
{
    const Target t = target(key);
    if (t == Target::Traces) {
        shown_[key] = !shown_[key];
    }
    return t;
}

GraphToggles::Target GraphToggles::click(int handle)
{
    const auto it = keyOf_.find(handle);
    return it == keyOf_.end() ? Target::Nothing : press(it->second);
}

bool GraphToggles::traceShown(int handle) const
{
    const auto it = keyOf_.find(handle);
    return it == keyOf_.end() || shown_.at(it->second);
}

bool GraphToggles::keyShown(int key) const
{
    const auto it = shown_.find(key);
    return it != shown_.end() && it->second;
}

void GraphToggles::applyTo(TraceStore& traces) const
{
    for (const Trace& trace : traces.traces()) {
        traces.setShown(trace.handle, traceShown(trace.handle));
    }
}
