/*
 * Holds the decoding limits for the whole process in one lazily created static, guarded by a
 * second static mutex. Both getter and setter copy the struct under the lock, so no caller keeps a
 * reference to the shared value.
 */
#include "platform/graphics/ImageDecodingLimits.h"

#include <mutex>

namespace graphics {
namespace {

std::mutex& limitsMutex() {
    static std::mutex mutex;
    return mutex;
}

ImageDecodingLimits& currentLimits() {
    static ImageDecodingLimits limits;
    return limits;
}

} // namespace

ImageDecodingLimits imageDecodingLimits() {
    std::lock_guard lock(limitsMutex());
    return currentLimits();
}

void setImageDecodingLimits(const ImageDecodingLimits& limits) {
    std::lock_guard lock(limitsMutex());
    currentLimits() = limits;
}

} // namespace graphics
