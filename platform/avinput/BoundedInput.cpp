/*
 * Reads a regular file for FFmpeg through its own AVIOContext, whose Read callback counts down
 * m_allowed. FindStreamInfo and ReadFrame set m_allowed to kBytesPerCall for the length of their
 * FFmpeg call and set it back to unbounded afterwards. A read that finds the allowance spent
 * answers end of file and sets m_ranOut. From then on every later read answers end of file too,
 * until SeekFile or SeekFrame clears it. Opening and seeking read without a bound.
 */
#include "platform/avinput/BoundedInput.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace avinput {

namespace {

constexpr int kIoBufferSize = 64 * 1024;

} // namespace

std::unique_ptr<BoundedInput> BoundedInput::Open(const std::string& path, int* result)
{
    // The unique_ptr makes every early return run the destructor, which releases whatever had been
    // set up so far.
    std::unique_ptr<BoundedInput> input(new BoundedInput);
    input->m_fd = Util::OpenRegularFile(path);
    if (input->m_fd < 0) {
        *result = AVERROR(errno);
        return nullptr;
    }
    auto* buffer = static_cast<unsigned char*>(av_malloc(kIoBufferSize));
    if (buffer) input->m_io = avio_alloc_context(buffer, kIoBufferSize, 0, input.get(), &Read, nullptr, &Seek);
    if (!input->m_io) {
        // No context owns the buffer yet, and the destructor frees it only through m_io.
        av_free(buffer);
        *result = AVERROR(ENOMEM);
        return nullptr;
    }
    input->m_format = avformat_alloc_context();
    if (!input->m_format) {
        *result = AVERROR(ENOMEM);
        return nullptr;
    }
    // With pb set, avformat_open_input reads through Read and Seek instead of opening the path
    // itself.
    input->m_format->pb = input->m_io;
    // The name goes along: FFmpeg weighs the extension when the bytes leave the kind open.
    *result = avformat_open_input(&input->m_format, path.c_str(), nullptr, nullptr);
    if (*result < 0) return nullptr;  // the context was freed by the failed open
    return input;
}

BoundedInput::~BoundedInput()
{
    avformat_close_input(&m_format);
    if (m_io) {
        // FFmpeg may have replaced the buffer it was given.
        av_freep(&m_io->buffer);
        avio_context_free(&m_io);
    }
    if (m_fd >= 0) ::close(m_fd);
}

int BoundedInput::Read(void* opaque, std::uint8_t* buffer, int size)
{
    auto* input = static_cast<BoundedInput*>(opaque);
    // Once set, the end holds for later calls too, until a seek clears it.
    if (input->m_ranOut) return AVERROR_EOF;
    if (input->m_allowed == 0) {
        input->m_ranOut = true;
        return AVERROR_EOF;
    }
    // Clamps the request to what is left: with 10000 bytes left, a 65536-byte request reads 10000.
    // kUnbounded, being negative, leaves size as asked.
    if (input->m_allowed > 0) size = static_cast<int>(std::min<std::int64_t>(size, input->m_allowed));
    ssize_t got;
    do {
        got = ::read(input->m_fd, buffer, static_cast<std::size_t>(size));
    } while (got < 0 && errno == EINTR);
    if (got < 0) return AVERROR(errno);
    // The file's real end does not set m_ranOut, so RanOut reports only the bound.
    if (got == 0) return AVERROR_EOF;
    if (input->m_allowed > 0) input->m_allowed -= got;
    return static_cast<int>(got);
}

std::int64_t BoundedInput::Seek(void* opaque, std::int64_t offset, int whence)
{
    auto* input = static_cast<BoundedInput*>(opaque);
    if (whence & AVSEEK_SIZE) {
        struct stat info {};
        return fstat(input->m_fd, &info) == 0 ? static_cast<std::int64_t>(info.st_size) : AVERROR(errno);
    }
    // AVSEEK_FORCE is a flag, not a whence value that lseek knows.
    const off_t position = ::lseek(input->m_fd, static_cast<off_t>(offset), whence & ~AVSEEK_FORCE);
    return position < 0 ? AVERROR(errno) : static_cast<std::int64_t>(position);
}

int BoundedInput::FindStreamInfo()
{
    m_allowed = kBytesPerCall;
    const int result = avformat_find_stream_info(m_format, nullptr);
    m_allowed = kUnbounded;
    return result;
}

int BoundedInput::ReadFrame(AVPacket* packet)
{
    m_allowed = kBytesPerCall;
    const int result = av_read_frame(m_format, packet);
    m_allowed = kUnbounded;
    return result;
}

int BoundedInput::SeekFile(int streamIndex, std::int64_t minimum, std::int64_t target, std::int64_t maximum, int flags)
{
    m_ranOut = false;
    return avformat_seek_file(m_format, streamIndex, minimum, target, maximum, flags);
}

int BoundedInput::SeekFrame(int streamIndex, std::int64_t target, int flags)
{
    m_ranOut = false;
    return av_seek_frame(m_format, streamIndex, target, flags);
}

} // namespace avinput
