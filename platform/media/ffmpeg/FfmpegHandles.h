#pragma once

// Owners of FFmpeg's objects, for the media engine and for the tests that
// write clips. Header only: whoever includes it links FFmpeg itself.

#include "platform/foundation/Handle.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace media::ffmpeg {

namespace detail {
// An output context owns the file it opened, if it opened one.
inline void closeOutput(AVFormatContext* context) {
    if (context->pb)
        avio_closep(&context->pb);
    avformat_free_context(context);
}
} // namespace detail

using InputHandle =
    foundation::Handle<AVFormatContext, foundation::releasedThrough<AVFormatContext, avformat_close_input>>;
using OutputHandle = foundation::Handle<AVFormatContext, detail::closeOutput>;
using PacketHandle = foundation::Handle<AVPacket, foundation::releasedThrough<AVPacket, av_packet_free>>;
using FrameHandle = foundation::Handle<AVFrame, foundation::releasedThrough<AVFrame, av_frame_free>>;
using CodecContextHandle =
    foundation::Handle<AVCodecContext, foundation::releasedThrough<AVCodecContext, avcodec_free_context>>;

} // namespace media::ffmpeg
