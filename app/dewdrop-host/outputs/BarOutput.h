#pragma once

#include "app/dewdrop-host/core/ShownWidget.h"

#include <ostream>
#include <string>

namespace dewdrophost {

// A status bar's custom module (Waybar's `return-type: json`): one JSON
// object per line, {"text", "tooltip", "class", "percentage"}, written when
// the line for the kind it follows changes, and flushed at once.
class BarOutput final : public HostOutput {
public:
    BarOutput(std::ostream& stream, std::string kind)
        : m_stream(stream)
        , m_kind(std::move(kind)) {}

    void show(const ShownWidget& widget) override;

    // The line for a widget as shown, without its line feed.
    static std::string line(const ShownWidget& widget);

private:
    std::ostream& m_stream;
    std::string m_kind;
    std::string m_last;
};

} // namespace dewdrophost
