#pragma once

#include <string_view>

namespace dewdrop {

// A widget that names its kind: the string that identifies it to the host.
class WidgetKind {
public:
    virtual ~WidgetKind() = default;
    virtual std::string_view kind() const = 0;
};

} // namespace dewdrop
