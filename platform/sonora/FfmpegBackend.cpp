// Decoding of song files and conversion of PCM through FFmpeg (libavformat, libavcodec,
// libswresample). Nothing of FFmpeg leaves this file.

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include "platform/avinput/BoundedInput.h"
#include "platform/sonora/AudioFile.h"
#include "platform/sonora/FfmpegDecoder.h"
#include "platform/sonora/PcmSink.h"
#include "platform/sonora/SongSampleRates.h"
#include "platform/util/Util.h"

namespace sonora {

// Creates one AudioTrack for each output channel, each at outputRate with 16-bit samples and
// layout.samplesPerBuffer samples per buffer. AppendOutput fills them and TakeTracks hands them
// out.
PcmSink::PcmSink(int outputRate, int outputChannels, const TrackLayout& layout) {
    for (int channel = 0; channel < outputChannels; ++channel)
        tracks_.push_back(std::make_unique<AudioTrack>(AudioInfo(outputRate, 16), layout.samplesPerBuffer));
}

// AppendOutput gives every track the same number of samples per call, so the first track's count
// stands for every channel. With no tracks the count is 0.
std::uint64_t PcmSink::GetWrittenSampleCount() const {
    return tracks_.empty() ? 0 : tracks_.front()->GetSampleCount();
}

// Every track is finished before the vector is moved out to the caller. The Decoder calls this
// only after Finish has drained the converter.
std::vector<std::unique_ptr<AudioTrack>> PcmSink::TakeTracks() {
    for (auto& track : tracks_) track->FinishLoading();
    return std::move(tracks_);
}

// Splits interleaved frames into the per-channel tracks. With 2 channels and frames = 3, the input
// L0 R0 L1 R1 L2 R2 gives channel 0 the indices 0, 2, 4 and channel 1 the indices 1, 3, 5. Mono
// appends directly, without the copy.
void PcmSink::AppendOutput(const short* interleaved, int frames) {
    if (frames <= 0) return;
    const std::size_t channels = tracks_.size();
    if (channels == 1) {
        tracks_.front()->AppendSamples(interleaved, static_cast<std::size_t>(frames));
        return;
    }
    // The scratch buffer is kept across calls, so it is resized here rather than allocated once
    // per channel.
    channelScratch_.resize(static_cast<std::size_t>(frames));
    for (std::size_t channel = 0; channel < channels; ++channel) {
        for (std::size_t frame = 0; frame < static_cast<std::size_t>(frames); ++frame)
            channelScratch_[frame] = interleaved[frame * channels + channel];
        tracks_[channel]->AppendSamples(channelScratch_.data(), channelScratch_.size());
    }
}

namespace {

// The FFmpeg free functions take the address of the pointer and clear it, so each deleter passes
// the address of its own copy.
struct SwrFree {
    void operator()(SwrContext* context) const { swr_free(&context); }
};
struct CodecFree {
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
struct PacketFree {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct FrameFree {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};

// A PcmSink on a libswresample converter from any FFmpeg sample format.
class SwrSink : public PcmSink {
public:
    // Builds a converter to interleaved signed 16-bit samples. For analysis the output is mono at
    // the analysis rate; otherwise it keeps the source's rate and channel layout. Returns null
    // when any step fails.
    static std::unique_ptr<SwrSink> Create(AVSampleFormat format, int rate, const AVChannelLayout& sourceLayout,
                                           const TrackLayout& layout) {
        const int channels = sourceLayout.nb_channels;
        if (rate <= 0 || channels <= 0 || channels > 64) return nullptr;
        AVChannelLayout inLayout{};
        // A layout with unspecified order, or one that fails the check, is replaced by the default
        // layout for the same channel count, so the converter always receives a layout it accepts.
        if (sourceLayout.order == AV_CHANNEL_ORDER_UNSPEC || av_channel_layout_check(&sourceLayout) == 0)
            av_channel_layout_default(&inLayout, channels);
        else if (av_channel_layout_copy(&inLayout, &sourceLayout) < 0)
            return nullptr;

        const int outRate = layout.forAnalysis ? AudioFile::AnalysisSampleRate() : rate;
        const int outChannels = layout.forAnalysis ? 1 : channels;
        AVChannelLayout outLayout{};
        if (layout.forAnalysis) {
            av_channel_layout_default(&outLayout, 1);
        } else if (av_channel_layout_copy(&outLayout, &inLayout) < 0) {
            av_channel_layout_uninit(&inLayout);
            return nullptr;
        }

        SwrContext* raw = nullptr;
        const int made = swr_alloc_set_opts2(&raw, &outLayout, AV_SAMPLE_FMT_S16, outRate, &inLayout, format, rate, 0, nullptr);
        // The context is wrapped at once, so every early return below frees it.
        std::unique_ptr<SwrContext, SwrFree> swr(raw);
        // Both layouts are released whether or not the allocation succeeded, which is why this
        // comes before the check.
        av_channel_layout_uninit(&inLayout);
        av_channel_layout_uninit(&outLayout);
        if (made < 0 || !swr) return nullptr;
        if (layout.forAnalysis) {
            // An equal share of every channel: a plain mono mix, whatever the layout says.
            std::vector<double> matrix(static_cast<std::size_t>(channels), 1.0 / channels);
            if (swr_set_matrix(swr.get(), matrix.data(), channels) < 0) return nullptr;
        }
        if (swr_init(swr.get()) < 0) return nullptr;
        TrackLayout resolved = layout;
        // Defaults to a tenth of a second of output, for example 4410 samples at 44100 Hz, and
        // never fewer than 1.
        if (resolved.samplesPerBuffer <= 0) resolved.samplesPerBuffer = std::max(1, outRate / 10);
        return std::unique_ptr<SwrSink>(new SwrSink(std::move(swr), rate, outRate, outChannels, resolved));
    }

