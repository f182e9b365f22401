/*
 * Implements the shared part of a video writer: a table of frame routes chosen by the state field,
 * conversion of a bitmap to bottom-up 24-bit DIB rows for the raw routes, the rounded frame
 * length, and error text capped in characters. The writing itself is done by the subclass's
 * virtual methods, which the routes call.
 */
#include "editor/core/VideoFile.h"

#include <vector>

namespace {

using FrameOperation = HRESULT (*)(VideoFile&, gdi::HBITMAP);

HRESULT Refuse(VideoFile&, gdi::HBITMAP)
{
    return E_FAIL;
}

HRESULT FirstBitmap(VideoFile& file, gdi::HBITMAP bitmap) { return file.WriteFirstBitmapFrame(bitmap); }
HRESULT NextBitmap(VideoFile& file, gdi::HBITMAP bitmap) { return file.WriteBitmapFrame(bitmap); }

HRESULT FirstRaw(VideoFile& file, gdi::HBITMAP bitmap)
{
    gdi::SIZE size;
    const std::vector<unsigned char> dib = VideoFile::BitmapDibRows(bitmap, &size);
    return file.WriteFirstRawFrame(size.cx, size.cy, 24, dib.data());
}

HRESULT NextRaw(VideoFile& file, gdi::HBITMAP bitmap)
{
    gdi::SIZE size;
    const std::vector<unsigned char> dib = VideoFile::BitmapDibRows(bitmap, &size);
    return file.WriteRawFrame(size.cx, size.cy, 24, dib.data());
}

// Indexed by State: Released and RefusingRaw refuse, the bitmap states call the bitmap writers,
// and the raw states convert the bitmap first. None of these routes changes state.
const FrameOperation kFrameTable[] = {Refuse, FirstBitmap, NextBitmap, Refuse, FirstRaw, NextRaw};

}  // namespace

VideoFile::VideoFile(const std::string& path, unsigned fps, sonora::AudioFile* audio)
    : fps(fps), path(path), audio(audio)
{
}

VideoFile::~VideoFile() = default;

std::vector<unsigned char> VideoFile::BitmapDibRows(gdi::HBITMAP bitmap, gdi::SIZE* size)
{
    *size = gdi::GetBitmapSize(bitmap);
    const std::vector<unsigned char> rgb = gdi::ReadPixelsRgb(bitmap);
    const std::size_t width = static_cast<std::size_t>(size->cx > 0 ? size->cx : 0);
    const std::size_t height = static_cast<std::size_t>(size->cy > 0 ? size->cy : 0);
    // Rows are padded to a multiple of 4 bytes: width 5 gives 15 bytes and a stride of 16; width
    // 320 gives exactly 960.
    const std::size_t stride = (width * 3 + 3) / 4 * 4;
    // A pixel buffer whose size does not match the bitmap's is treated like a missing bitmap.
    if (width == 0 || height == 0 || rgb.size() != width * height * 3) {
        *size = gdi::SIZE{};
        return {};
    }
    std::vector<unsigned char> dib(stride * height);
    for (std::size_t y = 0; y < height; ++y) {
        const unsigned char* source = &rgb[y * width * 3];
        // Source row y goes to row height-1-y, so the top row is stored last, and red and blue
        // swap to give blue-green-red.
        unsigned char* target = &dib[(height - 1 - y) * stride];
        for (std::size_t x = 0; x < width; ++x) {
            target[x * 3] = source[x * 3 + 2];
            target[x * 3 + 1] = source[x * 3 + 1];
            target[x * 3 + 2] = source[x * 3];
        }
    }
    return dib;
}

unsigned VideoFile::FrameDurationMs(unsigned fps)
{
    // Adding 0.5 rounds to the nearest millisecond: 1000/15 = 66.67 becomes 67, 1000/30 = 33.33
    // becomes 33.
    return fps == 0 ? 0 : static_cast<unsigned>(1000.0f / static_cast<float>(fps) + 0.5f);
}

HRESULT VideoFile::AppendFrame(gdi::HBITMAP bitmap)
{
    // A state outside the table fails instead of indexing past it.
    if (state < 0 || state >= static_cast<int>(sizeof(kFrameTable) / sizeof(kFrameTable[0])))
        return E_FAIL;
    return kFrameTable[state](*this, bitmap);
}

void VideoFile::SetErrorText(const std::string& text)
{
    // Count characters, not bytes, and never cut inside one.
    std::size_t characters = 0;
    std::size_t end = 0;
    while (end < text.size()) {
        if (characters == MaxPathLength)
            break;
        ++end;
        // Each step takes one lead byte and its continuation bytes, so end never stops inside a
        // character; a longer text is cut to exactly MaxPathLength characters.
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            ++end;
        ++characters;
    }
    errorText = text.substr(0, end);
}
