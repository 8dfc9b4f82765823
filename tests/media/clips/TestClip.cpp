/*
 * Writes synthetic media with FFmpeg for the media tests and reads files back for checking.
 * writeTestClip encodes generated MPEG-4 video frames, plus an optional mono AAC sine tone
 * interleaved with them, into the container that ClipShape names. writeStreamJoinedLate
 * concatenates three such transport-stream files so that audio exists only partway through.
 * claimMovieDuration patches an MP4's movie header in place. videoPackets lists a file's video
 * packets with time, key flag and digest, and streamCount counts video and audio streams. Failures
 * come back as strings built by `failure`.
 */
#include "TestClip.h"

#include "platform/media/ffmpeg/FfmpegHandles.h"

#include <cmath>
#include <fstream>
#include <iterator>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
}

namespace testing_media {
namespace {

using Codec = media::ffmpeg::CodecContextHandle;
using Frame = media::ffmpeg::FrameHandle;
using Packet = media::ffmpeg::PacketHandle;

// An error of 0 means there is no FFmpeg code, so only `what` is returned. With a code,
// av_strerror's text follows ": ".
std::unexpected<std::string> failure(const std::string& what, int error = 0) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    if (error)
        av_strerror(error, text, sizeof text);
    return std::unexpected(what + (error ? std::string(": ") + text : std::string()));
}

// Sends `frame` (none: flush) and writes every packet that comes out.
int encode(AVCodecContext* codec, AVFrame* frame, AVFormatContext* output, AVStream* stream) {
    // Sending a null frame starts draining. Packets are then received until EAGAIN (more input
    // needed) or EOF (fully drained), both of which count as success. Any other negative code is
    // returned.
    int result = avcodec_send_frame(codec, frame);
    if (result < 0)
        return result;
    Packet packet(av_packet_alloc());
    while ((result = avcodec_receive_packet(codec, packet.get())) >= 0) {
        // Packets come out in the encoder's time base (1/fps or 1/44100) and are rescaled to the
        // stream's, which the muxer may change when the header is written.
        av_packet_rescale_ts(packet.get(), codec->time_base, stream->time_base);
        packet->stream_index = stream->index;
        if ((result = av_interleaved_write_frame(output, packet.get())) < 0)
            return result;
    }
    return result == AVERROR(EAGAIN) || result == AVERROR_EOF ? 0 : result;
}

// Luma depends on x, the frame index and 16-row bands, so consecutive pictures differ. The two
// chroma planes are half size in each direction, as YUV 4:2:0 requires.
void paintFrame(AVFrame* frame, int index) {
    for (int y = 0; y < frame->height; ++y)
        for (int x = 0; x < frame->width; ++x)
            frame->data[0][y * frame->linesize[0] + x] =
                static_cast<std::uint8_t>(x * 2 + index * 5 + (y / 16) * 30);
    for (int y = 0; y < frame->height / 2; ++y)
        for (int x = 0; x < frame->width / 2; ++x) {
            frame->data[1][y * frame->linesize[1] + x] = static_cast<std::uint8_t>(128 + index * 3);
            frame->data[2][y * frame->linesize[2] + x] = static_cast<std::uint8_t>(64 + x);
        }
}

} // namespace

