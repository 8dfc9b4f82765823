// The request lines of `Dewdrop serve` as a host (or anything on the other
// end of the pipe) writes them: cut into bounded lines, read as JSON, checked
// field by field. A line kept must fit the bound and hold no newline; a
// request read must be one the host can run as it stands.
#include "platform/foundation/formats/Json.h"
#include "platform/widgethost/host/JsonRequest.h"
#include "platform/widgethost/host/LineReader.h"

#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// Small enough that the corpus reaches over-long lines.
constexpr std::size_t maximumLength = 256;

bool isFileName(const std::string& path) {
    return !path.empty() && path.find('\0') == std::string::npos;
}

void check(const std::string& line) {
    const auto json = foundation::Json::parse(line, /*allowFragments=*/true);
    if (!json)
        return;
    const auto request = widgethost::parseJsonRequest(*json);
    if (!request)
        return;
    if (request->scale < widgethost::minimumScale || request->scale > widgethost::maximumScale)
        std::abort();
    using widgethost::HostCommand;
    if (request->command == HostCommand::render &&
        !(isFileName(request->entryPath) && isFileName(request->outPath)))
        std::abort();
    if (!request->renderPath.empty() && !isFileName(request->renderPath))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const int descriptor = memfd_create("serve-request", MFD_CLOEXEC);
    if (descriptor < 0)
        return 0;
    if (write(descriptor, data, size) != static_cast<ssize_t>(size) || lseek(descriptor, 0, SEEK_SET) != 0) {
        close(descriptor);
        return 0;
    }
    widgethost::LineReader reader(descriptor, maximumLength);
    std::size_t consumed = 0;
    while (true) {
        auto line = reader.next();
        if (!line)
            std::abort();
        if (!*line)
            break;
        const auto& text = (*line)->text;
        if (text.size() > maximumLength || text.find('\n') != std::string::npos ||
            ((*line)->overlong && !text.empty()))
            std::abort();
        consumed += text.size() + 1;
        if (consumed > size + 1)
            std::abort();
        if (!(*line)->overlong)
            check(text);
    }
    close(descriptor);
    return 0;
}
