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
    m_target = &dc;
    DrawCached();
    DrawCursor();
}

void AudioRenderer::InvalidateCache() {
    // A bitmap must leave its context before it is freed.
    if (m_cacheDc) m_cacheDc->SelectObject(wxNullBitmap);
    m_tiles.clear();
}

int AudioRenderer::GetCachedWidth() const {
    int width = 0;
    for (const auto& tile : m_tiles) width += tile->GetWidth();
    return width;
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

void AudioRenderer::DrawCached() {
    if (!AudioPlayer::GetInstance()->IsLoaded()) return;
    const int width = m_document.WidthPx();
    if (m_tiles.empty()) {
        InvalidateCache();
        if (!m_cacheDc) m_cacheDc = std::make_unique<wxMemoryDC>();
        for (int left = 0; left < width; left += kTileWidth) {
            auto tile = std::make_unique<wxBitmap>(std::min(kTileWidth, width - left), kBandHeight);
            // Out of memory: the rest of the band stays empty.
            if (!tile->IsOk()) break;
            m_cacheDc->SelectObject(*tile);
            // Each tile is drawn in the picture's coordinates, shifted to its own left edge.
            m_cacheDc->SetDeviceOrigin(-left, 0);
            m_cacheDc->Clear();
            m_cacheDc->SetBrush(wxBrush(wxColour(214, 214, 214), wxBRUSHSTYLE_SOLID));
            m_cacheDc->SetPen(*wxBLACK_PEN);
            m_cacheDc->DrawRectangle(0, 0, width, kBandHeight);
            DrawWaveform(*m_cacheDc, left, left + tile->GetWidth());
            m_cacheDc->SetDeviceOrigin(0, 0);
            m_cacheDc->SelectObject(wxNullBitmap);
            m_tiles.push_back(std::move(tile));
        }
    }
    int left = 0;
    for (const auto& tile : m_tiles) {
        m_cacheDc->SelectObject(*tile);
        m_target->Blit(left, AudioDocument::kAudioBandTop, tile->GetWidth(), kBandHeight, m_cacheDc.get(), 0, 0,
                       wxCOPY);
        left += tile->GetWidth();
    }
    m_cacheDc->SelectObject(wxNullBitmap);
}

void AudioRenderer::DrawWaveform(wxDC& dc, int left, int right) {
    AudioPlayer* player = AudioPlayer::GetInstance();
    sonora::AudioFile* file = player->GetAudioFile();
    if (file == nullptr) return;
    const int trackCount = file->GetTrackCount();
    if (trackCount != 1 && trackCount != 2) return;
    const sonora::AudioTrack* first = file->GetTrack(0);
    const sonora::AudioTrack* second = trackCount == 2 ? file->GetTrack(1) : nullptr;
    if (second != nullptr && second->GetBufferCount() != first->GetBufferCount()) return;

    const float scale = AmplitudeScale(first, second);
    const std::int64_t samplesPerPixel = player->GetSamplesPerPixel();
    dc.SetPen(wxPen(wxColour(100, 100, 220), 1, wxPENSTYLE_SOLID));

    auto xOf = [samplesPerPixel](std::int64_t sample) { return static_cast<wxCoord>(sample / samplesPerPixel); };
    // Lines run left to right, so one that ends before the tile or starts after it misses it.
    auto drawLine = [&dc, left, right](const wxPoint& from, const wxPoint& to) {
        if (to.x >= left - 1 && from.x <= right) dc.DrawLine(from, to);
    };
    wxPoint previous(-1, -1);
    std::int64_t offset = 0;
    for (int i = 0; i < first->GetBufferCount(); ++i) {
        const sonora::AudioBuffer& firstBuffer = first->GetBuffer(i);
        const sonora::AudioBuffer* secondBuffer = second != nullptr ? &second->GetBuffer(i) : nullptr;
        if (secondBuffer != nullptr && secondBuffer->size() != firstBuffer.size()) return;
        const std::size_t count = firstBuffer.size();
        for (std::size_t k = 0; k < count; k += kSampleStep) {
            const int value = SampleValue(firstBuffer, secondBuffer, k);
            const wxPoint point(xOf(static_cast<std::int64_t>(k) + offset),
                                kCentreY - static_cast<int>(static_cast<float>(value) * scale));
            if (k >= 2 * kSampleStep) {
                const std::size_t before = k - kSampleStep;
                const int beforeValue = SampleValue(firstBuffer, secondBuffer, before);
                const wxPoint from(xOf(static_cast<std::int64_t>(before) + offset),
                                   static_cast<int>(kCentreY - static_cast<float>(beforeValue) * scale));
                drawLine(from, point);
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

void AudioRenderer::DrawCursor() {
    AudioPlayer* player = AudioPlayer::GetInstance();
    const int width = m_document.WidthPx();
    std::int64_t position = player->GetPositionPx();
    if (position < 0) position = 0;
    if (position > width) position = width;
    player->SetPositionPx(position);
    m_target->SetPen(*wxBLACK_PEN);
    const wxCoord x = static_cast<wxCoord>(position);
    m_target->DrawLine(x, AudioDocument::kAudioBandTop, x, AudioDocument::kAudioBandTop + kBandHeight - 1);
}
