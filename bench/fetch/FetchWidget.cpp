// One widget fetch as the extension makes it: the process starts, reads its
// bundle (the directory of this executable), configuration and credential,
// fetches the widget data through the pinned session, decodes it and exits.
// Exit status 0 when the data arrived and decoded.

#include "backend/APIManager.h"
#include "platform/foundation/runloop/RunLoop.h"

#include <cstdio>

int main() {
    std::optional<dewdrop::APIManager::WidgetDataResult> result;
    dewdrop::APIManager::fetchWidgetData(
        [&](dewdrop::APIManager::WidgetDataResult outcome) { result = std::move(outcome); });
    foundation::RunLoop::main().runUntil([&] { return result.has_value(); }, std::chrono::seconds(90));
    if (!result || !*result) {
        std::fprintf(stderr, "fetch failed: %s\n",
                     result ? result->error().debugMessage().c_str() : "no answer");
        return 1;
    }
    return (*result)->watering ? 0 : 1;
}
