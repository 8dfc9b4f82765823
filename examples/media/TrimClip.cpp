// trim_clip <clip> <start seconds> <end seconds> <name> [slice seconds]
//
// Prints the clip's time slices, then exports the part from start to end as
// <name>.mp4 in this program's documents folder and prints how the export
// ended. The packets are copied, not re-encoded, so the cut starts at the key
// frame at or before the start.

#include "platform/media/VideoAsset.h"
#include "zelutils/foundation/media/AssetTimeSlices.h"
#include "zelutils/foundation/media/TrimVideo.h"

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>

namespace {

std::optional<double> seconds(const char* text) {
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    if (end == text || *end != '\0')
        return std::nullopt;
    return value;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 5 || argc > 6) {
        std::fprintf(stderr, "usage: %s <clip> <start seconds> <end seconds> <name> [slice seconds]\n",
                     argv[0]);
        return 2;
    }
    const auto start = seconds(argv[2]), end = seconds(argv[3]);
    const auto slice = argc == 6 ? seconds(argv[5]) : std::optional<double>(5);
    if (!start || !end || !slice) {
        std::fprintf(stderr, "start, end and slice must be numbers of seconds\n");
        return 2;
    }

    auto clip = media::VideoAsset::create(argv[1]);
    const auto duration = clip->loadDuration();
    if (!duration) {
        std::fprintf(stderr, "%s\n", duration.error().description.c_str());
        return 1;
    }
    std::printf("%s lasts %.3f s; slices of %g s:\n", argv[1], duration->seconds(), *slice);
    for (const auto& range : zel::getTimeSlices(*clip, *slice))
        std::printf("  %lld s - %lld s\n", static_cast<long long>(range.start.value),
                    static_cast<long long>(range.end().value));
    std::fflush(stdout);

    // The completion comes on the export's own thread; wait for it here.
    std::mutex mutex;
    std::condition_variable finished;
    std::optional<bool> succeeded;
    std::optional<std::filesystem::path> file;
    zel::trimVideo(clip, media::MediaTime::fromSeconds(*start, 600), media::MediaTime::fromSeconds(*end, 600),
                   argv[4], [&](bool success, std::optional<std::filesystem::path> output) {
                       std::lock_guard lock(mutex);
                       succeeded = success;
                       file = std::move(output);
                       finished.notify_one();
                   });
    std::unique_lock lock(mutex);
    if (!finished.wait_for(lock, std::chrono::minutes(10), [&] { return succeeded.has_value(); })) {
        std::fprintf(stderr, "the export did not finish (no documents folder?)\n");
        return 1;
    }
    if (!*succeeded) {
        std::printf("export status: failed\n");
        return 1;
    }
    auto trimmed = media::VideoAsset::create(*file);
    std::printf("export status: completed\n%s lasts %.3f s\n", file->c_str(), trimmed->duration().seconds());
    return 0;
}
