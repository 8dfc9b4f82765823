/*
 * Holds the process's one change listener in an atomic function pointer and calls it on each note.
 */
#include "platform/ui/layer/LayerChanges.h"

#include <atomic>

namespace ui {

namespace {

std::atomic<LayerChanges::Listener> listener{nullptr};

} // namespace

void LayerChanges::note() {
    // Loaded once, so a concurrent reset to null is never called.
    if (auto current = listener.load(std::memory_order_relaxed))
        current();
}

void LayerChanges::setListener(Listener newListener) {
    listener.store(newListener, std::memory_order_relaxed);
}

} // namespace ui
