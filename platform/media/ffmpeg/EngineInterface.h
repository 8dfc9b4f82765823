#pragma once

// The plain C boundary between the media front library and its FFmpeg engine
// (libmedia_engine_ffmpeg.so): nothing of FFmpeg and no C++ type but the
// table's header crosses it, so either side can change its insides freely.

#include "platform/foundation/modules/Engine.h"

#include <cstdint>

extern "C" {

enum PlatformMediaStatus { platformMediaCompleted = 0, platformMediaFailed = 1, platformMediaCancelled = 2 };

enum PlatformMediaErrorCode {
    platformMediaNoError = 0,
    platformMediaUnreadableFile,
    platformMediaUnsupportedContent,
    platformMediaInvalidTimeRange,
    platformMediaOutputNotWritable,
};

struct PlatformMediaMessage {
    int code;
    char text[512];
};

struct PlatformMediaProbe {
    std::int64_t durationValue;
    std::int32_t durationTimescale;
};

struct PlatformMediaExportRequest {
    const char* input;
    const char* output;
    // The output container's short name in FFmpeg ("mp4", "mov").
    const char* container;
    // A range on the input's timeline; `hasRange` 0 means the whole input.
    int hasRange;
    std::int64_t startValue;
    std::int32_t startTimescale;
    std::int64_t durationValue;
    std::int32_t durationTimescale;
    // Asked between packets; non-zero stops the export.
    int (*isCancelled)(void* context);
    void* cancelContext;
};

struct PlatformMediaBackend {
    foundation::EngineTableHeader header;
    // 0 on success; otherwise `message` says why.
    int (*probe)(const char* file, PlatformMediaProbe* result, PlatformMediaMessage* message);
    // One of PlatformMediaStatus; `message` holds the reason of a failure.
    int (*exportFile)(const PlatformMediaExportRequest* request, PlatformMediaMessage* message);
};

// The module's entry point.
const PlatformMediaBackend* media_engine_ffmpeg(void);
}

namespace media {

inline constexpr std::uint32_t mediaEngineVersion = 2;
inline constexpr foundation::EngineName mediaEngineName{"media", "ffmpeg"};

} // namespace media
