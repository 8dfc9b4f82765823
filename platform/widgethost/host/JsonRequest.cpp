/*
 * Checks a serve request object and builds a HostRequest from it. The command name picks a row of
 * the commands table. Every key except "id" and "command" must be in that row's field list, and
 * only then are the values read and type-checked. widgets needs nothing more. Every other command
 * needs a "kind", and render also needs "entry" and "out".
 */
#include "platform/widgethost/host/JsonRequest.h"

#include <algorithm>
#include <fmt/format.h>
#include <string_view>
#include <vector>

namespace widgethost {

namespace {

using foundation::JsonValue;

// One row of the commands table; its field list alone decides which keys a command accepts.
struct CommandFields {
    HostCommand command;
    std::vector<std::string_view> fields;
};

// The fields each command takes besides "id" and "command", as the command
// line's options.
const std::vector<CommandFields> commands{
    {HostCommand::widgets, {}},
    {HostCommand::placeholder, {"kind"}},
    {HostCommand::snapshot, {"kind", "preview"}},
    {HostCommand::timeline, {"kind", "render", "scale"}},
    {HostCommand::render, {"kind", "entry", "out", "scale"}},
};

std::string commandList() {
    std::string list;
    // Joins the names in table order, as "widgets, placeholder, snapshot, timeline, render", for
    // the unknown-command message.
    for (const auto& entry : commands)
        list += (list.empty() ? "" : ", ") + std::string(commandName(entry.command));
    return list;
}

std::expected<std::string, std::string> stringField(const JsonValue& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end())
        return std::unexpected(fmt::format("\"{}\" is missing", key));
    if (!found->is_string())
        return std::unexpected(fmt::format("\"{}\" must be a string", key));
    return found->get<std::string>();
}

// A file the host names. A NUL would cut the name short where the system
// reads it, and the file written would not be the one asked for.
std::expected<std::string, std::string> pathField(const JsonValue& object, const char* key) {
    auto path = stringField(object, key);
    if (!path)
        return path;
    if (path->empty() || path->find('\0') != std::string::npos)
        return std::unexpected(fmt::format("\"{}\" must be a file name, not empty and without NUL", key));
    return path;
}

} // namespace

std::expected<HostRequest, std::string> parseJsonRequest(const JsonValue& object) {
    if (!object.is_object())
        return std::unexpected("the request is not a JSON object");
    auto name = stringField(object, "command");
    if (!name)
        return std::unexpected(name.error());
    const CommandFields* command = nullptr;
    // Each command appears once in the table and the names differ, so at most one row matches.
    for (const auto& entry : commands) {
        if (commandName(entry.command) == *name)
            command = &entry;
    }
    if (!command)
        return std::unexpected(fmt::format("unknown command \"{}\" (commands: {})", *name, commandList()));

    // Keys are checked before any value is read, so a misspelt key fails the whole request: "scal"
    // on timeline gives "timeline takes no field "scal"".
    for (const auto& [key, value] : object.items()) {
        if (key == "id" || key == "command")
            continue;
        if (std::ranges::find(command->fields, key) == command->fields.end())
            return std::unexpected(fmt::format("{} takes no field \"{}\"", *name, key));
    }

    HostRequest request;
    request.command = command->command;
    // widgets takes no fields, so it returns before "kind" is required.
    if (request.command == HostCommand::widgets)
        return request;

    auto kind = stringField(object, "kind");
    if (!kind)
        return std::unexpected(kind.error());
    request.kind = std::move(*kind);

    // "preview", "scale" and "render" are read whenever they are present; the key check above has
    // already refused them for commands that do not list them.
    if (auto preview = object.find("preview"); preview != object.end()) {
        if (!preview->is_boolean())
            return std::unexpected("\"preview\" must be true or false");
        request.preview = preview->get<bool>();
    }
    if (auto scale = object.find("scale"); scale != object.end()) {
        // Both bounds are inclusive: 0.25 and 8 are accepted, while 0.2 and 9 are refused.
        if (!scale->is_number() || scale->get<double>() < minimumScale || scale->get<double>() > maximumScale)
            return std::unexpected(
                fmt::format("\"scale\" must be a number from {} to {}", minimumScale, maximumScale));
        request.scale = scale->get<double>();
    }
    if (object.contains("render")) {
        auto path = pathField(object, "render");
        if (!path)
            return std::unexpected(path.error());
        request.renderPath = std::move(*path);
    }
    // Only render lists "entry" and "out", so only render requires them, and the key check refuses
    // them for every other command.
    if (request.command == HostCommand::render) {
        auto entry = pathField(object, "entry");
        if (!entry)
            return std::unexpected(entry.error());
        auto out = pathField(object, "out");
        if (!out)
            return std::unexpected(out.error());
        request.entryPath = std::move(*entry);
        request.outPath = std::move(*out);
    }
    return request;
}

} // namespace widgethost
