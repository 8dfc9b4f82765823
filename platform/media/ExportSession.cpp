/*
 * Runs export sessions. create checks the asset and preset and hands each new session to a single
 * process-wide observer; setters store options under the session's mutex. exportAsynchronously
 * moves a session from unknown to waiting once and queues run on one serial queue shared by all
 * sessions. run copies the options under the lock, builds a request for the media engine, and
 * records the outcome through finish. Cancellation is an atomic flag, checked before starting and
 * polled by the engine through a callback.
 */
#include "platform/media/ExportSession.h"

#include "platform/foundation/runloop/DispatchQueue.h"
#include "platform/media/MediaEngine.h"

namespace media {
namespace {

std::mutex& observerMutex() {
    static std::mutex mutex;
    return mutex;
}

std::function<void(const std::shared_ptr<ExportSession>&)>& observer() {
    static std::function<void(const std::shared_ptr<ExportSession>&)> instance;
    return instance;
}

foundation::DispatchQueue& exportQueue() {
    // A single serial queue for every session, so exports run one at a time, in the order they
    // were queued.
    static const auto queue = foundation::DispatchQueue::createSerial("media.export");
    return *queue;
}

const char* containerName(FileType type) {
    // Any file type other than mpeg4 writes the mov container.
    return type == FileType::mpeg4 ? "mp4" : "mov";
}

} // namespace

std::shared_ptr<ExportSession> ExportSession::create(std::shared_ptr<Asset> asset,
                                                     const std::string& presetName) {
    // Only the highest-quality preset is accepted, and an asset that lives in no file has nothing
    // to copy.
    if (!asset || !asset->url() || presetName != exportPresetHighestQuality)
        return nullptr;
    // new is used rather than make_shared because the constructor is private.
    auto session = std::shared_ptr<ExportSession>(new ExportSession(std::move(asset)));
    // The observer is copied under the lock and called outside it, so a handler may call create or
    // observeCreatedSessions itself without deadlocking.
    std::function<void(const std::shared_ptr<ExportSession>&)> notify;
    {
        std::lock_guard lock(observerMutex());
        notify = observer();
    }
    if (notify)
        notify(session);
    return session;
}

void ExportSession::observeCreatedSessions(
    std::function<void(const std::shared_ptr<ExportSession>&)> handler) {
    std::lock_guard lock(observerMutex());
    observer() = std::move(handler);
}

void ExportSession::setOutputURL(std::filesystem::path file) {
    std::lock_guard lock(m_mutex);
    m_output = std::move(file);
}

std::optional<std::filesystem::path> ExportSession::outputURL() const {
    std::lock_guard lock(m_mutex);
    return m_output;
}

void ExportSession::setOutputFileType(FileType type) {
    std::lock_guard lock(m_mutex);
    m_fileType = type;
}

void ExportSession::setTimeRange(MediaTimeRange range) {
    std::lock_guard lock(m_mutex);
    m_timeRange = range;
}

MediaTimeRange ExportSession::timeRange() const {
    std::lock_guard lock(m_mutex);
    return m_timeRange.value_or(MediaTimeRange{MediaTime::invalid(), MediaTime::invalid()});
}

ExportStatus ExportSession::status() const {
    std::lock_guard lock(m_mutex);
    return m_status;
}

std::optional<MediaError> ExportSession::error() const {
    std::lock_guard lock(m_mutex);
    return m_error;
}

void ExportSession::cancelExport() {
    // Atomic rather than under the mutex, so the engine's callback can poll it without taking the
    // lock.
    m_cancelled = true;
}

void ExportSession::exportAsynchronously(std::function<void()> completion) {
    {
        std::lock_guard lock(m_mutex);
        // Only a fresh session starts. A second call, or one made after the export finished,
        // returns without calling completion.
        if (m_status != ExportStatus::unknown)
            return;
        m_status = ExportStatus::waiting;
    }
    // The captured shared_ptr keeps the session alive until the queued block ends;
    // shared_from_this works here because create always puts sessions in a shared_ptr.
    exportQueue().async([self = shared_from_this(), completion = std::move(completion)] {
        self->run();
        if (completion)
            completion();
    });
}

void ExportSession::run() {
    // A cancel that arrives before the queue reaches this session ends it without opening the
    // engine.
    if (m_cancelled)
        return finish(ExportStatus::cancelled,
                      MediaError{MediaError::Code::cancelled, "The export was cancelled"});
    auto engine = mediaEngine();
    if (!engine)
        return finish(ExportStatus::failed, engine.error());

    PlatformMediaExportRequest request{};
    // Relies on create having refused assets without a url.
    const auto input = m_asset->url()->string();
    std::string output;
    std::optional<MediaError> refusal;
    {
        std::lock_guard lock(m_mutex);
        m_status = ExportStatus::exporting;
        request.container = containerName(m_fileType);
        if (m_output)
            output = m_output->string();
        else
            refusal = MediaError{MediaError::Code::outputNotWritable, "The export has no output location"};
        // A range that is set but invalid fails the export; with no range, hasRange stays 0 from
        // value-initialisation and the whole asset is exported.
        if (m_timeRange && m_timeRange->isValid()) {
            request.hasRange = 1;
            request.startValue = m_timeRange->start.value;
            request.startTimescale = m_timeRange->start.timescale;
            request.durationValue = m_timeRange->duration.value;
            request.durationTimescale = m_timeRange->duration.timescale;
        } else if (m_timeRange) {
            refusal = MediaError{MediaError::Code::invalidTimeRange, "The export's time range is not valid"};
        }
    }
    if (refusal)
        return finish(ExportStatus::failed, refusal);
    request.input = input.c_str();
    request.output = output.c_str();
    // A captureless lambda converts to a plain function pointer, and the session comes back
    // through cancelContext.
    request.isCancelled = [](void* context) {
        return static_cast<ExportSession*>(context)->m_cancelled.load() ? 1 : 0;
    };
    // this outlives exportFile, because the queued block holds a shared_ptr to the session for the
    // whole of run.
    request.cancelContext = this;

    PlatformMediaMessage message{};
    // Any result other than completed or cancelled counts as a failure, described by the message
    // the engine filled in.
    switch ((*engine)->exportFile(&request, &message)) {
    case platformMediaCompleted:
        return finish(ExportStatus::completed, std::nullopt);
    case platformMediaCancelled:
        return finish(ExportStatus::cancelled,
                      MediaError{MediaError::Code::cancelled, "The export was cancelled"});
    default:
        return finish(ExportStatus::failed, toMediaError(message));
    }
}

// Status and error are written together under one lock, so a reader never sees a final status
// paired with a stale error.
void ExportSession::finish(ExportStatus status, std::optional<MediaError> error) {
    std::lock_guard lock(m_mutex);
    m_status = status;
    m_error = std::move(error);
}

} // namespace media
