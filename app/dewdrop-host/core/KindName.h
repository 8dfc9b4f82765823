#pragma once

#include <algorithm>
#include <string_view>

namespace dewdrophost {

// A widget kind as the host takes it from its configuration: a plain name
// (letters, digits, '.', '_', '-'; not starting with '.'; at most 64 bytes),
// since it names files and goes into requests.
inline bool isKindName(std::string_view kind) {
    return !kind.empty() && kind.size() <= 64 && kind.front() != '.' &&
           std::all_of(kind.begin(), kind.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '.' || c == '_' || c == '-';
           });
}

} // namespace dewdrophost
