// The media engine: probing and stream-copy export with FFmpeg. The only code
// of the project that includes FFmpeg's headers; loaded on first use.

#include "platform/media/ffmpeg/EngineInterface.h"
#include "platform/media/ffmpeg/FfmpegHandles.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/avutil.h>
#include <libavutil/mathematics.h>
}

namespace {

using Input = media::ffmpeg::InputHandle;
using Output = media::ffmpeg::OutputHandle;
using Packet = media::ffmpeg::PacketHandle;

std::string describe(int error) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(error, text, sizeof text);
    return text;
}

int report(PlatformMediaMessage* message, int code, const std::string& text) {
    if (message) {
        message->code = code;
        std::snprintf(message->text, sizeof message->text, "%s", text.c_str());
    }
    return code;
}

// The containers a video asset may be: MPEG-4 and QuickTime files (FFmpeg's
// "mov" demuxer and its names) and MPEG transport streams. Anything else,
// playlists and concatenation scripts above all, could name other files or
// addresses and have them read in the asset's place.
constexpr const char* acceptedContainers = "mov,mp4,m4a,3gp,3g2,mj2,mpegts";

// Opens and reads the stream information of `file`, a local file of an
// accepted container; none with `message` filled.
Input openInput(const char* file, PlatformMediaMessage* message) {
    AVDictionary* options = nullptr;
    av_dict_set(&options, "format_whitelist", acceptedContainers, 0);
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    AVFormatContext* context = nullptr;
    const int opened = avformat_open_input(&context, file, nullptr, &options);
    av_dict_free(&options);
    if (opened < 0) {
        report(message, platformMediaUnreadableFile,
               std::string("cannot open ") + file + ": " + describe(opened));
        return nullptr;
    }
    Input input(context);
    if (int error = avformat_find_stream_info(context, nullptr); error < 0) {
        report(message, platformMediaUnreadableFile,
               std::string("cannot read ") + file + ": " + describe(error));
        return nullptr;
    }
    return input;
}

int probe(const char* file, PlatformMediaProbe* result, PlatformMediaMessage* message) {
    auto input = openInput(file, message);
    if (!input)
        return -1;
    if (input->duration == AV_NOPTS_VALUE || input->duration < 0)
        return report(message, platformMediaUnsupportedContent, std::string(file) + " has no known duration"),
               -1;
    result->durationValue = input->duration;
    result->durationTimescale = AV_TIME_BASE;
    return 0;
}

// Where one input stream goes in the output, and where its packets stop.
struct StreamPlan {
    int outputIndex = -1;
    bool done = false;
};

class StreamCopy {
public:
    StreamCopy(const PlatformMediaExportRequest& request, PlatformMediaMessage* message)
        : m_request(request)
        , m_message(message) {}

    int run() {
        m_input = openInput(m_request.input, m_message);
        if (!m_input)
            return platformMediaFailed;
        if (int status = chooseRange(); status != platformMediaCompleted)
            return status;
        int status = openOutput();
        if (status == platformMediaCompleted)
            status = copyPackets();
        if (status != platformMediaCompleted && m_createdOutput) {
            m_output.reset();
            std::error_code ignored;
            std::filesystem::remove(m_request.output, ignored);
        }
        return status;
    }

private:
    int fail(int code, const std::string& text) {
        report(m_message, code, text);
        return platformMediaFailed;
    }

    int chooseRange() {
        const std::int64_t length = m_input->duration == AV_NOPTS_VALUE ? 0 : m_input->duration;
        m_start = 0;
        m_end = length;
        if (m_request.hasRange) {
            if (m_request.startTimescale <= 0 || m_request.durationTimescale <= 0 ||
                m_request.durationValue < 0 || m_request.startValue < 0)
                return fail(platformMediaInvalidTimeRange, "the time range is not valid");
            m_start =
                av_rescale_q(m_request.startValue, AVRational{1, m_request.startTimescale}, AV_TIME_BASE_Q);
            const std::int64_t duration = av_rescale_q(
                m_request.durationValue, AVRational{1, m_request.durationTimescale}, AV_TIME_BASE_Q);
            m_end = std::min(length, m_start + duration);
        }
        if (m_start >= m_end)
            return fail(platformMediaInvalidTimeRange, "the time range holds none of the asset");
        return platformMediaCompleted;
    }

