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
    // FFmpeg's short name of the container ("mp4", "mpegts").
    const char* container = "mp4";
    // Where the file's timestamps begin.
    double startSeconds = 0;
};

// Encodes a real MPEG-4 file with FFmpeg's own encoders (MPEG-4 part 2 video
// of moving bars, AAC audio of a tone), so tests work on media a camera
// could have made.
std::expected<void, std::string> writeTestClip(const std::filesystem::path& file,
                                               const ClipShape& shape = {});

// An MPEG transport stream of 39 s of video whose audio stream appears only
// from 8 s to 9 s, announced then by a new program table. The video goes on
// alone long enough after it that what FFmpeg reads when it opens the file
// (5 s analysed from the start, the last 250 KB scanned for the duration)
// finds only the video: the audio appears while packets are read.
std::expected<void, std::string> writeStreamJoinedLate(const std::filesystem::path& file);

// Rewrites an MPEG-4 file's movie header to claim `seconds` (on a timescale
// of 1), whatever its tracks hold.
std::expected<void, std::string> claimMovieDuration(const std::filesystem::path& file, std::uint32_t seconds);

struct VideoPacket {
    double presentationSeconds;
    bool keyFrame;
    std::uint64_t digest;
    bool operator==(const VideoPacket&) const = default;
};

// The video packets of a file in decoding order, with a digest of each
// packet's bytes: equal digests mean the bytes were copied, not re-encoded.
std::vector<VideoPacket> videoPackets(const std::filesystem::path& file);

// The number of audio and video streams FFmpeg knows of once it has opened
// the file and read its stream information.
struct StreamCount {
    int video = 0;
    int audio = 0;
};
StreamCount streamCount(const std::filesystem::path& file);

} // namespace testing_media
