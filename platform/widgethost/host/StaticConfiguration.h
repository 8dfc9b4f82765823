/*
 * Builds a WidgetConfiguration from a typed provider and view function by erasing the entry type.
 * Each operation converts between the provider's Entry and AnyEntry, which keeps the date beside a
 * shared pointer to the entry. The provider is moved into a shared pointer that the lambdas copy,
 * so it lives as long as any of them. Entries passed to content and encode are cast back to Entry.
 */
#pragma once

#include "platform/widgethost/host/TimelineEntryCoding.h"
#include "platform/widgethost/host/TimelineProvider.h"
#include "platform/widgethost/host/WidgetConfiguration.h"
#include "platform/widgethost/view/View.h"

#include <memory>
#include <string>

namespace widgethost {

// A widget without user-configurable options: a kind, the provider of its
// timelines and the function that turns an entry into the widget's view.
template <typename Provider, typename Content>
requires std::derived_from<Provider, TimelineProvider<typename Provider::Entry>> &&
    std::is_invocable_r_v<View, Content, const typename Provider::Entry&>
        WidgetConfiguration StaticConfiguration(std::string kind, Provider provider, Content content) {
    using Entry = typename Provider::Entry;
    using Coding = TimelineEntryCoding<Entry>;
    auto shared = std::make_shared<const Provider>(std::move(provider));
    // The date is read into its own variable before the entry is moved into the shared pointer.
    auto erase = [](Entry entry) {
        const auto date = static_cast<foundation::Date>(entry.date);
        return AnyEntry{date, std::make_shared<const Entry>(std::move(entry))};
    };
    // Casts the stored pointer back to Entry, so it needs an AnyEntry made by this configuration's
    // erase.
    auto typed = [](const AnyEntry& entry) -> const Entry& {
        return *static_cast<const Entry*>(entry.value.get());
    };

    WidgetConfiguration::Operations operations;
    operations.placeholder = [shared, erase](const TimelineProviderContext& context) {
        return erase(shared->placeholder(context));
    };
    operations.snapshot = [shared, erase](const TimelineProviderContext& context,
                                          std::function<void(AnyEntry)> completion) {
        // completion moves into the provider's callback, so it runs whenever the provider calls
        // back, which may be after snapshot returns.
        shared->getSnapshot(context, [erase, completion = std::move(completion)](Entry entry) {
            completion(erase(std::move(entry)));
        });
    };
    operations.timeline = [shared, erase](const TimelineProviderContext& context,
                                          std::function<void(Timeline<AnyEntry>)> completion) {
        shared->getTimeline(context, [erase, completion = std::move(completion)](Timeline<Entry> timeline) {
            // The policy carries over unchanged, and each entry is erased in order.
            Timeline<AnyEntry> erased{{}, timeline.policy};
            for (auto& entry : timeline.entries)
                erased.entries.push_back(erase(std::move(entry)));
            completion(std::move(erased));
        });
    };
    operations.content = [content = std::move(content), typed](const AnyEntry& entry) -> View {
        return content(typed(entry));
    };
    operations.encode = [typed](const AnyEntry& entry, foundation::OrderedJsonValue& object) {
        Coding::encode(typed(entry), object);
    };
    operations.decode = [erase](const foundation::JsonValue& object,
                                foundation::Date date) -> std::expected<AnyEntry, std::string> {
        // A decode error's message is passed on as it is.
        auto decoded = Coding::decode(object, date);
        if (!decoded)
            return std::unexpected(decoded.error());
        return erase(std::move(*decoded));
    };
    return WidgetConfiguration(std::move(kind), std::move(operations));
}

} // namespace widgethost
