// Makes a one-minute 1080p clip with the ffmpeg command (H.264 with a key
// frame every 2 s, AAC audio), then runs side by side, each in a fresh
// process: media_trim (zel::trimVideo from 20 s to 40 s into the documents
// folder) and `ffmpeg -ss 20 -i clip -t 20 -c copy`, the same stream-copy cut.

#include "ProcessRun.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    const int pairs = argc > 1 ? std::atoi(argv[1]) : 20;
    std::string pattern = (fs::temp_directory_path() / "media-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        return 1;
    const fs::path folder = pattern;
    const fs::path clip = folder / "clip.mp4";

    std::printf("making a 60 s 1920x1080 clip with ffmpeg...\n");
    std::fflush(stdout);
    const auto made = bench::runDiscardingOutput(
        {"ffmpeg", "-y",      "-loglevel", "error",
         "-f",     "lavfi",   "-i",        "testsrc2=size=1920x1080:rate=30:duration=60",
         "-f",     "lavfi",   "-i",        "sine=frequency=440:duration=60",
         "-c:v",   "libx264", "-preset",   "veryfast",
         "-g",     "60",      "-pix_fmt",  "yuv420p",
         "-c:a",   "aac",     "-shortest", clip.string()});
    if (!made.status.succeeded()) {
        std::fprintf(stderr, "ffmpeg could not make the clip (is the ffmpeg command installed?)\n");
        return 1;
    }
    std::printf("clip: %.1f MB, made in %.1f s\n", fs::file_size(clip) / 1e6, made.wallTime.count() / 1000);

    // trimVideo writes into the documents folder under the data home.
    setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
    const std::string trimProgram =
        (fs::read_symlink("/proc/self/exe").parent_path() / "media_trim").string();
    const int status =
        bench::compareSideBySide("trimVideo", {trimProgram, clip.string(), "20", "40", "cut"},
                                 {"ffmpeg", "-y", "-loglevel", "error", "-ss", "20", "-i", clip.string(),
                                  "-t", "20", "-c", "copy", (folder / "ffmpeg-cut.mp4").string()},
                                 pairs);
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return status;
}
