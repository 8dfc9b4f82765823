// media_trim <clip> <start> <end> <name>: one trimVideo into the documents
// folder, in a process of its own; exits 0 when the export completed.

#include "platform/media/VideoAsset.h"
#include "zelutils/foundation/media/TrimVideo.h"

#include <cstdlib>
#include <future>

int main(int argc, char** argv) {
    if (argc != 5)
        return 2;
    std::promise<bool> finished;
    zel::trimVideo(media::VideoAsset::create(argv[1]), media::MediaTime::fromSeconds(std::atof(argv[2]), 600),
                   media::MediaTime::fromSeconds(std::atof(argv[3]), 600), argv[4],
                   [&](bool success, auto) { finished.set_value(success); });
    auto outcome = finished.get_future();
    if (outcome.wait_for(std::chrono::minutes(5)) != std::future_status::ready)
        return 1;
    return outcome.get() ? 0 : 1;
}
