/*
 * Opens the media engine once per process and turns its reports into MediaError: mediaEngine
 * returns the engine's table or an engineUnavailable error, and toMediaError maps the module's
 * result codes.
 */
#include "platform/media/MediaEngine.h"

namespace media {

std::expected<const PlatformMediaBackend*, MediaError> mediaEngine() {
    // Only this static's address is used, handed to foundation::Engine.
    static const int anchor = 0;
    static const foundation::Engine<PlatformMediaBackend> engine(&anchor, mediaEngineName,
                                                                 mediaEngineVersion);
    auto table = engine.interface();
    if (!table)
        return std::unexpected(MediaError{MediaError::Code::engineUnavailable, table.error().description()});
    return *table;
}

MediaError toMediaError(const PlatformMediaMessage& message) {
    // Unrecognised codes fall back to unreadableFile; platformMediaOutputNotWritable, for example,
    // becomes outputNotWritable.
    auto code = MediaError::Code::unreadableFile;
    switch (message.code) {
    case platformMediaUnsupportedContent:
        code = MediaError::Code::unsupportedContent;
        break;
    case platformMediaInvalidTimeRange:
        code = MediaError::Code::invalidTimeRange;
        break;
    case platformMediaOutputNotWritable:
        code = MediaError::Code::outputNotWritable;
        break;
    default:
        break;
    }
    return MediaError{code, message.text};
}

} // namespace media
