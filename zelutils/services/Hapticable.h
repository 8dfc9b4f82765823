#pragma once

namespace zel {

// Something that plays haptic feedback and can stop it again.
class Hapticable {
public:
    virtual ~Hapticable() = default;
    virtual void play() = 0;
    virtual void stop() = 0;
};

} // namespace zel
