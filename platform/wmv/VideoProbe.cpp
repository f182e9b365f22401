/*
 * Opens a media file with libavformat, reads its stream parameters and picks the best video and
 * audio streams, then reads every packet to count video packets and find the first and last video
 * times and the end of the audio. unique_ptrs with the deleters below close the input and free the
 * packet on every return, and the caller's VideoFacts is written only after the whole file has
 * been read.
 */
#include "platform/wmv/VideoProbe.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <algorithm>
#include <memory>

namespace wmv {

namespace {

// avformat_close_input takes the pointer's address and nulls it, so the deleter hands over its own
// copy.
struct InputDeleter { void operator()(AVFormatContext* c) const { avformat_close_input(&c); } };
struct PacketDeleter { void operator()(AVPacket* p) const { av_packet_free(&p); } };

// A missing time stamp counts as 0 s; otherwise ticks times the time base, so pts 3000 in 1/1000
// gives 3.0 s.
double Seconds(std::int64_t ts, AVRational base)
{
    return ts == AV_NOPTS_VALUE ? 0.0 : static_cast<double>(ts) * av_q2d(base);
}

}  // namespace

bool ProbeVideoFile(const std::string& path, VideoFacts* facts)
{
    if (facts == nullptr)
        return false;
    AVFormatContext* raw = nullptr;
    if (avformat_open_input(&raw, path.c_str(), nullptr, nullptr) < 0)
        return false;
    std::unique_ptr<AVFormatContext, InputDeleter> input(raw);
    if (avformat_find_stream_info(input.get(), nullptr) < 0)
        return false;

    VideoFacts result;
    result.container = input->iformat->name;
    // The container duration is in AV_TIME_BASE units (microseconds), so 2500000 becomes 2.5 s.
    if (input->duration != AV_NOPTS_VALUE)
        result.durationSeconds = static_cast<double>(input->duration) / AV_TIME_BASE;
    // Negative when there is no such stream; no packet's stream_index matches that.
    const int videoIndex = av_find_best_stream(input.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    const int audioIndex = av_find_best_stream(input.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (videoIndex >= 0) {
        const AVStream* stream = input->streams[videoIndex];
        result.videoCodec = avcodec_get_name(stream->codecpar->codec_id);
        result.width = stream->codecpar->width;
        result.height = stream->codecpar->height;
        result.framesPerSecond = av_q2d(stream->avg_frame_rate);
    }
    if (audioIndex >= 0) {
        const AVStream* stream = input->streams[audioIndex];
        result.audioCodec = avcodec_get_name(stream->codecpar->codec_id);
        result.audioChannels = stream->codecpar->ch_layout.nb_channels;
        result.audioSampleRate = stream->codecpar->sample_rate;
    }

    std::unique_ptr<AVPacket, PacketDeleter> packet(av_packet_alloc());
    if (!packet)
        return false;
    while (av_read_frame(input.get(), packet.get()) >= 0) {
        const AVStream* stream = input->streams[packet->stream_index];
        if (packet->stream_index == videoIndex) {
            const double time = Seconds(packet->pts, stream->time_base);
            // Packets come in file order, not presentation order, hence min and max. The first
            // video packet seeds the minimum, because the default 0 would otherwise always win.
            result.firstFrameSeconds = result.videoFrames == 0 ? time : std::min(result.firstFrameSeconds, time);
            result.lastFrameSeconds = std::max(result.lastFrameSeconds, time);
            ++result.videoFrames;
        } else if (packet->stream_index == audioIndex) {
            const double end = Seconds(packet->pts, stream->time_base) + Seconds(packet->duration, stream->time_base);
            result.audioEndSeconds = std::max(result.audioEndSeconds, end);
        }
        // The packet is unreferenced before the next read reuses it.
        av_packet_unref(packet.get());
    }
    *facts = result;
    return true;
}

}  // namespace wmv