std::expected<void, std::string> writeTestClip(const std::filesystem::path& file, const ClipShape& shape) {
    AVFormatContext* rawOutput = nullptr;
    if (int error = avformat_alloc_output_context2(&rawOutput, nullptr, shape.container, file.c_str());
        error < 0)
        return failure(std::string("no ") + shape.container + " muxer", error);
    media::ffmpeg::OutputHandle output(rawOutput);
    // Shifts every timestamp by startSeconds in AV_TIME_BASE units: 8 s becomes 8000000, so a part
    // can continue where the previous one ended.
    output->output_ts_offset = std::llround(shape.startSeconds * AV_TIME_BASE);

    const AVCodec* videoEncoder = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    Codec video(avcodec_alloc_context3(videoEncoder));
    video->width = shape.width;
    video->height = shape.height;
    video->pix_fmt = AV_PIX_FMT_YUV420P;
    video->time_base = AVRational{1, shape.framesPerSecond};
    video->framerate = AVRational{shape.framesPerSecond, 1};
    // A key frame comes every keyFrameInterval frames. With no B-frames, packets leave in
    // presentation order and pts equals the frame index.
    video->gop_size = shape.keyFrameInterval;
    video->max_b_frames = 0;
    // Containers that want global headers need this flag set before avcodec_open2, so that the
    // codec fills extradata.
    if (output->oformat->flags & AVFMT_GLOBALHEADER)
        video->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (int error = avcodec_open2(video.get(), videoEncoder, nullptr); error < 0)
        return failure("cannot open the video encoder", error);
    AVStream* videoStream = avformat_new_stream(output.get(), nullptr);
    // Copied from the opened codec, so the stream's parameters include the extradata the header
    // needs.
    avcodec_parameters_from_context(videoStream->codecpar, video.get());
    videoStream->time_base = video->time_base;

    Codec audio;
    AVStream* audioStream = nullptr;
    if (shape.withAudio) {
        const AVCodec* audioEncoder = avcodec_find_encoder(AV_CODEC_ID_AAC);
        audio.reset(avcodec_alloc_context3(audioEncoder));
        audio->sample_fmt = AV_SAMPLE_FMT_FLTP;
        audio->sample_rate = 44100;
        // Mono at 64 kb/s. The encoder's frame_size is known only after avcodec_open2 and sets the
        // size of every audio frame below.
        av_channel_layout_default(&audio->ch_layout, 1);
        audio->bit_rate = 64000;
        audio->time_base = AVRational{1, audio->sample_rate};
        if (output->oformat->flags & AVFMT_GLOBALHEADER)
            audio->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        if (int error = avcodec_open2(audio.get(), audioEncoder, nullptr); error < 0)
            return failure("cannot open the audio encoder", error);
        audioStream = avformat_new_stream(output.get(), nullptr);
        avcodec_parameters_from_context(audioStream->codecpar, audio.get());
        audioStream->time_base = audio->time_base;
    }

    // The file is opened only once all streams exist, because the header written next describes
    // them.
    if (int error = avio_open(&output->pb, file.c_str(), AVIO_FLAG_WRITE); error < 0)
        return failure("cannot create " + file.string(), error);
    if (int error = avformat_write_header(output.get(), nullptr); error < 0)
        return failure("cannot write the header", error);

    // For example, 8 s at 25 frames per second gives 200 frames.
    const int frames = static_cast<int>(std::lround(shape.seconds * shape.framesPerSecond));
    Frame picture(av_frame_alloc());
    picture->format = video->pix_fmt;
    picture->width = video->width;
    picture->height = video->height;
    av_frame_get_buffer(picture.get(), 0);

    Frame sound;
    std::int64_t samplesWritten = 0;
    // Truncated to whole samples: 8 s gives 352800.
    const std::int64_t samplesWanted = static_cast<std::int64_t>(shape.seconds * 44100);
    if (audio) {
        sound.reset(av_frame_alloc());
        sound->format = audio->sample_fmt;
        sound->nb_samples = audio->frame_size;
        sound->sample_rate = audio->sample_rate;
        av_channel_layout_copy(&sound->ch_layout, &audio->ch_layout);
        av_frame_get_buffer(sound.get(), 0);
    }

    for (int index = 0; index < frames; ++index) {
        // The encoder may still hold a reference to the previous buffer, so the frame is made
        // writable before it is painted again.
        av_frame_make_writable(picture.get());
        paintFrame(picture.get(), index);
        picture->pts = index;
        if (int error = encode(video.get(), picture.get(), output.get(), videoStream); error < 0)
            return failure("cannot encode video", error);
        // Keep the audio up with the video so the file interleaves as a camera's would.
        const std::int64_t audioDue =
            std::min<std::int64_t>(samplesWanted, (index + 1) * std::int64_t{44100} / shape.framesPerSecond);
        while (audio && samplesWritten + audio->frame_size <= audioDue) {
            av_frame_make_writable(sound.get());
            auto* samples = reinterpret_cast<float*>(sound->data[0]);
            for (int s = 0; s < sound->nb_samples; ++s)
                samples[s] =
                    0.2f * static_cast<float>(std::sin(2 * M_PI * 440 * (samplesWritten + s) / 44100.0));
            sound->pts = samplesWritten;
            samplesWritten += sound->nb_samples;
            if (int error = encode(audio.get(), sound.get(), output.get(), audioStream); error < 0)
                return failure("cannot encode audio", error);
        }
    }
    // Both encoders are flushed before the trailer, so buffered packets still reach the file.
    if (int error = encode(video.get(), nullptr, output.get(), videoStream); error < 0)
        return failure("cannot flush video", error);
    if (audio)
        if (int error = encode(audio.get(), nullptr, output.get(), audioStream); error < 0)
            return failure("cannot flush audio", error);
    if (int error = av_write_trailer(output.get()); error < 0)
        return failure("cannot finish the file", error);
    return {};
}

