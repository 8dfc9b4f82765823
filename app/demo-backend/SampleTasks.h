#pragma once

#include <string_view>

namespace demo {

// The body the demo backend answers the widget request with: two plants due
// today, one overdue and two upcoming, in the backend's JSON.
std::string_view sampleWidgetBody();

} // namespace demo
