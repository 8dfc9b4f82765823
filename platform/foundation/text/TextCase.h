#pragma once

#include "platform/foundation/Export.h"

#include <string>
#include <string_view>

namespace foundation {

// `text` with the first character of each word in its title case and every
// other character in lower case, by Unicode's full mappings ("ß" starts a word
// as "Ss", "ǆ" as "ǅ"). A word is whatever lies between spaces, tabs and line
// terminators, which stay as they are; punctuation inside a word belongs to it
// ("don't" becomes "Don't", "sea-green" "Sea-green"). Text that is not valid
// UTF-8 comes back unchanged: there is no character to change the case of.
PLATFORM_API std::string capitalized(std::string_view text);

} // namespace foundation
