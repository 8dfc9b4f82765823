#pragma once

#include "platform/foundation/Export.h"
#include "platform/media/photos/PhotoAsset.h"

#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

namespace media {

// The user's photo library: a folder of PNG pictures, each an asset with its
// pixel size. A host or test marks entries as stored remotely to stand in for
// pictures that live only in the cloud.
//
//     auto library = media::PhotoLibrary::open("Pictures");
//     for (const auto& asset : library->fetchAssets()) { /* asset.pixelWidth ... */ }
class PLATFORM_API PhotoLibrary {
public:
    // The library of `folder`; the folder is read at each fetch, not now.
    static std::shared_ptr<PhotoLibrary> open(std::filesystem::path folder);

    // The pictures of the folder, ordered by name; files that are not PNG
    // pictures are left out.
    std::vector<PhotoAsset> fetchAssets() const;
    // The asset of that name, or none when the folder holds no such picture.
    std::optional<PhotoAsset> asset(const std::string& localIdentifier) const;

    // Marks the asset as held only in the cloud, or back as local.
    void setStoredRemotely(const std::string& localIdentifier, bool remote);

    // The library's folder.
    const std::filesystem::path& folder() const { return m_folder; }

private:
    explicit PhotoLibrary(std::filesystem::path folder)
        : m_folder(std::move(folder)) {}
    std::optional<PhotoAsset> assetAt(const std::filesystem::path& file) const;

    std::filesystem::path m_folder;
    mutable std::mutex m_mutex;
    std::set<std::string> m_remote;
};

} // namespace media