    int openOutput() {
        // Never replace a file: the caller clears the location on purpose.
        struct stat existing;
        if (::lstat(m_request.output, &existing) == 0)
            return fail(platformMediaOutputNotWritable,
                        std::string("a file already exists at ") + m_request.output);

        AVFormatContext* context = nullptr;
        if (int error =
                avformat_alloc_output_context2(&context, nullptr, m_request.container, m_request.output);
            error < 0)
            return fail(platformMediaUnsupportedContent, "no muxer for " + std::string(m_request.container));
        m_output.reset(context);

        m_plans.resize(m_input->nb_streams);
        for (unsigned index = 0; index < m_input->nb_streams; ++index) {
            const AVStream* in = m_input->streams[index];
            const AVMediaType type = in->codecpar->codec_type;
            if (type != AVMEDIA_TYPE_VIDEO && type != AVMEDIA_TYPE_AUDIO && type != AVMEDIA_TYPE_SUBTITLE)
                continue;
            if (avformat_query_codec(context->oformat, in->codecpar->codec_id, FF_COMPLIANCE_NORMAL) != 1) {
                if (type == AVMEDIA_TYPE_SUBTITLE)
                    continue; // subtitles the container cannot hold are left out, like data streams
                return fail(platformMediaUnsupportedContent,
                            std::string("the ") + avcodec_get_name(in->codecpar->codec_id) +
                                " stream cannot be copied into " + m_request.container +
                                " without re-encoding");
            }
            AVStream* out = avformat_new_stream(context, nullptr);
            if (!out || avcodec_parameters_copy(out->codecpar, in->codecpar) < 0)
                return fail(platformMediaOutputNotWritable, "cannot add a stream to the output");
            out->codecpar->codec_tag = 0;
            out->time_base = in->time_base;
            av_dict_copy(&out->metadata, in->metadata, 0);
            m_plans[index].outputIndex = out->index;
            if (m_reference < 0 && type == AVMEDIA_TYPE_VIDEO)
                m_reference = static_cast<int>(index);
        }
        if (context->nb_streams == 0)
            return fail(platformMediaUnsupportedContent, "the asset has no stream to export");
        if (m_reference < 0)
            for (unsigned index = 0; index < m_plans.size() && m_reference < 0; ++index)
                if (m_plans[index].outputIndex >= 0)
                    m_reference = static_cast<int>(index);

        if (int error = avio_open(&context->pb, m_request.output, AVIO_FLAG_WRITE); error < 0)
            return fail(platformMediaOutputNotWritable,
                        std::string("cannot write ") + m_request.output + ": " + describe(error));
        m_createdOutput = true;
        if (int error = avformat_write_header(context, nullptr); error < 0)
            return fail(platformMediaOutputNotWritable, "cannot start the output: " + describe(error));
        return platformMediaCompleted;
    }

    bool cancelled() const { return m_request.isCancelled && m_request.isCancelled(m_request.cancelContext); }

