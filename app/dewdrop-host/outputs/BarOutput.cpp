/*
 * Turns a shown widget into one JSON line built from its reminder summary, and writes it only when
 * the widget is of the followed kind and the line differs from the last one written.
 */
#include "app/dewdrop-host/outputs/BarOutput.h"

#include "app/dewdrop-host/outputs/ReminderSummary.h"

namespace dewdrophost {

std::string BarOutput::line(const ShownWidget& widget) {
    const auto summary = summarize(widget);
    // The ordered JSON type keeps these four keys in this order in every line.
    const foundation::OrderedJsonValue json{{"text", summary.text},
                                            {"tooltip", summary.tooltip},
                                            {"class", className(summary.state)},
                                            {"percentage", summary.percentage}};
    // Names come from the backend: invalid UTF-8 is replaced, not a reason to stop.
    return json.dump(-1, ' ', false, foundation::OrderedJsonValue::error_handler_t::replace);
}

void BarOutput::show(const ShownWidget& widget) {
    if (widget.kind != m_kind)
        return;
    auto text = line(widget);
    // An unchanged line is not written again, so repeated shows of the same state add no output.
    if (text == m_last)
        return;
    m_last = std::move(text);
    m_stream << m_last << '\n' << std::flush;
}

} // namespace dewdrophost
