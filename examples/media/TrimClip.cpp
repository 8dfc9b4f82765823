// trim_clip <clip> <start seconds> <end seconds> <name> [slice seconds]
//
// Prints the clip's time slices, then exports the part from start to end as
// <name>.mp4 in this program's documents folder and prints how the export
// ended. The packets are copied, not re-encoded, so the cut starts at the key
// frame at or before the start.

#include "platform/media/VideoAsset.h"
#include "zelutils/foundation/media/AssetTimeSlices.h"
#include "zelutils/foundation/media/TrimVideo.h"

#include <CLI/CLI.hpp>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <optional>
#include <string>

int main(int argc, char** argv) {
    CLI::App app{"Prints a clip's time slices and exports the part from start to end", "trim_clip"};
    std::string clipPath, name;
    double start = 0, end = 0, slice = 5;
    app.add_option("clip", clipPath, "The video to cut")->required();
    app.add_option("start", start, "Where the part starts, in seconds")->required();
    app.add_option("end", end, "Where the part ends, in seconds")->required();
    app.add_option("name", name, "The exported file's name, without .mp4")->required();
    app.add_option("slice", slice, "The length of the printed time slices, in seconds")
        ->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    auto clip = media::VideoAsset::create(clipPath);
    const auto duration = clip->loadDuration();
    if (!duration) {
        std::fprintf(stderr, "%s\n", duration.error().description.c_str());
        return 1;
    }
    std::printf("%s lasts %.3f s; slices of %g s:\n", clipPath.c_str(), duration->seconds(), slice);
    for (const auto& range : zel::getTimeSlices(*clip, slice))
        std::printf("  %lld s - %lld s\n", static_cast<long long>(range.start.value),
                    static_cast<long long>(range.end().value));
    std::fflush(stdout);

    // The completion comes on the export's own thread; wait for it here.
    std::mutex mutex;
    std::condition_variable finished;
    std::optional<bool> succeeded;
    std::optional<std::filesystem::path> file;
    zel::trimVideo(clip, media::MediaTime::fromSeconds(start, 600), media::MediaTime::fromSeconds(end, 600),
                   name, [&](bool success, std::optional<std::filesystem::path> output) {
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
