#include "platform/ui/animation/MediaClock.h"

#include <chrono>

namespace ui {

namespace {

std::function<double()>& source() {
    static std::function<double()> installed;
    return installed;
}

} // namespace

double MediaClock::now() {
    if (source())
        return source()();
    auto sinceBoot = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<double>(sinceBoot).count();
}

void MediaClock::setSource(std::function<double()> newSource) {
    source() = std::move(newSource);
}

} // namespace ui
