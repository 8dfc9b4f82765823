#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <string>
#include <vector>

namespace testing_media {

struct ClipShape {
    double seconds = 4;
    int framesPerSecond = 25;
    // A key frame every this many frames.
    int keyFrameInterval = 25;
    int width = 160;
    int height = 120;
    bool withAudio = true;
};

// Encodes a real MPEG-4 file with FFmpeg's own encoders (MPEG-4 part 2 video
// of moving bars, AAC audio of a tone), so tests work on media a camera
// could have made.
std::expected<void, std::string> writeTestClip(const std::filesystem::path& file,
                                               const ClipShape& shape = {});

struct VideoPacket {
    double presentationSeconds;
    bool keyFrame;
    std::uint64_t digest;
    bool operator==(const VideoPacket&) const = default;
};

// The video packets of a file in decoding order, with a digest of each
// packet's bytes: equal digests mean the bytes were copied, not re-encoded.
std::vector<VideoPacket> videoPackets(const std::filesystem::path& file);

// The number of audio and video streams of a file.
struct StreamCount {
    int video = 0;
    int audio = 0;
};
StreamCount streamCount(const std::filesystem::path& file);

} // namespace testing_media