    // data holds the frame's planes, a single pointer for packed formats. swr_get_out_samples
    // bounds the output for this input plus whatever the converter holds, and 16 frames are added
    // as a margin. The buffer is that many frames times the channel count, because the output is
    // interleaved. consumedFrames_ counts source frames, not output frames.
    bool Write(const uint8_t* const* data, int frames) {
        if (frames <= 0) return true;
        const int capacity = swr_get_out_samples(swr_.get(), frames);
        if (capacity < 0) return false;
        output_.resize(static_cast<std::size_t>(capacity + 16) * tracks_.size());
        uint8_t* out = reinterpret_cast<uint8_t*>(output_.data());
        const int produced = swr_convert(swr_.get(), &out, capacity + 16, const_cast<const uint8_t**>(data), frames);
        if (produced < 0) return false;
        AppendOutput(output_.data(), produced);
        consumedFrames_ += static_cast<std::uint64_t>(frames);
        return true;
    }

    // Packed 16-bit input is a single plane. This matches only a sink created for
    // AV_SAMPLE_FMT_S16, as CreateForInterleaved16 makes.
    bool WriteInterleaved16(const short* samples, int frames) override {
        const uint8_t* planes[1] = {reinterpret_cast<const uint8_t*>(samples)};
        return Write(planes, frames);
    }

    // Drains the samples the resampler still holds by converting with no input, in chunks of 4096
    // frames, until a call yields nothing.
    bool Finish() override {
        for (;;) {
            const int capacity = 4096;
            output_.resize(static_cast<std::size_t>(capacity) * tracks_.size());
            uint8_t* out = reinterpret_cast<uint8_t*>(output_.data());
            const int produced = swr_convert(swr_.get(), &out, capacity, nullptr, 0);
            if (produced < 0) return false;
            if (produced == 0) return true;
            AppendOutput(output_.data(), produced);
        }
    }

    // Source frames given so far, for comparing with the length a header announces.
    std::uint64_t GetConsumedFrames() const { return consumedFrames_; }
    int GetSourceRate() const { return sourceRate_; }

private:
    SwrSink(std::unique_ptr<SwrContext, SwrFree> swr, int sourceRate, int outRate, int outChannels, const TrackLayout& layout)
        : PcmSink(outRate, outChannels, layout), swr_(std::move(swr)), sourceRate_(sourceRate) {}

