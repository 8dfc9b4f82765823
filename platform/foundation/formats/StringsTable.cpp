/*
 * Reads a strings table into a map from text to text. decodeText first turns the bytes into UTF-8,
 * from UTF-16 marked by a byte-order mark or from UTF-8 with an optional mark. Text that starts
 * like a binary or XML property list goes to PropertyList::parse, and only its text-valued entries
 * are kept. Anything else goes to StringsParser, a single forward cursor over `key = value;`
 * pairs, with whitespace and comments allowed between tokens. Any syntax error makes the whole
 * table none.
 */
#include "platform/foundation/formats/StringsTable.h"

#include "platform/foundation/formats/PropertyList.h"
#include "platform/foundation/text/Utf16.h"

namespace foundation {

namespace {

// m_position only moves forward and is never reset; after a successful parse, a second call finds
// the end at once and returns an empty table.
class StringsParser {
public:
    explicit StringsParser(std::string_view text)
        : m_text(text) {}

    // A repeated key replaces the earlier value. For example, `a = "x"; "b"; a = y;` yields a→y
    // and b→b.
    std::optional<std::map<std::string, std::string>> parse() {
        std::map<std::string, std::string> table;
        for (;;) {
            if (!skipSpaceAndComments())
                return std::nullopt;
            if (atEnd())
                return table;
            auto key = token();
            if (!key || !skipSpaceAndComments())
                return std::nullopt;
            if (peek() == ';') { // `"key";` is shorthand for a key that is its own value
                ++m_position;
                table.insert_or_assign(*key, *key);
                continue;
            }
            if (peek() != '=')
                return std::nullopt;
            ++m_position;
            if (!skipSpaceAndComments())
                return std::nullopt;
            auto value = token();
            if (!value || !skipSpaceAndComments() || peek() != ';')
                return std::nullopt;
            ++m_position;
            table.insert_or_assign(std::move(*key), std::move(*value));
        }
    }

private:
    bool atEnd() const { return m_position >= m_text.size(); }
    // Yields NUL at the end, so the ';' and '=' checks fail there instead of reading past the
    // text.
    char peek() const { return atEnd() ? '\0' : m_text[m_position]; }

    // False on an unterminated block comment.
    bool skipSpaceAndComments() {
        while (!atEnd()) {
            const char c = m_text[m_position];
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
                ++m_position;
            } else if (m_text.compare(m_position, 2, "//") == 0) {
                const auto end = m_text.find('\n', m_position);
                m_position = end == std::string_view::npos ? m_text.size() : end + 1;
            } else if (m_text.compare(m_position, 2, "/*") == 0) {
                const auto end = m_text.find("*/", m_position + 2);
                if (end == std::string_view::npos)
                    return false;
                m_position = end + 2;
            } else {
                break;
            }
        }
        return true;
    }

    // An unquoted word takes letters, digits and _ . - $ / :, so `key//x` is one word rather than
    // a key followed by a comment. An empty word, e.g. `=` where a key is expected, fails.
    std::optional<std::string> token() {
        if (peek() == '"')
            return quoted();
        std::string word;
        while (!atEnd()) {
            const char c = m_text[m_position];
            const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                               c == '_' || c == '.' || c == '-' || c == '$' || c == '/' || c == ':';
            if (!plain)
                break;
            word += c;
            ++m_position;
        }
        if (word.empty())
            return std::nullopt;
        return word;
    }

    // Text stays raw bytes except for escapes. Reaching the end without a closing quote gives
    // none.
    std::optional<std::string> quoted() {
        ++m_position; // opening quote
        std::string text;
        // Escaped UTF-16 units wait here, so that a character beyond the
        // basic plane, written as two escaped surrogates, joins into one.
        std::u16string units;
        auto flushUnits = [&] {
            text += utf8FromUtf16(units);
            units.clear();
        };
        while (!atEnd()) {
            const char c = m_text[m_position++];
            // For example, `\UD83D\UDE00` leaves two units pending, and the next flush joins them
            // into one four-byte UTF-8 character.
            if (c == '\\' && (peek() == 'U' || peek() == 'u')) {
                ++m_position;
                auto unit = hexUnit();
                if (!unit)
                    return std::nullopt;
                units += *unit;
                continue;
            }
            // Flushed before every other character, including the closing quote, so pending units
            // land in order.
            flushUnits();
            if (c == '"')
                return text;
            if (c != '\\') {
                text += c;
                continue;
            }
            // A backslash as the last character of the text leaves the string unterminated.
            if (atEnd())
                return std::nullopt;
            const char escaped = m_text[m_position++];
            switch (escaped) {
            case 'n':
                text += '\n';
                break;
            case 't':
                text += '\t';
                break;
            case 'r':
                text += '\r';
                break;
            default:
                text += escaped;
                break; // \" \\ \' and anything else stand for themselves
            }
        }
        return std::nullopt;
    }

    // Four hexadecimal digits: one UTF-16 unit.
    std::optional<char16_t> hexUnit() {
        // Fewer than four characters left fails. Digits accumulate as unit*16+digit, so `00e9`
        // gives 0xE9.
        if (m_position + 4 > m_text.size())
            return std::nullopt;
        char16_t unit = 0;
        for (int i = 0; i < 4; ++i) {
            const char h = m_text[m_position++];
            const int digit = (h >= '0' && h <= '9')   ? h - '0'
                              : (h >= 'a' && h <= 'f') ? h - 'a' + 10
                              : (h >= 'A' && h <= 'F') ? h - 'A' + 10
                                                       : -1;
            if (digit < 0)
                return std::nullopt;
            unit = static_cast<char16_t>(unit * 16 + digit);
        }
        return unit;
    }

    std::string_view m_text;
    std::size_t m_position = 0;
};

// With mark FF FE the pairs are little-endian, so FF FE 41 00 gives unit 0x0041, "A". An odd
// trailing byte is dropped by the loop bound. Text without a mark is taken as is, unchecked, and
// only a UTF-8 mark is stripped.
std::string decodeText(const Data& bytes) {
    const auto* raw = reinterpret_cast<const char*>(bytes.data());
    const bool utf16le = bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE;
    const bool utf16be = bytes.size() >= 2 && bytes[0] == 0xFE && bytes[1] == 0xFF;
    if (utf16le || utf16be) {
        std::u16string units;
        for (std::size_t i = 2; i + 1 < bytes.size(); i += 2)
            units += static_cast<char16_t>(utf16le ? (bytes[i] | (bytes[i + 1] << 8))
                                                   : ((bytes[i] << 8) | bytes[i + 1]));
        return utf8FromUtf16(units);
    }
    std::string_view view(raw, bytes.size());
    if (view.starts_with("\xEF\xBB\xBF"))
        view.remove_prefix(3);
    return std::string(view);
}

} // namespace

std::optional<std::map<std::string, std::string>> parseStringsTable(const Data& bytes) {
    const std::string text = decodeText(bytes);
    // The prefix is tested on the decoded text, while the property-list parser receives the
    // original bytes.
    if (text.starts_with("bplist") || text.starts_with("<?xml")) {
        auto value = PropertyList::parse(bytes);
        if (!value || !value->is<PropertyDictionary>())
            return std::nullopt;
        std::map<std::string, std::string> table;
        // Entries whose value is not text are dropped without failing the table.
        for (const auto& [key, item] : *value->as<PropertyDictionary>())
            if (const auto* string = item.as<std::string>())
                table.emplace(key, *string);
        return table;
    }
    return StringsParser(text).parse();
}

} // namespace foundation
