#include "zelutils/foundation/text/StringDate.h"

#include "zelutils/foundation/date/DateFormatter.h"

namespace zel {

std::optional<foundation::Date> toDate(const std::string& text, const std::string& pattern) {
    // A formatter without zone and locale follows the device calendar's.
    auto formatter = DateFormatter::create();
    formatter->setDateFormat(pattern);
    return formatter->date(text);
}

} // namespace zel
