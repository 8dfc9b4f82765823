#pragma once

namespace ui {

// Which bar size a customised background image is for.
enum class BarMetrics { defaultMetrics, compact, defaultPrompt, compactPrompt };

} // namespace ui
