#pragma once
// A song file opened for FFmpeg's demuxers through a reader of our own that lets each call
// read only so many bytes.
//
// Why: FFmpeg's parsers keep what they read until they find a frame, and the demuxer returns
// to its caller only with a whole packet. A large file that holds no frame of the kind its
// name says (2 GB of anything named .mp3), or sound followed by a long stretch of no frames,
// is therefore read and kept whole inside one call: the stream probe's own limits
// ("probesize") are checked only between packets and never come into play. Here the probe and
// each packet may read at most kBytesPerCall; a call that needs more finds the file's end
// there, and the file stays ended until the next seek. Real files need a small part of it: the
// probe reads up to 5 MB of packets, a packet a few kilobytes (of video, a few megabytes).

extern "C" {
#include <libavformat/avformat.h>
}

#include <cstdint>
#include <memory>
#include <string>

#include "platform/util/Util.h"

namespace avinput {

class BoundedInput {
public:
    static constexpr std::int64_t kBytesPerCall = std::int64_t{16} << 20;

    // Opens the file and its container, FFmpeg choosing the container from the bytes and the
    // name as avformat_open_input does; null with *result the FFmpeg error when it cannot.
    // Only a regular file is opened: a folder, a pipe or a device gives kNotARegularFile, at
    // once (a pipe nobody writes to would keep the open waiting for ever).
    static std::unique_ptr<BoundedInput> Open(const std::string& path, int* result);
    static constexpr int kNotARegularFile = AVERROR(Util::kNotARegularFile);
    ~BoundedInput();
    BoundedInput(const BoundedInput&) = delete;
    BoundedInput& operator=(const BoundedInput&) = delete;

    AVFormatContext* Format() const { return m_format; }

    // avformat_find_stream_info, av_read_frame and avformat_seek_file on the file, the first
    // two within kBytesPerCall of reading each. A seek reads as much as it needs and takes
    // the file out of the end that a call which ran out left it at.
    int FindStreamInfo();
    int ReadFrame(AVPacket* packet);
    int SeekFile(int streamIndex, std::int64_t minimum, std::int64_t target, std::int64_t maximum, int flags);
    int SeekFrame(int streamIndex, std::int64_t target, int flags);

    // True once a call ran out of its bytes (until the next seek).
    bool RanOut() const { return m_ranOut; }

private:
    BoundedInput() = default;
    static int Read(void* opaque, std::uint8_t* buffer, int size);
    static std::int64_t Seek(void* opaque, std::int64_t offset, int whence);

    int m_fd = -1;
    AVIOContext* m_io = nullptr;
    AVFormatContext* m_format = nullptr;
    static constexpr std::int64_t kUnbounded = -1;
    std::int64_t m_allowed = kUnbounded;  // bytes the current call may still read
    bool m_ranOut = false;
};

} // namespace avinput
