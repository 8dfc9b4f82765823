#pragma once

#include <filesystem>
#include <string>

namespace media {

// One picture of the photo library.
struct PhotoAsset {
    // The file's name within the library's folder.
    std::string localIdentifier;
    int pixelWidth = 0;
    int pixelHeight = 0;
    std::filesystem::path file;
    // Held only in the cloud: a request downloads it, reporting progress,
    // and only when network access is allowed.
    bool isStoredRemotely = false;

    bool operator==(const PhotoAsset&) const = default;
};

} // namespace media
