/*
 * Expands printf-style specifiers by scanning the format once, copying plain characters and
 * replacing each specifier with its argument when the conversion suits the argument's kind. Any
 * specifier it cannot fill is copied through verbatim, so mismatched input never fails.
 */
#include "platform/foundation/text/StringFormat.h"

#include <cctype>
#include <fmt/format.h>
#include <optional>

namespace foundation {

std::string formatString(std::string_view format, const std::vector<FormatArgument>& arguments) {
    std::string result;
    std::size_t nextArgument = 0;
    std::size_t i = 0;
    while (i < format.size()) {
        if (format[i] != '%') {
            result += format[i++];
            continue;
        }
        // A lone trailing '%' is not caught here; the parse below reaches the end and copies it
        // back.
        if (i + 1 < format.size() && format[i + 1] == '%') {
            result += '%';
            i += 2;
            continue;
        }
        std::size_t cursor = i + 1;
        // Reads at most six digits, keeping the value small; returns whether any digit was read.
        auto readNumber = [&](std::size_t& value) {
            const std::size_t start = cursor;
            value = 0;
            while (cursor < format.size() && std::isdigit(static_cast<unsigned char>(format[cursor])) &&
                   cursor - start < 6)
                value = value * 10 + static_cast<std::size_t>(format[cursor++] - '0');
            return cursor > start;
        };
        std::size_t index = nextArgument;
        std::size_t number = 0;
        // A number is a position only when nonzero and followed by '$': "%2$@" uses index 1.
        // Otherwise the cursor rewinds to the start of the number.
        if (const std::size_t save = cursor; readNumber(number)) {
            if (cursor < format.size() && format[cursor] == '$' && number > 0)
                index = number - 1, ++cursor;
            else
                cursor = save;
        }
        std::optional<std::size_t> precision;
        if (cursor < format.size() && format[cursor] == '.') {
            ++cursor;
            std::size_t digits = 0;
            readNumber(digits);
            // A missing digit count gives precision 0; larger counts are capped at 20.
            precision = std::min<std::size_t>(digits, 20);
        }
        while (cursor < format.size() &&
               (format[cursor] == 'l' || format[cursor] == 'h' || format[cursor] == 'q'))
            ++cursor;
        // A specifier cut off by the end of the format is kept as written.
        if (cursor >= format.size()) {
            result.append(format.substr(i));
            break;
        }
        const char conversion = format[cursor++];
        const FormatArgument* argument = index < arguments.size() ? &arguments[index] : nullptr;
        bool written = false;
        if (argument) {
            if ((conversion == 'd' || conversion == 'i' || conversion == 'u') &&
                std::holds_alternative<std::int64_t>(*argument)) {
                result += std::to_string(std::get<std::int64_t>(*argument));
                written = true;
            } else if (conversion == 'f' && std::holds_alternative<double>(*argument)) {
                result += fmt::format("{:.{}f}", std::get<double>(*argument), precision.value_or(6));
                written = true;
            } else if (conversion == '@') {
                if (const auto* text = std::get_if<std::string>(argument))
                    result += *text;
                else if (const auto* integer = std::get_if<std::int64_t>(argument))
                    result += std::to_string(*integer);
                else
                    result += fmt::format("{}", std::get<double>(*argument));
                written = true;
            }
        }
        // Only a filled specifier moves the implicit counter, to one past the index used: "%2$@
        // %@" reads indices 1 then 2.
        if (written)
            nextArgument = index + 1;
        else
            result.append(format.substr(i, cursor - i));
        i = cursor;
    }
    return result;
}

} // namespace foundation
