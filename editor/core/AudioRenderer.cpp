#include "editor/core/AudioRenderer.h"

#include <algorithm>
#include <cstdint>

#include <wx/dc.h>

#include "editor/core/AudioDocument.h"
#include "editor/core/AudioPlayer.h"
#include "platform/sonora/Sonora.h"

namespace {

constexpr int kBandHeight = AudioDocument::kAudioBandHeight;
constexpr int kCentreY = kBandHeight / 2;

// The value drawn for one sample position: one track's sample, or the rounded mean of both.
int SampleValue(const sonora::AudioBuffer& first, const sonora::AudioBuffer* second, std::size_t index) {
    if (second == nullptr) return first[index];
    return static_cast<int>((static_cast<float>(first[index]) + (*second)[index]) * 0.5 + 0.5);
}

} // namespace

AudioRenderer::AudioRenderer(AudioDocument& document) : m_document(document) {}

AudioRenderer::~AudioRenderer() {
    InvalidateCache();
}

void AudioRenderer::Draw(wxDC& dc) {
    if (!AudioPlayer::GetInstance()->IsLoaded()) return;
    const std::int64_t width = m_document.WidthPx();
    std::int64_t left = 0;
    std::int64_t right = 0;
    AudioDocument::VisibleColumns(dc, left, right);
    left = std::max<std::int64_t>(left, 0);
    right = std::min(right, width);
    if (left < right) {
        UpdateTiles(left, right, width);
        for (std::int64_t index = left / kTileWidth; index * kTileWidth < right; ++index) {
            const wxBitmap* tile = GetTile(index);
            if (tile == nullptr) continue; // out of memory: that part of the band stays empty
            m_cacheDc->SelectObject(*const_cast<wxBitmap*>(tile));
            dc.Blit(static_cast<wxCoord>(index * kTileWidth), AudioDocument::kAudioBandTop, tile->GetWidth(),
                    kBandHeight, m_cacheDc.get(), 0, 0, wxCOPY);
        }
        m_cacheDc->SelectObject(wxNullBitmap);
    }
    DrawCursor(dc);
}

void AudioRenderer::InvalidateCache() {
    // A bitmap must leave its context before it is freed.
    if (m_cacheDc) m_cacheDc->SelectObject(wxNullBitmap);
    m_tiles.clear();
}

std::int64_t AudioRenderer::GetCachedWidth() const {
    std::int64_t width = 0;
    for (const auto& tile : m_tiles) width += tile.second->GetWidth();
    return width;
}

const wxBitmap* AudioRenderer::GetTile(std::int64_t index) const {
    const auto found = m_tiles.find(index);
    return found != m_tiles.end() ? found->second.get() : nullptr;
}

float AudioRenderer::AmplitudeScale(const sonora::AudioTrack* first, const sonora::AudioTrack* second) const {
    if (first == nullptr) return 0.0f;
    const sonora::AudioTool* tool = sonora::AudioTool::Instance();
    int peak = tool->GetMaxAmplitude(*first);
    if (second != nullptr) peak = static_cast<int>((peak + tool->GetMaxAmplitude(*second)) * 0.5 + 0.5);
    // A silent song has no peak to scale to: its waveform is the centre line.
    if (peak <= 0) return 0.0f;
    return static_cast<float>(kCentreY) / static_cast<float>(peak);
}

const AudioRenderer::SongShape& AudioRenderer::ShapeOf(const sonora::AudioTrack& first,
                                                       const sonora::AudioTrack* second) {
    const std::uint64_t serial = AudioPlayer::GetInstance()->GetSongSerial();
    if (m_shape.songSerial == serial && serial != 0) return m_shape;
    m_shape.songSerial = serial;
    m_shape.scale = AmplitudeScale(&first, second);
    m_shape.bufferStarts.clear();
    m_shape.bufferStarts.reserve(static_cast<std::size_t>(first.GetBufferCount()));
    std::int64_t start = 0;
    for (int i = 0; i < first.GetBufferCount(); ++i) {
        m_shape.bufferStarts.push_back(start);
        start += static_cast<std::int64_t>(first.GetBuffer(i).size());
    }
    return m_shape;
}

void AudioRenderer::UpdateTiles(std::int64_t left, std::int64_t right, std::int64_t pictureWidth) {
    const std::int64_t first = left / kTileWidth;
    const std::int64_t last = (right - 1) / kTileWidth;
    if (m_cacheDc) m_cacheDc->SelectObject(wxNullBitmap);
    // Neighbours stay for a paint a few columns further on; everything else goes.
    for (auto it = m_tiles.begin(); it != m_tiles.end();) {
        if (it->first < first - 1 || it->first > last + 1)
            it = m_tiles.erase(it);
        else
            ++it;
    }
    if (!m_cacheDc) m_cacheDc = std::make_unique<wxMemoryDC>();
    for (std::int64_t index = first; index <= last; ++index) {
        if (m_tiles.count(index) != 0) continue;
        const std::int64_t tileLeft = index * kTileWidth;
        const int width = static_cast<int>(std::min<std::int64_t>(kTileWidth, pictureWidth - tileLeft));
        std::unique_ptr<wxBitmap> tile = BuildTile(tileLeft, width, pictureWidth);
        if (tile) m_tiles.emplace(index, std::move(tile));
    }
}

