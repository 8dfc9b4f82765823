#include "platform/media/MediaEngine.h"

#include "platform/foundation/modules/Module.h"

namespace media {
namespace {

std::expected<const PlatformMediaBackend*, MediaError> loadEngine() {
    static const int anchor = 0;
    auto module = foundation::Module::openBeside(&anchor, PLATFORM_MEDIA_BACKEND_FILE);
    if (!module)
        return std::unexpected(MediaError{MediaError::Code::engineUnavailable, module.error().description()});
    auto entry = module->symbol<const PlatformMediaBackend*()>(PLATFORM_MEDIA_BACKEND_SYMBOL);
    if (!entry)
        return std::unexpected(MediaError{MediaError::Code::engineUnavailable, entry.error().description()});
    const PlatformMediaBackend* backend = (*entry)();
    if (!backend || backend->version != PLATFORM_MEDIA_BACKEND_VERSION)
        return std::unexpected(MediaError{MediaError::Code::engineUnavailable,
                                          "the media engine module has another interface version"});
    // The engine stays mapped for the life of the process, exit included:
    // sessions running on other threads may still be inside it.
    std::move(*module).keepForProcess();
    return backend;
}

} // namespace

std::expected<const PlatformMediaBackend*, MediaError> mediaEngine() {
    static const auto engine = loadEngine();
    return engine;
}

MediaError toMediaError(const PlatformMediaMessage& message) {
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
