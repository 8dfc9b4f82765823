/*
 * Converts between PropertyValue trees and libplist nodes, for bytes in XML or binary form. parse
 * screens the bytes with nestingWithinLimits before libplist sees them. fromNode then copies
 * libplist's tree into a PropertyValue, and the whole result is none on any refused text, excess
 * depth or unsupported node. Writing goes the other way: toNode builds a libplist tree, serialize
 * renders it, and writeFileAtomically checks the texts and re-parses the rendered bytes before
 * replacing the file. Handle wrappers free libplist's nodes and buffers on every return path.
 */
#include "platform/foundation/formats/PropertyList.h"

#include "platform/foundation/Handle.h"
#include "platform/foundation/files/FileSystem.h"
#include "platform/foundation/formats/PropertyListNesting.h"
#include "platform/foundation/text/Utf8.h"

#include <algorithm>
#include <cstdlib>
#include <plist/plist.h>
#include <string_view>

namespace foundation::PropertyList {

namespace {

using Node = Handle<void, plist_free>;
// What libplist allocates for its caller (bytes, keys, iterators) goes back with free().
using Allocated = Handle<char, std::free>;
using DictionaryIterator = Handle<void, std::free>;

// Texts of a property list are Unicode without NUL; libplist writes others
// into files it cannot read back, so they are refused on the way in.
bool isPlainUtf8(std::string_view text) {
    return text.find('\0') == std::string_view::npos && isValidUtf8(text);
}

// Property-list dates count seconds from 2001-01-01 00:00:00 UTC.
constexpr std::chrono::seconds referenceDateOffset(978307200);

// Depth counts containers from the root at 0 and acts as a second bound after nestingWithinLimits.
// A null node (what a failed plist_from_memory leaves) gives none. Any failing child makes the
// whole tree none rather than a partial value.
std::optional<PropertyValue> fromNode(plist_t node, int depth) {
    if (!node || depth > static_cast<int>(maximumDepth))
        return std::nullopt;
    switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN: {
        uint8_t value = 0;
        plist_get_bool_val(node, &value);
        return PropertyValue(value != 0);
    }
    case PLIST_UINT: {
        uint64_t value = 0;
        plist_get_uint_val(node, &value);
        return PropertyValue(static_cast<std::int64_t>(value));
    }
    case PLIST_REAL: {
        double value = 0;
        plist_get_real_val(node, &value);
        return PropertyValue(value);
    }
    case PLIST_STRING: {
        // Not plist_get_string_val: it asserts (aborts) on a text that holds a NUL.
        uint64_t length = 0;
        const char* value = plist_get_string_ptr(node, &length);
        // A null pointer is read as an empty text.
        std::string text = value ? std::string(value, length) : std::string();
        if (!isPlainUtf8(text))
            return std::nullopt;
        return PropertyValue(std::move(text));
    }
    case PLIST_DATA: {
        char* value = nullptr;
        uint64_t length = 0;
        plist_get_data_val(node, &value, &length);
        // libplist hands back its own copy; `held` frees it when the case returns, after its bytes
        // are copied into Data.
        const Allocated held{value};
        return PropertyValue(Data(value, value + length));
    }
    case PLIST_DATE: {
        int32_t seconds = 0, micros = 0;
        plist_get_date_val(node, &seconds, &micros);
        // The stored seconds are relative to the reference date, so 0 seconds becomes 978307200
        // seconds after the Unix epoch.
        return PropertyValue(
            Date(referenceDateOffset + std::chrono::seconds(seconds) + std::chrono::microseconds(micros)));
    }
    case PLIST_ARRAY: {
        PropertyArray items;
        const uint32_t count = plist_array_get_size(node);
        for (uint32_t index = 0; index < count; ++index) {
            auto item = fromNode(plist_array_get_item(node, index), depth + 1);
            if (!item)
                return std::nullopt;
            items.push_back(std::move(*item));
        }
        return PropertyValue(std::move(items));
    }
    case PLIST_DICT: {
        PropertyDictionary entries;
        plist_dict_iter rawIterator = nullptr;
        plist_dict_new_iter(node, &rawIterator);
        // Held so the iterator is freed on the early returns below as well as at the end.
        const DictionaryIterator iterator{rawIterator};
        for (;;) {
            char* key = nullptr;
            plist_t item = nullptr;
            plist_dict_next_item(node, iterator.get(), &key, &item);
            // A null key marks the end of the dictionary.
            if (!key)
                break;
            // The temporary Handle frees libplist's key buffer as soon as it has been copied into
            // `name`.
            std::string name = Allocated{key}.get();
            if (!isPlainUtf8(name))
                return std::nullopt;
            auto value = fromNode(item, depth + 1);
            if (!value)
                return std::nullopt;
            // Should a key repeat, the value seen last is kept.
            entries.insert_or_assign(std::move(name), std::move(*value));
        }
        return PropertyValue(std::move(entries));
    }
    default:
        // Any other node kind fails the whole parse.
        return std::nullopt;
    }
}

// Walks texts, array items, dictionary keys and dictionary values; other kinds pass. This mirrors
// what fromNode refuses, so a value that fails here would not read back.
bool hasOnlyPlainTexts(const PropertyValue& value) {
    if (const auto* text = value.as<std::string>())
        return isPlainUtf8(*text);
    if (const auto* items = value.as<PropertyArray>())
        return std::ranges::all_of(*items, hasOnlyPlainTexts);
    if (const auto* entries = value.as<PropertyDictionary>())
        return std::ranges::all_of(*entries, [](const auto& entry) {
            return isPlainUtf8(entry.first) && hasOnlyPlainTexts(entry.second);
        });
    return true;
}

// Each child node is appended to its parent, which then owns it, so only the root must be freed
// (serialize's Node does that).
plist_t toNode(const PropertyValue& value) {
    return std::visit(
        [](const auto& item) -> plist_t {
            using T = std::decay_t<decltype(item)>;
            if constexpr (std::is_same_v<T, bool>) {
                return plist_new_bool(item);
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
                // The bit pattern is carried across: -1 goes in as 2^64-1, and fromNode's cast
                // back to int64 yields -1.
                return plist_new_uint(static_cast<uint64_t>(item));
            } else if constexpr (std::is_same_v<T, double>) {
                return plist_new_real(item);
            } else if constexpr (std::is_same_v<T, std::string>) {
                // c_str stops the text at its first NUL; writeFileAtomically refuses such texts
                // before getting here.
                return plist_new_string(item.c_str());
            } else if constexpr (std::is_same_v<T, Data>) {
                return plist_new_data(reinterpret_cast<const char*>(item.data()), item.size());
            } else if constexpr (std::is_same_v<T, Date>) {
                const auto sinceReference = item.time_since_epoch() - referenceDateOffset;
                // floor, not truncation, keeps the microseconds in [0, 1 s). For example, a date
                // 0.5 s before the reference gives seconds -1 and micros 500000.
                const auto seconds = std::chrono::floor<std::chrono::seconds>(sinceReference);
                const auto micros =
                    std::chrono::duration_cast<std::chrono::microseconds>(sinceReference - seconds);
                return plist_new_date(static_cast<int32_t>(seconds.count()),
                                      static_cast<int32_t>(micros.count()));
            } else if constexpr (std::is_same_v<T, PropertyArray>) {
                plist_t array = plist_new_array();
                for (const auto& element : item)
                    plist_array_append_item(array, toNode(element));
                return array;
            } else {
                plist_t dictionary = plist_new_dict();
                for (const auto& [key, element] : item)
                    plist_dict_set_item(dictionary, key.c_str(), toNode(element));
                return dictionary;
            }
        },
        value.storage());
}

} // namespace