std::expected<void, std::string> writeStreamJoinedLate(const std::filesystem::path& file) {
    // Three transport streams one after the other, each going on where the
    // one before stopped; the middle one's program table adds the audio.
    const ClipShape parts[] = {
        {.seconds = 8, .withAudio = false, .container = "mpegts"},
        {.seconds = 1, .withAudio = true, .container = "mpegts", .startSeconds = 8},
        {.seconds = 30, .withAudio = false, .container = "mpegts", .startSeconds = 9},
    };
    std::ofstream joined(file, std::ios::binary | std::ios::trunc);
    for (const auto& shape : parts) {
        // Appends to a copy of the path: joined.ts becomes joined.ts.part.
        const auto part = std::filesystem::path(file) += ".part";
        if (auto written = writeTestClip(part, shape); !written)
            return written;
        // Streams the whole part file's bytes onto the end of the joined file.
        joined << std::ifstream(part, std::ios::binary).rdbuf();
        std::filesystem::remove(part);
    }
    if (!joined.flush())
        return failure("cannot write " + file.string());
    return {};
}

std::expected<void, std::string> claimMovieDuration(const std::filesystem::path& file,
                                                    std::uint32_t seconds) {
    std::fstream stream(file, std::ios::binary | std::ios::in | std::ios::out);
    // Reads the entire file. The first occurrence of "mvhd" is taken as the movie header's type.
    const std::string bytes{std::istreambuf_iterator<char>(stream), {}};
    // The movie header: size, "mvhd", version 0 and flags, two dates, then the
    // timescale and the duration, 32 bits each.
    const auto header = bytes.find("mvhd");
    // header + 4 is the version byte. The size check keeps the 8 bytes written at header + 16
    // inside the file.
    if (header == std::string::npos || bytes.size() < header + 24 || bytes[header + 4] != 0)
        return failure(file.string() + " has no version-0 movie header");
    // Timescale 1 makes the duration field count whole seconds.
    const std::uint32_t fields[] = {1, seconds};
    // Reading to the end set the stream's eof and fail flags, which would otherwise block the seek
    // and the writes.
    stream.clear();
    // 4 bytes of version and flags plus two 4-byte dates put the timescale 16 bytes after "mvhd".
    // Both fields are written big-endian, as put emits the highest byte first.
    stream.seekp(static_cast<std::streamoff>(header + 16));
    for (const std::uint32_t field : fields)
        for (int shift = 24; shift >= 0; shift -= 8)
            stream.put(static_cast<char>(field >> shift));
    if (!stream.flush())
        return failure("cannot rewrite " + file.string());
    return {};
}

std::vector<VideoPacket> videoPackets(const std::filesystem::path& file) {
    AVFormatContext* raw = nullptr;
    if (avformat_open_input(&raw, file.c_str(), nullptr, nullptr) < 0)
        return {};
    media::ffmpeg::InputHandle input(raw);
    // Probes packets so that streams not fully described by the header are known before choosing
    // the best video stream.
    avformat_find_stream_info(input.get(), nullptr);
    const int stream = av_find_best_stream(input.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (stream < 0)
        return {};
    const AVRational timeBase = input->streams[stream]->time_base;
    std::vector<VideoPacket> packets;
    Packet packet(av_packet_alloc());
    while (av_read_frame(input.get(), packet.get()) >= 0) {
        if (packet->stream_index == stream) {
            // The 64-bit FNV-1a offset basis. Each byte is XORed in and then multiplied by the FNV
            // prime.
            std::uint64_t digest = 1469598103934665603ULL; // FNV-1a
            for (int byte = 0; byte < packet->size; ++byte)
                digest = (digest ^ packet->data[byte]) * 1099511628211ULL;
            // The time in seconds is pts × the stream time base. The key flag comes from the
            // packet's flags.
            packets.push_back(
                {packet->pts * av_q2d(timeBase), (packet->flags & AV_PKT_FLAG_KEY) != 0, digest});
        }
        // Each packet is unreferenced after use, including packets from other streams, so their
        // buffers are released before the next read.
        av_packet_unref(packet.get());
    }
    return packets;
}

StreamCount streamCount(const std::filesystem::path& file) {
    AVFormatContext* raw = nullptr;
    // An unopenable file yields a default-constructed StreamCount.
    if (avformat_open_input(&raw, file.c_str(), nullptr, nullptr) < 0)
        return {};
    media::ffmpeg::InputHandle input(raw);
    avformat_find_stream_info(input.get(), nullptr);
    StreamCount count;
    for (unsigned index = 0; index < input->nb_streams; ++index) {
        const auto type = input->streams[index]->codecpar->codec_type;
        // Each comparison adds 1 when it holds and 0 otherwise.
        count.video += type == AVMEDIA_TYPE_VIDEO;
        count.audio += type == AVMEDIA_TYPE_AUDIO;
    }
    return count;
}

} // namespace testing_media