std::unique_ptr<wxBitmap> AudioRenderer::BuildTile(std::int64_t left, int width, std::int64_t pictureWidth) {
    auto tile = std::make_unique<wxBitmap>(width, kBandHeight);
    if (!tile->IsOk()) return nullptr;
    m_cacheDc->SelectObject(*tile);
    // Each tile is drawn in the picture's coordinates, shifted to its own left edge.
    m_cacheDc->SetDeviceOrigin(static_cast<wxCoord>(-left), 0);
    m_cacheDc->SetBrush(wxBrush(wxColour(214, 214, 214), wxBRUSHSTYLE_SOLID));
    m_cacheDc->SetPen(*wxBLACK_PEN);
    // The band's frame runs along the whole picture: each tile draws its own part of it.
    const wxCoord frameLeft = static_cast<wxCoord>(left == 0 ? 0 : left - 1);
    const wxCoord frameRight = static_cast<wxCoord>(std::min(left + width + 1, pictureWidth));
    m_cacheDc->DrawRectangle(frameLeft, 0, frameRight - frameLeft, kBandHeight);
    DrawWaveform(*m_cacheDc, left, left + width);
    m_cacheDc->SetDeviceOrigin(0, 0);
    m_cacheDc->SelectObject(wxNullBitmap);
    return tile;
}

void AudioRenderer::DrawWaveform(wxDC& dc, std::int64_t left, std::int64_t right) {
    AudioPlayer* player = AudioPlayer::GetInstance();
    sonora::AudioFile* file = player->GetAudioFile();
    if (file == nullptr) return;
    const int trackCount = file->GetTrackCount();
    if (trackCount != 1 && trackCount != 2) return;
    const sonora::AudioTrack* first = file->GetTrack(0);
    const sonora::AudioTrack* second = trackCount == 2 ? file->GetTrack(1) : nullptr;
    if (second != nullptr && second->GetBufferCount() != first->GetBufferCount()) return;

    const SongShape& shape = ShapeOf(*first, second);
    const float scale = shape.scale;
    const std::int64_t samplesPerPixel = player->GetSamplesPerPixel();
    dc.SetPen(wxPen(wxColour(100, 100, 220), 1, wxPENSTYLE_SOLID));

    auto xOf = [samplesPerPixel](std::int64_t sample) { return static_cast<wxCoord>(sample / samplesPerPixel); };
    auto pointOf = [&](const sonora::AudioBuffer& a, const sonora::AudioBuffer* b, std::size_t k,
                       std::int64_t offset) {
        return wxPoint(xOf(static_cast<std::int64_t>(k) + offset),
                       kCentreY - static_cast<int>(static_cast<float>(SampleValue(a, b, k)) * scale));
    };
    // Lines run left to right, so one that ends before the tile or starts after it misses it.
    auto drawLine = [&dc, left, right](const wxPoint& from, const wxPoint& to) {
        if (to.x >= left - 1 && from.x <= right) dc.DrawLine(from, to);
    };
    // A buffer that ends a step before the tile contributes only its last point, the start of
    // the line into the next buffer. The walk starts one buffer before the one holding the first
    // sample needed, for that point: the buffers further left play no part.
    const std::int64_t firstNeeded = (left - 1) * samplesPerPixel - kSampleStep;
    const auto& starts = shape.bufferStarts;
    const auto holding = std::upper_bound(starts.begin(), starts.end(), firstNeeded) - starts.begin() - 1;
    const int startBuffer = static_cast<int>(std::max<std::ptrdiff_t>(holding - 1, 0));
    wxPoint previous(-1, -1);
    std::int64_t offset = starts.empty() ? 0 : starts[static_cast<std::size_t>(startBuffer)];
    for (int i = startBuffer; i < first->GetBufferCount(); ++i) {
        const sonora::AudioBuffer& firstBuffer = first->GetBuffer(i);
        const sonora::AudioBuffer* secondBuffer = second != nullptr ? &second->GetBuffer(i) : nullptr;
        if (secondBuffer != nullptr && secondBuffer->size() != firstBuffer.size()) return;
        const std::size_t count = firstBuffer.size();
        if (xOf(offset) > right) return;
        if (count > 0 && offset + static_cast<std::int64_t>(count) < firstNeeded) {
            previous = pointOf(firstBuffer, secondBuffer, (count - 1) / kSampleStep * kSampleStep, offset);
            offset += static_cast<std::int64_t>(count);
            continue;
        }
        for (std::size_t k = 0; k < count; k += kSampleStep) {
            const wxPoint point = pointOf(firstBuffer, secondBuffer, k, offset);
            if (k >= 2 * kSampleStep) {
                drawLine(pointOf(firstBuffer, secondBuffer, k - kSampleStep, offset), point);
            } else if (previous.x > 0) {
                // Joins the buffer to the one before; the very first segment at the left edge
                // is left out.
                drawLine(previous, point);
            }
            previous = point;
        }
        offset += static_cast<std::int64_t>(count);
    }
}

void AudioRenderer::DrawCursor(wxDC& dc) {
    AudioPlayer* player = AudioPlayer::GetInstance();
    const int width = m_document.WidthPx();
    std::int64_t position = player->GetPositionPx();
    if (position < 0) position = 0;
    if (position > width) position = width;
    player->SetPositionPx(position);
    dc.SetPen(*wxBLACK_PEN);
    // The band's frame covers the picture's first column: there the cursor stands one pixel in.
    const wxCoord x = static_cast<wxCoord>(std::max<std::int64_t>(position, 1));
    dc.DrawLine(x, AudioDocument::kAudioBandTop, x, AudioDocument::kAudioBandTop + kBandHeight - 1);
}
