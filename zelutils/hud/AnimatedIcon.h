#pragma once

namespace zel {

// The HUD's stroked icons, drawn once when shown (buildAnimatedIcon).
enum class AnimatedIcon { succeed, failed, added };

} // namespace zel