    std::unique_ptr<SwrContext, SwrFree> swr_;
    std::vector<short> output_;
    int sourceRate_;
    std::uint64_t consumedFrames_ = 0;
};

DecodeOutcome Failure(EErrorCode result, EAudioErrorCode detail) {
    DecodeOutcome outcome;
    outcome.result = result;
    outcome.detail = detail;
    return outcome;
}

// Demuxer names form a comma-separated list. Wrapping both sides in commas matches whole names
// only: ",y," is found in ",x,y,", but a prefix of y is not.
bool NameListContains(const char* names, const std::string& wanted) {
    if (!names) return false;
    const std::string list = std::string(",") + names + ",";
    return list.find("," + wanted + ",") != std::string::npos;
}

// Frames the container announces for the stream, or 0 when it does not say.
std::uint64_t AnnouncedFrames(const AVFormatContext& format, const AVStream& stream, int rate) {
    // Rescales the stream duration from its time base to frames. For example, 441000 ticks at
    // 1/44100 and a rate of 44100 give 441000 frames. The fallback converts the container duration
    // from AV_TIME_BASE units: 10,000,000 at 44100 also gives 441000.
    if (stream.duration > 0 && stream.time_base.num > 0)
        return static_cast<std::uint64_t>(av_rescale_q(stream.duration, stream.time_base, AVRational{1, rate}));
    if (format.duration > 0)
        return static_cast<std::uint64_t>(av_rescale(format.duration, rate, AV_TIME_BASE));
    return 0;
}

// Bytes the tracks take for `frames` frames of the source in the form the layout asks for.
double DecodedBytes(double frames, int sourceRate, int channels, const TrackLayout& layout) {
    // For example, 441000 frames of stereo at 44100 Hz, not for analysis, take 441000 × 2 × 2 =
    // 1,764,000 bytes. Working in double keeps large announced lengths from wrapping as integer
    // products could.
    const int rate = layout.forAnalysis ? AudioFile::AnalysisSampleRate() : sourceRate;
    const int tracks = layout.forAnalysis ? 1 : std::max(channels, 1);
    return frames * rate / sourceRate * tracks * static_cast<double>(sizeof(short));
}

bool IsTooLarge(double decodedBytes) {
    return decodedBytes > static_cast<double>(AudioFile::MaximumDecodedBytes());
}

class Decoder {
public:
    // Single use: Run is meant to be called once, and it keeps all decoding state in members.
    Decoder(const std::string& path, const std::string& kind, const TrackLayout& layout)
        : path_(path), kind_(kind), layout_(layout) {}