    int copyPackets() {
        if (m_start > 0) {
            // Reading begins at the key frame at or before the start: without
            // re-encoding no frame after it could be decoded.
            av_seek_frame(m_input.get(), -1, m_start, AVSEEK_FLAG_BACKWARD);
        }
        Packet packet(av_packet_alloc());
        std::int64_t cutPoint = AV_NOPTS_VALUE; // in AV_TIME_BASE units: where the output's time 0 lies
        for (;;) {
            if (cancelled())
                return platformMediaCancelled;
            const int read = av_read_frame(m_input.get(), packet.get());
            if (read == AVERROR_EOF)
                break;
            if (read < 0)
                return fail(platformMediaUnreadableFile, "cannot read the asset: " + describe(read));
            const int index = packet->stream_index;
            // A transport stream may announce streams after the output began; they
            // are left out, as streams the output was not planned with.
            if (index < 0 || static_cast<std::size_t>(index) >= m_plans.size()) {
                av_packet_unref(packet.get());
                continue;
            }
            StreamPlan& plan = m_plans[index];
            const AVRational timeBase = m_input->streams[index]->time_base;
            const std::int64_t stamp = packet->dts != AV_NOPTS_VALUE ? packet->dts : packet->pts;
            if (plan.outputIndex < 0 || plan.done || stamp == AV_NOPTS_VALUE) {
                av_packet_unref(packet.get());
                continue;
            }
            const std::int64_t presentation =
                av_rescale_q(packet->pts != AV_NOPTS_VALUE ? packet->pts : stamp, timeBase, AV_TIME_BASE_Q);
            if (av_rescale_q(stamp, timeBase, AV_TIME_BASE_Q) >= m_end) {
                plan.done = true;
                av_packet_unref(packet.get());
                if (allDone())
                    break;
                continue;
            }
            if (cutPoint == AV_NOPTS_VALUE) {
                // Wait for the first key frame of the reference stream; others wait with it.
                if (index != m_reference || !(packet->flags & AV_PKT_FLAG_KEY)) {
                    av_packet_unref(packet.get());
                    continue;
                }
                // The output's time 0 is the range's start. The frames from the key
                // frame up to it are copied too (nothing after the key frame decodes
                // without them) with times before 0, which the container's edit list
                // hides from playback.
                cutPoint = std::max(presentation, m_start);
            } else if (index != m_reference && presentation < cutPoint) {
                av_packet_unref(packet.get());
                continue;
            }
            const std::int64_t shift = av_rescale_q(cutPoint, AV_TIME_BASE_Q, timeBase);
            if (packet->pts != AV_NOPTS_VALUE)
                packet->pts -= shift;
            if (packet->dts != AV_NOPTS_VALUE)
                packet->dts -= shift;
            AVStream* out = m_output->streams[plan.outputIndex];
            av_packet_rescale_ts(packet.get(), timeBase, out->time_base);
            packet->stream_index = plan.outputIndex;
            packet->pos = -1;
            if (int error = av_interleaved_write_frame(m_output.get(), packet.get()); error < 0)
                return fail(platformMediaOutputNotWritable, "cannot write the output: " + describe(error));
        }
        if (cutPoint == AV_NOPTS_VALUE)
            return fail(platformMediaInvalidTimeRange, "the time range holds no frame of the asset");
        if (int error = av_write_trailer(m_output.get()); error < 0)
            return fail(platformMediaOutputNotWritable, "cannot finish the output: " + describe(error));
        return platformMediaCompleted;
    }

    bool allDone() const {
        for (const auto& plan : m_plans)
            if (plan.outputIndex >= 0 && !plan.done)
                return false;
        return true;
    }

    const PlatformMediaExportRequest& m_request;
    PlatformMediaMessage* m_message;
    Input m_input;
    Output m_output;
    std::vector<StreamPlan> m_plans;
    int m_reference = -1;
    bool m_createdOutput = false;
    std::int64_t m_start = 0;
    std::int64_t m_end = 0;
};

int exportFile(const PlatformMediaExportRequest* request, PlatformMediaMessage* message) {
    if (!request || !request->input || !request->output || !request->container)
        return report(message, platformMediaUnreadableFile, "incomplete export request"), platformMediaFailed;
    return StreamCopy(*request, message).run();
}

const PlatformMediaBackend backend{
    {media::mediaEngineVersion, sizeof(PlatformMediaBackend)}, probe, exportFile};

} // namespace

extern "C" __attribute__((visibility("default"))) const PlatformMediaBackend* media_engine_ffmpeg(void) {
    // Failures reach the caller as messages; the engine's own chatter would only clutter stderr.
    av_log_set_level(AV_LOG_QUIET);
    return &backend;
}
