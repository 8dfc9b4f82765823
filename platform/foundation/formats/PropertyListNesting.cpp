#include "platform/foundation/formats/PropertyListNesting.h"

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace foundation::PropertyList {

namespace {

constexpr std::string_view binaryMagic = "bplist00"; // what libplist reads as binary
constexpr std::size_t binaryTrailerSize = 32;

std::optional<std::uint64_t> bigEndian(const Data& bytes, std::size_t offset, std::size_t size) {
    if (size == 0 || size > 8 || offset > bytes.size() || bytes.size() - offset < size)
        return std::nullopt;
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i)
        value = (value << 8) | bytes[offset + i];
    return value;
}

// The count in the low nibble of a marker, or the integer object after it
// when the nibble is 0xF; `position` moves past what was read.
std::optional<std::uint64_t> objectCount(const Data& bytes, std::uint8_t marker, std::size_t& position,
                                         std::size_t objectsEnd) {
    if ((marker & 0x0F) != 0x0F)
        return marker & 0x0F;
    if (position >= objectsEnd || (bytes[position] >> 4) != 0x1 || (bytes[position] & 0x0F) > 3)
        return std::nullopt;
    const std::size_t size = std::size_t(1) << (bytes[position] & 0x0F);
    const auto count = bigEndian(bytes, position + 1, size);
    position += 1 + size;
    return count;
}

// libplist asserts (aborts the process) when a dictionary key holds a NUL
// character, so such a key fails the check. Keys are ASCII (0x5) or UTF-16
// (0x6) strings; other kinds are left to libplist, which refuses them.
bool keyWithoutNul(const Data& bytes, std::size_t position, std::size_t objectsEnd) {
    const std::uint8_t marker = bytes[position++];
    const std::uint8_t kind = marker >> 4;
    if (kind != 0x5 && kind != 0x6)
        return true;
    const auto count = objectCount(bytes, marker, position, objectsEnd);
    const std::uint64_t unit = kind == 0x5 ? 1 : 2;
    if (!count || position > objectsEnd || *count > (objectsEnd - position) / unit)
        return false;
    for (std::uint64_t i = 0; i < *count; ++i) {
        const std::size_t at = position + static_cast<std::size_t>(i * unit);
        if (bytes[at] == 0 && (unit == 1 || bytes[at + 1] == 0))
            return false;
    }
    return true;
}

// Follows the object references from the top object, depth first, without
// recursion of its own.
bool binaryWithinLimits(const Data& bytes, std::size_t maximumDepth, std::size_t maximumNodes) {
    if (bytes.size() < binaryMagic.size() + 1 + binaryTrailerSize)
        return false;
    const std::size_t trailer = bytes.size() - binaryTrailerSize;
    const std::size_t offsetSize = bytes[trailer + 6];
    const std::size_t referenceSize = bytes[trailer + 7];
    const auto objectCountInTable = bigEndian(bytes, trailer + 8, 8);
    const auto topObject = bigEndian(bytes, trailer + 16, 8);
    const auto tableOffset = bigEndian(bytes, trailer + 24, 8);
    if (offsetSize == 0 || offsetSize > 8 || referenceSize == 0 || referenceSize > 8 || !objectCountInTable ||
        !topObject || !tableOffset || *topObject >= *objectCountInTable || *tableOffset > trailer ||
        *objectCountInTable > (trailer - *tableOffset) / offsetSize)
        return false;
    const std::size_t objectsEnd = static_cast<std::size_t>(*tableOffset);

    struct Reference {
        std::uint64_t object;
        std::size_t depth;
        bool isKey;
    };
    // Values are counted when their reference is found, so that the list of
    // references still to follow stays within the limit too.
    std::vector<Reference> pending{{*topObject, 0, false}};
    std::size_t counted = 1;
    while (!pending.empty()) {
        const auto [object, depth, isKey] = pending.back();
        pending.pop_back();
        if (depth > maximumDepth)
            return false;
        const auto offset = bigEndian(bytes, objectsEnd + object * offsetSize, offsetSize);
        if (!offset || *offset >= objectsEnd)
            return false;
        std::size_t position = static_cast<std::size_t>(*offset);
        if (isKey && !keyWithoutNul(bytes, position, objectsEnd))
            return false;
        const std::uint8_t marker = bytes[position++];
        const std::uint8_t kind = marker >> 4;
        if (kind != 0xA && kind != 0xC && kind != 0xD) // only arrays, sets and dictionaries nest
            continue;
        const auto count = objectCount(bytes, marker, position, objectsEnd);
        if (!count)
            return false;
        const std::uint64_t references = kind == 0xD ? *count * 2 : *count;
        if (position > objectsEnd || *count > objectsEnd ||
            references > (objectsEnd - position) / referenceSize)
            return false;
        if (references > maximumNodes - counted)
            return false;
        counted += static_cast<std::size_t>(references);
        // A dictionary lists its keys' references first, then its values'.
        for (std::uint64_t i = 0; i < references; ++i) {
            const auto child = bigEndian(bytes, position + i * referenceSize, referenceSize);
            if (!child || *child >= *objectCountInTable)
                return false;
            pending.push_back({*child, depth + 1, kind == 0xD && i < *count});
        }
    }
    return true;
}

// Tracks the element structure: every element must be closed by its own
// name, and no element may sit deeper than `maximumDepth`. Comments,
// processing instructions and CDATA are skipped as the parser skips them; a
// document type with an internal subset (where entities live) is refused.
bool xmlWithinLimits(std::string_view text, std::size_t maximumDepth) {
    std::vector<std::string_view> open;
    std::size_t position = 0;
    auto skipPast = [&](std::string_view terminator) {
        const auto end = text.find(terminator, position);
        if (end == std::string_view::npos)
            return false;
        position = end + terminator.size();
        return true;
    };
    while ((position = text.find('<', position)) != std::string_view::npos) {
        const std::string_view rest = text.substr(position);
        if (rest.starts_with("<!--")) {
            if (!skipPast("-->"))
                return false;
        } else if (rest.starts_with("<![CDATA[")) {
            if (!skipPast("]]>"))
                return false;
        } else if (rest.starts_with("<?")) {
            if (!skipPast("?>"))
                return false;
        } else if (rest.starts_with("<!")) {
            const auto end = text.find('>', position);
            if (end == std::string_view::npos ||
                text.substr(position, end - position).find('[') != std::string_view::npos)
                return false;
            position = end + 1;
        } else {
            const auto end = text.find('>', position);
            if (end == std::string_view::npos)
                return false;
            std::string_view tag = text.substr(position + 1, end - position - 1);
            position = end + 1;
            const bool closing = tag.starts_with('/');
            const bool empty = tag.ends_with('/');
            if (closing)
                tag.remove_prefix(1);
            const std::string_view name = tag.substr(0, tag.find_first_of(" \t\r\n/"));
            if (closing) {
                if (open.empty() || open.back() != name)
                    return false;
                open.pop_back();
            } else if (!empty) {
                open.push_back(name);
                if (open.size() > maximumDepth)
                    return false;
            }
        }
    }
    return true;
}

} // namespace

bool nestingWithinLimits(const Data& bytes, std::size_t maximumDepth, std::size_t maximumNodes) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (text.starts_with(binaryMagic))
        return binaryWithinLimits(bytes, maximumDepth, maximumNodes);
    // <plist> and the leaf values add two elements to the containers' depth.
    return xmlWithinLimits(text, maximumDepth + 2);
}

} // namespace foundation::PropertyList
