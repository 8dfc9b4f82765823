// Media files as a user's library or another app hands them over: the bytes
// become a file that a video asset reads, cuts into slices and exports whole.
#include "platform/media/ExportSession.h"
#include "platform/media/VideoAsset.h"
#include "zelutils/foundation/media/AssetTimeSlices.h"

#include <cstdlib>
#include <fstream>
#include <future>
#include <string>

namespace {

const std::filesystem::path& folder() {
    static const std::filesystem::path shared = [] {
        std::string directory = (std::filesystem::temp_directory_path() / "media-fuzz-XXXXXX").string();
        if (!mkdtemp(directory.data()))
            std::abort();
        return std::filesystem::path(directory);
    }();
    return shared;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = folder() / "clip.mp4";
    const auto output = folder() / "export.mp4";
    {
        std::ofstream out(input, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    std::filesystem::remove(output);

    const auto asset = media::VideoAsset::create(input);
    zel::getTimeSlices(*asset, 1);

    auto session = media::ExportSession::create(asset, media::exportPresetHighestQuality);
    session->setOutputURL(output);
    session->setOutputFileType(media::FileType::mpeg4);
    std::promise<void> finished;
    session->exportAsynchronously([&finished] { finished.set_value(); });
    finished.get_future().wait();
    return 0;
}