// Empty input and input longer than plist_from_memory's 32-bit length are refused. Depth and value
// count are checked before libplist recurses over the bytes.
std::optional<PropertyValue> parse(const Data& bytes) {
    if (bytes.empty() || bytes.size() > UINT32_MAX ||
        !nestingWithinLimits(bytes, maximumDepth, maximumValues))
        return std::nullopt;
    plist_t root = nullptr;
    plist_from_memory(reinterpret_cast<const char*>(bytes.data()), static_cast<uint32_t>(bytes.size()),
                      &root);
    // The libplist tree lives only until fromNode has copied it.
    const Node holder(root);
    return fromNode(root, 0);
}

std::optional<PropertyValue> readFile(const std::filesystem::path& path) {
    auto bytes = readFileBytes(path, maximumFileSize);
    if (!bytes)
        return std::nullopt;
    return parse(*bytes);
}

// A read failure keeps its own error, while unparsable content or a top level that is not a
// dictionary both become `refused`.
std::expected<PropertyDictionary, FileReadError> loadDictionary(const std::filesystem::path& path) {
    auto bytes = readRegularFile(path, maximumFileSize);
    if (!bytes)
        return std::unexpected(bytes.error());
    auto value = parse(*bytes);
    if (!value || !value->is<PropertyDictionary>())
        return std::unexpected(FileReadError::refused);
    return std::move(*value->as<PropertyDictionary>());
}

std::optional<PropertyDictionary> readDictionary(const std::filesystem::path& path) {
    auto dictionary = loadDictionary(path);
    if (!dictionary)
        return std::nullopt;
    return std::move(*dictionary);
}

// The Node frees the whole tree built by toNode, and `held` frees the rendered buffer once it is
// copied into Data.
Data serialize(const PropertyValue& value, Format format) {
    const Node root(toNode(value));
    char* bytes = nullptr;
    uint32_t length = 0;
    if (format == Format::xml)
        plist_to_xml(root.get(), &bytes, &length);
    else
        plist_to_bin(root.get(), &bytes, &length);
    const Allocated held{bytes};
    return Data(bytes, bytes + length);
}

bool writeFileAtomically(const std::filesystem::path& path, const PropertyValue& value, Format format,
                         std::filesystem::perms mode) {
    // A value libplist cannot write readably (a text that is not Unicode)
    // must not replace a good file with one that reads as nothing.
    if (!hasOnlyPlainTexts(value))
        return false;
    const Data bytes = serialize(value, format);
    // Re-parsing applies the same depth, value-count and text checks a reader would, so bytes that
    // would later read as nothing are never written over the existing file.
    if (!parse(bytes))
        return false;
    return foundation::writeFileAtomically(path, bytes, mode);
}

} // namespace foundation::PropertyList
