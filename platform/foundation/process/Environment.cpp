/*
 * Reads the C environment list whole into a sorted map, or a single variable through getenv.
 */
#include "platform/foundation/process/Environment.h"

#include <cstdlib>
#include <unistd.h>

namespace foundation {

std::map<std::string, std::string> processEnvironment() {
    std::map<std::string, std::string> variables;
    // Splits at the first '=', so "A=b=c" gives A = "b=c"; an entry without '=' gets an empty
    // value, and emplace keeps the first of duplicate names.
    for (char** entry = environ; entry && *entry; ++entry) {
        const std::string_view text(*entry);
        const auto equals = text.find('=');
        if (equals == std::string_view::npos)
            variables.emplace(std::string(text), std::string());
        else
            variables.emplace(std::string(text.substr(0, equals)), std::string(text.substr(equals + 1)));
    }
    return variables;
}

std::optional<std::string> environmentValue(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    if (!value)
        return std::nullopt;
    return std::string(value);
}

} // namespace foundation
