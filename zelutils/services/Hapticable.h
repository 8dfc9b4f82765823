#pragma once

namespace zel {

// Something that plays haptic feedback and can stop it again.
class Hapticable {
public:
    virtual ~Hapticable() = default;
    // Starts the feedback.
    virtual void play() = 0;
    // Stops it; harmless when nothing plays.
    virtual void stop() = 0;
};

} // namespace zel