    DecodeOutcome Run() {
        // Whether it opens and what it is, learnt without waiting: a pipe or a device is no song.
        const int probe = Util::OpenRegularFile(path_);
        // A missing file or path component counts as not found. Util::kNotARegularFile marks a
        // path that exists but is no regular file.
        if (probe < 0) {
            if (errno == ENOENT || errno == ENOTDIR) return Failure(EC_FILE_NOT_FOUND, AUDIO_FILE_NOT_FOUND);
            return Failure(EC_CANNOT_OPEN, errno == Util::kNotARegularFile ? AUDIO_NOT_A_FILE : AUDIO_CANNOT_OPEN);
        }
        struct stat info {};
        // The size comes from the probe descriptor, so an empty file is reported as AUDIO_EMPTY
        // rather than as an unknown format.
        const bool empty = fstat(probe, &info) == 0 && info.st_size == 0;
        close(probe);
        if (empty) return Failure(EC_WRONG_HEADER, AUDIO_EMPTY);

        av_log_set_level(AV_LOG_QUIET);
        int opened = 0;
        input_ = avinput::BoundedInput::Open(path_, &opened);
        if (!input_) return Failure(EC_WRONG_HEADER, AUDIO_UNKNOWN_FORMAT);
        format_ = input_->Format();
        // The detected demuxer's name list must contain kind_, so a file of a different container
        // kind is refused even if FFmpeg could read it.
        if (!NameListContains(format_->iformat->name, kind_)) return Failure(EC_WRONG_HEADER, AUDIO_WRONG_KIND);
        if (input_->FindStreamInfo() < 0) return Failure(EC_EXCEPTION, AUDIO_DECODE_FAILED);
        // The probe found no sound it could read within its bound: no song of that kind.
        if (input_->RanOut()) return Failure(EC_WRONG_HEADER, AUDIO_NO_AUDIO_STREAM);

        const int streamIndex = av_find_best_stream(format_, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
        if (streamIndex < 0) return Failure(EC_WRONG_HEADER, AUDIO_NO_AUDIO_STREAM);
        AVStream* stream = format_->streams[streamIndex];
        // This checks the rate the header declares. WriteFrame checks again on the decoded frames.
        if (!IsSongSampleRate(stream->codecpar->sample_rate)) return Failure(EC_WRONG_HEADER, AUDIO_BAD_SAMPLE_RATE);
        // Refused before a sample is decoded when the length the file announces says so (a
        // length guessed from the bit rate says little; the decoding stops at the bound then).
        if (format_->duration_estimation_method != AVFMT_DURATION_FROM_BITRATE) {
            const int rate = stream->codecpar->sample_rate;
            if (IsTooLarge(DecodedBytes(static_cast<double>(AnnouncedFrames(*format_, *stream, rate)), rate,
                                        stream->codecpar->ch_layout.nb_channels, layout_)))
                return Failure(EC_WRONG_HEADER, AUDIO_TOO_LONG);
        }
        const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
        if (!codec) return Failure(EC_WRONG_HEADER, AUDIO_NO_DECODER);
        codec_.reset(avcodec_alloc_context3(codec));
        if (codec_) codec_->thread_count = 1;  // the analysis runs on one core
        if (!codec_ || avcodec_parameters_to_context(codec_.get(), stream->codecpar) < 0 ||
            avcodec_open2(codec_.get(), codec, nullptr) < 0)
            return Failure(EC_WRONG_HEADER, AUDIO_NO_DECODER);

        std::unique_ptr<AVPacket, PacketFree> packet(av_packet_alloc());
        frame_.reset(av_frame_alloc());
        if (!packet || !frame_) return Failure(EC_EXCEPTION, AUDIO_OUT_OF_MEMORY);

        // Packets of other streams are skipped but still unreferenced. A refused packet is counted
        // as bad instead of ending the decode, and the frames it yields are drained after each
        // packet.
        bool readFailed = false;
        for (;;) {
            const int read = input_->ReadFrame(packet.get());
            if (read == AVERROR_EOF) break;
            if (read < 0) {
                readFailed = true;
                break;
            }
            if (packet->stream_index == streamIndex) {
                ++packets_;
                if (avcodec_send_packet(codec_.get(), packet.get()) < 0) ++badPackets_;
                if (!ReceiveFrames()) {
                    av_packet_unref(packet.get());
                    return ConverterFailure();
                }
            }
            av_packet_unref(packet.get());
        }
        // The null packet puts the decoder into draining mode, so its buffered frames come out.
        // Finish then drains the converter.
        avcodec_send_packet(codec_.get(), nullptr);
        if (!ReceiveFrames()) return ConverterFailure();
        if (sink_ && !sink_->Finish()) return Failure(EC_EXCEPTION, AUDIO_RESAMPLE_FAILED);

        // No sink means no frame was ever decoded. Bad packets or a failed read make that a decode
        // failure; otherwise the file simply held no sound.
        if (!sink_ || sink_->GetWrittenSampleCount() == 0)
            return Failure(EC_EXCEPTION, badPackets_ > 0 || readFailed ? AUDIO_DECODE_FAILED : AUDIO_EMPTY);
        // A few damaged frames are hidden by the decoder; more than one in fifty spoils the song.
        if (badPackets_ > 0 && badPackets_ * 50 > packets_) return Failure(EC_EXCEPTION, AUDIO_DECODE_FAILED);
        // A read error after some sound counts as truncation, as does a decoded length well short
        // of the announced one.
        if (readFailed || IsTruncated(*stream)) return Failure(EC_EXCEPTION, AUDIO_TRUNCATED);

        DecodeOutcome outcome;
        outcome.result = EC_SUCCESS;
        outcome.tracks = sink_->TakeTracks();
        return outcome;
    }

private:
    // Why the frames could not be taken: a rate no song has, or a converter that failed.
    DecodeOutcome ConverterFailure() const {
        // Checked in this order, so a bad rate wins over the size bound, and any other failure is
        // reported as the converter's.
        if (badRate_) return Failure(EC_WRONG_HEADER, AUDIO_BAD_SAMPLE_RATE);
        if (tooLarge_) return Failure(EC_EXCEPTION, AUDIO_TOO_LONG);
        return Failure(EC_EXCEPTION, AUDIO_RESAMPLE_FAILED);
    }

    // EAGAIN means the decoder wants more input, and EOF follows the flush. Any other error counts
    // as a bad packet and ends draining for this packet without aborting. Returns false only when
    // writing a frame fails.
    bool ReceiveFrames() {
        for (;;) {
            const int received = avcodec_receive_frame(codec_.get(), frame_.get());
            if (received == AVERROR(EAGAIN) || received == AVERROR_EOF) return true;
            if (received < 0) {
                ++badPackets_;
                return true;
            }
            const bool written = WriteFrame(*frame_);
            av_frame_unref(frame_.get());
            if (!written) return false;
        }
    }

    // The sink is made from the first decoded frame, whose format, rate and layout then fix the
    // shape that every later frame must match.
    bool WriteFrame(const AVFrame& frame) {
        if (!sink_) {
            // The decoder may find another rate than the header declared.
            if (!IsSongSampleRate(frame.sample_rate)) {
                badRate_ = true;
                return false;
            }
            sink_ = SwrSink::Create(static_cast<AVSampleFormat>(frame.format), frame.sample_rate, frame.ch_layout, layout_);
            if (!sink_) return false;
            firstRate_ = frame.sample_rate;
            firstChannels_ = frame.ch_layout.nb_channels;
            firstFormat_ = frame.format;
        }
        // A stream that changes its shape midway counts as damaged rather than mixing shapes.
        if (frame.sample_rate != firstRate_ || frame.ch_layout.nb_channels != firstChannels_ || frame.format != firstFormat_) {
            ++badPackets_;
            return true;
        }
        // After each write the consumed frames are measured against the same bound. Setting
        // tooLarge_ makes ConverterFailure report AUDIO_TOO_LONG.
        if (!sink_->Write(frame.extended_data, frame.nb_samples)) return false;
        // More sound than the file announced: the same bound holds.
        tooLarge_ = IsTooLarge(DecodedBytes(static_cast<double>(sink_->GetConsumedFrames()), firstRate_,
                                            firstChannels_, layout_));
        return !tooLarge_;
    }

    bool IsTruncated(const AVStream& stream) const {
        // A length guessed from the bit rate (an MP3 of varying rate without a frame count)
        // says nothing about truncation.
        if (format_->duration_estimation_method == AVFMT_DURATION_FROM_BITRATE) return false;
        // The source rate is used so that the announced and consumed counts are both in source
        // frames.
        const std::uint64_t announced = AnnouncedFrames(*format_, stream, sink_->GetSourceRate());
        if (announced == 0) return false;
        const std::uint64_t decoded = sink_->GetConsumedFrames();
        // The tolerance is half a second or 2 %, whichever is larger. For 441000 frames announced
        // at 44100 Hz it is max(22050, 8820) = 22050, so fewer than 418950 decoded frames count as
        // truncated.
        const std::uint64_t tolerance = std::max<std::uint64_t>(static_cast<std::uint64_t>(sink_->GetSourceRate()) / 2, announced / 50);
        return decoded + tolerance < announced;
    }

    std::string path_;
    std::string kind_;
    TrackLayout layout_;
    std::unique_ptr<avinput::BoundedInput> input_;
    AVFormatContext* format_ = nullptr;  // input_'s
    std::unique_ptr<AVCodecContext, CodecFree> codec_;
    std::unique_ptr<AVFrame, FrameFree> frame_;
    std::unique_ptr<SwrSink> sink_;
    int firstRate_ = 0;
    int firstChannels_ = 0;
    int firstFormat_ = 0;
    // packets_ counts the packets of the chosen stream. badPackets_ also counts receive errors and
    // frames whose shape changed, so it can exceed packets_.
    std::uint64_t packets_ = 0;
    std::uint64_t badPackets_ = 0;
    bool badRate_ = false;
    bool tooLarge_ = false;
};

}  // namespace

// Describes packed 16-bit input with the default layout for the channel count. The layout is
// released once the sink is built.
std::unique_ptr<PcmSink> PcmSink::CreateForInterleaved16(int sourceRate, int sourceChannels, const TrackLayout& layout) {
    if (sourceChannels <= 0) return nullptr;
    AVChannelLayout sourceLayout{};
    av_channel_layout_default(&sourceLayout, sourceChannels);
    std::unique_ptr<PcmSink> sink = SwrSink::Create(AV_SAMPLE_FMT_S16, sourceRate, sourceLayout, layout);
    av_channel_layout_uninit(&sourceLayout);
    return sink;
}

// bad_alloc becomes out of memory, and any other exception a decode failure. The Decoder's owning
// members release the FFmpeg objects during unwinding.
DecodeOutcome DecodeSongFile(const std::string& path, const std::string& containerKind, const TrackLayout& layout) {
    try {
        return Decoder(path, containerKind, layout).Run();
    } catch (const std::bad_alloc&) {
        return Failure(EC_EXCEPTION, AUDIO_OUT_OF_MEMORY);
    } catch (...) {
        return Failure(EC_EXCEPTION, AUDIO_DECODE_FAILED);
    }
}

}  // namespace sonora
