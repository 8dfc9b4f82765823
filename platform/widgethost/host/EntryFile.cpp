/*
 * Turns an entry file into a JSON value in two steps: readEntryFile reads the bytes under the size
 * bound, and parseEntry checks nesting before parsing. Each failure comes back as a message, and
 * readEntryFile puts the path in front of parseEntry's message.
 */
#include "platform/widgethost/host/EntryFile.h"

#include "platform/foundation/files/FileSystem.h"
#include "platform/foundation/formats/JsonNesting.h"

#include <fmt/format.h>

namespace widgethost {

std::expected<foundation::JsonValue, std::string> parseEntry(std::string_view bytes) {
    // The depth check runs on the raw bytes first, so parse never builds a value deeper than
    // maximumEntryDepth.
    if (foundation::Json::nestsDeeperThan(bytes, maximumEntryDepth))
        return std::unexpected(
            fmt::format("nests arrays and objects deeper than {} levels", maximumEntryDepth));
    auto json = foundation::Json::parse(bytes);
    if (!json)
        return std::unexpected("is not JSON");
    return std::move(*json);
}

std::expected<foundation::JsonValue, std::string> readEntryFile(const std::string& path) {
    auto bytes = foundation::readRegularFile(path, maximumEntryFileSize);
    if (!bytes && bytes.error() == foundation::FileReadError::missing)
        return std::unexpected(fmt::format("cannot read {}", path));
    if (!bytes)
        return std::unexpected(
            fmt::format("{} is not a regular file of at most {} bytes", path, maximumEntryFileSize));
    auto json = parseEntry(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    if (!json)
        return std::unexpected(fmt::format("{} {}", path, json.error()));
    return json;
}

} // namespace widgethost
