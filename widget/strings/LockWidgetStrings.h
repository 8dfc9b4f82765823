#pragma once

#include "platform/foundation/files/Bundle.h"
#include "platform/foundation/text/StringFormat.h"

#include <cstdint>
#include <string>
#include <vector>

namespace dewdrop {

// Every text the widgets show, from the table "Localizable" of the extension's
// bundle, with a built-in default for a key the table lacks. Each text goes
// through the formatter, arguments or not, so "%%" in a translation shows as
// "%". The texts without arguments are made once per process, on first use:
// a change of language takes effect at the next launch.
class LockWidgetStrings {
public:
    static const std::string& widgetTitle();
    static const std::string& widgetSubtitle();
    static const std::string& addPlants();
    static const std::string& plants();
    static const std::string& overdue();
    static const std::string& today();
    static const std::string& upcoming();
    static const std::string& in();
    static const std::string& thirsty();
    static const std::string& veryThirsty();
    // "3d" for 3 with the default text; made anew at each call.
    static std::string atDay(std::int64_t days);
    // The number of further plants in the count badge: the key "%lld" itself,
    // with the number as its argument.
    static std::string count(std::int64_t number);

    // Looks `key` up in the table "Localizable" of `bundle` (`defaultText` when
    // missing) and formats it with `arguments`.
    static std::string localized(const foundation::Bundle& bundle, const std::string& key,
                                 const std::string& defaultText,
                                 const std::vector<foundation::FormatArgument>& arguments = {});

    // The bundle the texts come from: the extension's own.
    static const foundation::Bundle& bundle();
};

// Each word with its first letter in upper case and the rest in lower case.
std::string capitalized(const std::string& text);

} // namespace dewdrop
