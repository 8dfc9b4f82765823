#pragma once

#include "platform/foundation/Export.h"

#include <cstddef>

namespace widgethost {

class BundleHost;

// `serve`: answers the host's requests, one JSON object per line, until the
// end of the input, in one process, so a host that keeps the extension
// running pays its start once. Each request
//
//     {"id": 1, "command": "timeline", "kind": "lockScreenCircularWidget"}
//
// gets one line, flushed at once, with the request's id (a string or a
// number): {"id": 1, "result": <what the command line prints, null for render>}
// or {"id": 1, "error": "<why>"}. A line that is not a request (not JSON, not
// an object, no usable id, longer than the bound) is answered with the id
// null; blank lines are skipped. A failed request never ends the loop.
class PLATFORM_API RequestServer {
public:
    // Longer request lines are refused without being kept.
    static constexpr std::size_t maximumLineLength = 64 * 1024;

    // Serves standard input. Answers go to the descriptor that was standard
    // output; standard output itself is led to standard error meanwhile, so
    // whatever else prints (a provider's report) cannot come between answers.
    // Returns the exit code: 0 at the end of input, 1 when reading or
    // answering fails.
    static int serveStandardStreams(BundleHost& host);

    // Serves `input`, answering on `output`.
    static int serve(BundleHost& host, int input, int output);
};

} // namespace widgethost
