/*
 * Supplies the widgets' texts from the extension bundle's "Localizable" table. Each text is looked
 * up by key, with a built-in default, and is always passed through the formatter. The texts
 * without arguments are function-local statics: each is built once per process, on first call,
 * with initialization the language makes thread-safe. atDay and count take arguments, so they look
 * up and format again on each call. The bundle handle is likewise fetched once and kept for the
 * life of the process.
 */
#include "widget/strings/LockWidgetStrings.h"

#include "platform/foundation/text/TextCase.h"

namespace dewdrop {

namespace {

constexpr const char* table = "Localizable";

} // namespace

const foundation::Bundle& LockWidgetStrings::bundle() {
    // The shared_ptr is held in a static, so the returned reference stays valid for the whole
    // process.
    static const std::shared_ptr<foundation::Bundle> extension = foundation::Bundle::main();
    return *extension;
}

std::string LockWidgetStrings::localized(const foundation::Bundle& bundle, const std::string& key,
                                         const std::string& defaultText,
                                         const std::vector<foundation::FormatArgument>& arguments) {
    // Formatting runs even with no arguments, so escapes such as "%%" are resolved in every text.
    return foundation::formatString(bundle.localizedString(key, defaultText, table), arguments);
}

const std::string& LockWidgetStrings::widgetTitle() {
    // Built on the first call and reused afterwards; later language changes are not seen.
    static const std::string text = localized(bundle(), "lock_widget.widget_title", "Watering Reminders");
    return text;
}

const std::string& LockWidgetStrings::widgetSubtitle() {
    static const std::string text =
        localized(bundle(), "lock_widget.widget_subtitle", "Keep track of your green babies watering needs");
    return text;
}

const std::string& LockWidgetStrings::addPlants() {
    static const std::string text = localized(bundle(), "lock_widget.add_plants", "ADD YOUR PLANTS");
    return text;
}

const std::string& LockWidgetStrings::plants() {
    static const std::string text = localized(bundle(), "lock_widget.plants", "PLANTS");
    return text;
}

const std::string& LockWidgetStrings::overdue() {
    static const std::string text = localized(bundle(), "lock_widget.overdue", "OVERDUE");
    return text;
}

const std::string& LockWidgetStrings::today() {
    static const std::string text = localized(bundle(), "lock_widget.today", "Today");
    return text;
}

const std::string& LockWidgetStrings::upcoming() {
    static const std::string text = localized(bundle(), "lock_widget.upcoming", "Upcoming");
    return text;
}

const std::string& LockWidgetStrings::in() {
    static const std::string text = localized(bundle(), "lock_widget.in", "In");
    return text;
}

const std::string& LockWidgetStrings::thirsty() {
    static const std::string text = localized(bundle(), "lock_widget.thirsty", "is thirsty.");
    return text;
}

const std::string& LockWidgetStrings::veryThirsty() {
    static const std::string text = localized(bundle(), "lock_widget.very_thirsty", "is very thirsty!");
    return text;
}

std::string LockWidgetStrings::atDay(std::int64_t days) {
    // The days value travels as a format argument; with the default text, 3 gives "3d".
    return localized(bundle(), "lock_widget.at_day", "%dd", {days});
}

std::string LockWidgetStrings::count(std::int64_t number) {
    // The key and the default are the same format, so an untranslated table still prints the
    // number, e.g. 5 gives "5".
    return localized(bundle(), "%lld", "%lld", {number});
}

std::string capitalized(const std::string& text) {
    // Delegates to the foundation capitalizer, which does the case handling.
    return foundation::capitalized(text);
}

} // namespace dewdrop
