/*
 * Lists a folder's PNG pictures as assets, taking each one's pixel size from the first 24 bytes of
 * the file rather than decoding it. fetchAssets walks the folder on every call, sorts the paths
 * and passes each to assetAt, which asset() also uses for a single name; a file that fails the
 * header check is simply left out. Whether an asset is remote comes from a set of names that
 * setStoredRemotely edits. The mutex guards only that set, and the files are read outside it.
 */
#include "platform/media/photos/PhotoLibrary.h"

#include <algorithm>
#include <array>
#include <fstream>

namespace media {
namespace {

struct PixelSize {
    int width;
    int height;
};

// The size from a PNG file's header, without decoding the picture.
std::optional<PixelSize> pngPixelSize(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::array<unsigned char, 24> header{};
    // The read fails, and the file is not a PNG here, when the file cannot be opened or is shorter
    // than 24 bytes.
    if (!stream.read(reinterpret_cast<char*>(header.data()), header.size()))
        return std::nullopt;
    constexpr std::array<unsigned char, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // Bytes 8 to 11 hold the first chunk's length and bytes 12 to 15 its type; PNG requires IHDR
    // to come first, with the width and height as its first two fields.
    if (!std::equal(signature.begin(), signature.end(), header.begin()) ||
        !std::equal(header.begin() + 12, header.begin() + 16, "IHDR"))
        return std::nullopt;
    auto bigEndian = [&](int offset) {
        // Example: the bytes 00 00 01 00 give 256.
        return (std::uint32_t(header[offset]) << 24) | (std::uint32_t(header[offset + 1]) << 16) |
               (std::uint32_t(header[offset + 2]) << 8) | std::uint32_t(header[offset + 3]);
    };
    const auto width = bigEndian(16), height = bigEndian(20);
    // Zero sizes are refused, and so are sizes above the int range, so the cast below cannot
    // overflow.
    if (width == 0 || height == 0 || width > 0x7fffffff || height > 0x7fffffff)
        return std::nullopt;
    return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

} // namespace

std::shared_ptr<PhotoLibrary> PhotoLibrary::open(std::filesystem::path folder) {
    // The constructor is private, which std::make_shared cannot reach, so the object is made with
    // new.
    return std::shared_ptr<PhotoLibrary>(new PhotoLibrary(std::move(folder)));
}

std::optional<PhotoAsset> PhotoLibrary::assetAt(const std::filesystem::path& file) const {
    auto size = pngPixelSize(file);
    if (!size)
        return std::nullopt;
    // The bare file name is the identifier: it is the string asset() accepts and the key of
    // m_remote.
    const auto identifier = file.filename().string();
    std::lock_guard lock(m_mutex);
    return PhotoAsset{identifier, size->width, size->height, file, m_remote.contains(identifier)};
}

std::vector<PhotoAsset> PhotoLibrary::fetchAssets() const {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // An error ends the walk quietly, so a failing folder yields the entries read so far, or none.
    for (std::filesystem::directory_iterator entry(m_folder, error), end; !error && entry != end;
         entry.increment(error))
        if (entry->is_regular_file(error))
            files.push_back(entry->path());
    // directory_iterator gives no order, and every path shares the folder prefix, so sorting the
    // paths orders them by file name.
    std::ranges::sort(files);
    std::vector<PhotoAsset> assets;
    for (const auto& file : files)
        if (auto asset = assetAt(file))
            assets.push_back(std::move(*asset));
    return assets;
}

std::optional<PhotoAsset> PhotoLibrary::asset(const std::string& localIdentifier) const {
    // An identifier is a plain file name of the folder, nothing that leads out of it.
    if (localIdentifier.empty() || localIdentifier.find('/') != std::string::npos || localIdentifier == "." ||
        localIdentifier == "..")
        return std::nullopt;
    return assetAt(m_folder / localIdentifier);
}

void PhotoLibrary::setStoredRemotely(const std::string& localIdentifier, bool remote) {
    std::lock_guard lock(m_mutex);
    // Marking an asset twice, or unmarking one that is not marked, changes nothing.
    if (remote)
        m_remote.insert(localIdentifier);
    else
        m_remote.erase(localIdentifier);
}

} // namespace media
