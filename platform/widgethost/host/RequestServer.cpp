/*
 * Runs the serve loop. answerLine checks each line's JSON, id and request before asking
 * BundleHost, and the answer goes out as one compact JSON line. A failing request becomes an error
 * line; only a failed read or write ends the loop. serveStandardStreams sends answers to a copy of
 * standard output and points standard output at standard error while serving.
 */
#include "platform/widgethost/host/RequestServer.h"

#include "platform/widgethost/host/BundleHost.h"
#include "platform/widgethost/host/JsonRequest.h"
#include "platform/widgethost/host/LineReader.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <fmt/format.h>
#include <iostream>
#include <unistd.h>

namespace widgethost {

namespace {

using Json = foundation::OrderedJsonValue;

Json errorAnswer(Json id, const std::string& reason) {
    return Json{{"id", std::move(id)}, {"error", reason}};
}

// Ids are echoed as they came; strings and numbers are what a host uses to
// match answers, anything else is refused rather than echoed.
bool usableId(const foundation::JsonValue& id) {
    return id.is_string() || id.is_number();
}

Json answerLine(BundleHost& host, const LineReader::Line& line) {
    if (line.overlong)
        return errorAnswer(
            nullptr, fmt::format("the request is longer than {} bytes", RequestServer::maximumLineLength));
    const auto json = foundation::Json::parse(line.text, /*allowFragments=*/true);
    if (!json)
        return errorAnswer(nullptr, "the request is not JSON");
    if (!json->is_object())
        return errorAnswer(nullptr, "the request is not a JSON object");
    // Until an id is found, answers carry null; from here on, every answer carries this id.
    const auto id = json->find("id");
    if (id == json->end())
        return errorAnswer(nullptr, "the request has no \"id\"");
    if (!usableId(*id))
        return errorAnswer(nullptr, "\"id\" must be a string or a number");
    const Json echoed(*id);

    auto request = parseJsonRequest(*json);
    if (!request)
        return errorAnswer(echoed, request.error());
    BundleHost::Answer answer;
    // Whatever one request throws (memory it could not have, a provider's
    // fault) is its own failure: the requests behind it are still answered.
    try {
        answer = host.answer(*request);
    } catch (const std::exception& error) {
        return errorAnswer(echoed, fmt::format("the request failed: {}", error.what()));
    }
    if (!answer)
        return errorAnswer(echoed, answer.error());
    // A request that writes only a file answers with an empty optional, which becomes a null
    // result.
    return Json{{"id", echoed}, {"result", std::move(*answer).value_or(nullptr)}};
}

bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        // A write interrupted by a signal is retried, and a partial write sends the rest; a
        // failure or zero bytes written returns false.
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool isBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r") == std::string::npos;
}

} // namespace

int RequestServer::serve(BundleHost& host, int input, int output) {
    LineReader reader(input, maximumLineLength);
    while (true) {
        auto line = reader.next();
        if (!line) {
            std::cerr << "serve: " << line.error() << '\n';
            return 1;
        }
        if (!*line)
            return 0;
        // An over-long line is still answered even though its text is empty, since that empty text
        // does not mean the line was blank.
        if (!(*line)->overlong && isBlank((*line)->text))
            continue;
        const std::string answer =
            answerLine(host, **line).dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
        if (!writeAll(output, answer)) {
            std::cerr << "serve: cannot write the answer: " << std::strerror(errno) << '\n';
            return 1;
        }
    }
}

int RequestServer::serveStandardStreams(BundleHost& host) {
    // A host that stops reading ends the loop through a failed write, not a
    // signal that kills the process mid-request.
    std::signal(SIGPIPE, SIG_IGN);
    // stdout's buffer is flushed before the descriptor moves, so earlier output lands on the real
    // standard output.
    std::fflush(stdout);
    // The copy gets a number above standard error and closes on exec, so a program the process
    // starts does not inherit the answer channel.
    const int answers = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    if (answers < 0 || ::dup2(STDERR_FILENO, STDOUT_FILENO) < 0) {
        std::cerr << "serve: cannot set the answers apart: " << std::strerror(errno) << '\n';
        return 1;
    }
    const int status = serve(host, STDIN_FILENO, answers);
    std::fflush(stdout);
    ::dup2(answers, STDOUT_FILENO);
    ::close(answers);
    return status;
}

} // namespace widgethost
