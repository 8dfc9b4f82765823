/*
 * Test doubles for the host's extension channel. ScriptedExtension queues each request with its
 * reply callback, and the test answers them oldest first, so it decides when and with what each
 * request completes. The helpers build timeline answers: entries dated through widgethost::iso8601
 * and labelled by index, and an "after" policy carrying a date.
 */
#pragma once

#include "app/dewdrop-host/core/ExtensionChannel.h"
#include "platform/widgethost/host/Iso8601.h"

#include <deque>
#include <string>
#include <vector>

namespace host_testing {

// An extension that keeps each request until the test answers it.
class ScriptedExtension final : public dewdrophost::ExtensionChannel {
public:
    struct Pending {
        foundation::JsonValue request;
        Reply reply;
    };

    void send(foundation::JsonValue request, Reply reply) override {
        // sentCount keeps rising after answers, so it counts every request ever sent, unlike
        // pending's size.
        ++sentCount;
        pending.push_back({std::move(request), std::move(reply)});
    }

    // Answers the oldest request.
    void answer(std::expected<foundation::JsonValue, std::string> result) {
        // The request is moved out and popped before its reply runs, because the reply can send a
        // new request that pushes onto pending.
        auto first = std::move(pending.front());
        pending.pop_front();
        first.reply(std::move(result));
    }

    std::deque<Pending> pending;
    int sentCount = 0;
};

inline foundation::JsonValue entryJson(foundation::Date date, const std::string& label) {
    // watering is null. The label is what RecordingOutput::lastLabel reads back.
    return {{"date", widgethost::iso8601(date)}, {"watering", nullptr}, {"label", label}};
}

// A timeline answer with entries at the given dates (labelled e0, e1, ...).
inline foundation::JsonValue timelineJson(const std::vector<foundation::Date>& dates,
                                          foundation::JsonValue policy) {
    foundation::JsonValue entries = foundation::JsonValue::array();
    for (std::size_t index = 0; index < dates.size(); ++index)
        entries.push_back(entryJson(dates[index], "e" + std::to_string(index)));
    return {{"entries", entries}, {"policy", policy}};
}

inline foundation::JsonValue afterPolicy(foundation::Date date) {
    return {{"kind", "after"}, {"date", widgethost::iso8601(date)}};
}

} // namespace host_testing
