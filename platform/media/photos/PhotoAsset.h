#pragma once

#include <filesystem>
#include <string>

namespace media {

// One picture of the photo library.
struct PhotoAsset {
    // The file's name within the library's folder.
    std::string localIdentifier;
    // The picture's width in pixels.
    int pixelWidth = 0;
    // The picture's height in pixels.
    int pixelHeight = 0;
    // Where the picture is stored.
    std::filesystem::path file;
    // Held only in the cloud: a request downloads it, reporting progress,
    // and only when network access is allowed.
    bool isStoredRemotely = false;

    // Every field equal.
    bool operator==(const PhotoAsset&) const = default;
};

} // namespace media
