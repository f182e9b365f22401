#include "editor/core/AudioDocument.h"

#include <algorithm>

#include <wx/dc.h>
#include <wx/dcmemory.h>

#include "document/Qv7.h"
#include "editor/core/AudioPlayer.h"
#include "editor/core/AudioRenderer.h"
#include "editor/core/Qv7Renderer.h"
#include "platform/sonora/Sonora.h"

namespace {

// Boxes cover columns x .. x + width - 1 and rows y .. y + height - 1; an intersection of no
// width or no height is empty, so boxes that merely touch do not overlap.
bool SharesPixel(const wxRect& a, const wxRect& b) {
    const long long left = std::max<long long>(a.x, b.x);
    const long long right = std::min<long long>(static_cast<long long>(a.x) + a.width,
                                                static_cast<long long>(b.x) + b.width);
    const long long top = std::max<long long>(a.y, b.y);
    const long long bottom = std::min<long long>(static_cast<long long>(a.y) + a.height,
                                                 static_cast<long long>(b.y) + b.height);
    return right - left > 0 && bottom - top > 0;
}

int LabelWidth(const wxString& text) {
    wxMemoryDC measuring;
    measuring.SetFont(Qv7Renderer::LabelFont());
    wxCoord width = 0;
    wxCoord height = 0;
    measuring.GetTextExtent(text, &width, &height);
    return width;
}

constexpr int kWidestZoom = 300;
constexpr int kZoomStep = 10;
constexpr double kMarginPastLastLabel = 100.0;
constexpr double kVerseMarkHalf = 5.0;

} // namespace

AudioDocument* AudioDocument::m_spInstance = nullptr;

AudioDocument* AudioDocument::GetInstance() {
    if (m_spInstance == nullptr) m_spInstance = new AudioDocument;
    return m_spInstance;
}

AudioDocument::AudioDocument()
    : m_audioRenderer(std::make_unique<AudioRenderer>(*this)),
      m_qv7Renderer(std::make_unique<Qv7Renderer>()) {}

AudioDocument::~AudioDocument() {
    if (m_spInstance == this) m_spInstance = nullptr;
}

int AudioDocument::WidthPx() {
    AudioPlayer* player = AudioPlayer::GetInstance();
    std::int64_t songWidth = 0;
    if (player->IsLoaded() && player->GetAudioFile() != nullptr && player->GetAudioFile()->GetTrackCount() > 0) {
        songWidth = static_cast<std::int64_t>(player->GetAudioFile()->GetTrack(0)->GetSampleCount() /
                                              static_cast<unsigned>(player->GetSamplesPerPixel()));
    }
    const float labelsEnd = player->PixelsPerMs() * static_cast<float>(DocumentQv7Element::GetInstance()->GetMaxTimestamp());
    const double labelsWidth = std::min(static_cast<double>(labelsEnd) + kMarginPastLastLabel, double{kMaxWidthPx});
    m_widthPx = static_cast<int>(std::min<std::int64_t>(std::max(songWidth, static_cast<std::int64_t>(labelsWidth)),
                                                         kMaxWidthPx));
    return m_widthPx;
}

int AudioDocument::PixelOfMs(double milliseconds) {
    return ColumnOf(AudioPlayer::GetInstance()->PixelsPerMs(), milliseconds);
}

int AudioDocument::ColumnOf(float pixelsPerMs, double milliseconds) {
    // The product in single precision, as the labels have always been placed.
    const double x = pixelsPerMs * static_cast<float>(milliseconds);
    if (!(x > 0.0)) return 0;
    return static_cast<int>(std::min(x, double{kMaxWidthPx}));
}

void AudioDocument::VisibleColumns(const wxDC& dc, std::int64_t& left, std::int64_t& right) {
    wxCoord x = 0;
    wxCoord y = 0;
    wxCoord width = 0;
    wxCoord height = 0;
    if (dc.GetClippingBox(&x, &y, &width, &height) && width > 0) {
        left = x;
        right = static_cast<std::int64_t>(x) + width;
        return;
    }
    left = dc.DeviceToLogicalX(0);
    right = dc.DeviceToLogicalX(dc.GetSize().GetWidth());
}

bool AudioDocument::IsSilence(const Qv7Element* element) {
    const auto* chord = dynamic_cast<const ChordQv7Element*>(element);
    if (chord == nullptr) return false;
    const NameQv7Element* name = chord->GetChordName();
    return name != nullptr && name->GetName() == "None";
}

void AudioDocument::InvalidateWaveform() {
    m_audioRenderer->InvalidateCache();
}

void AudioDocument::Draw(wxDC& dc) {
    if (!AudioPlayer::GetInstance()->IsLoaded()) return;

    // The bands' frames over the columns shown and one more on each side, so that no frame
    // edge shows at the border of the window: a rectangle millions of pixels wide is beyond
    // what the drawing library can take.
    const std::int64_t width = WidthPx();
    std::int64_t left = 0;
    std::int64_t right = 0;
    VisibleColumns(dc, left, right);
    left = std::max<std::int64_t>(left - 1, 0);
    right = std::min<std::int64_t>(right + 1, width);
    const auto x = static_cast<wxCoord>(left);
    const auto w = static_cast<wxCoord>(std::max<std::int64_t>(right - left, 0));
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(wxBrush(wxColour(214, 214, 214), wxBRUSHSTYLE_SOLID));
    dc.DrawRectangle(x, kAudioBandTop, w, kAudioBandHeight);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(x, kChordBandTop, w, kChordBandHeight);
    dc.DrawRectangle(x, kVerseBandTop, w, kVerseBandHeight);

    const float pixelsPerMs = AudioPlayer::GetInstance()->PixelsPerMs();
    if (m_waveformDirty) {
        m_audioRenderer->InvalidateCache();
        m_waveformDirty = false;
    }
    m_audioRenderer->Draw(dc);
    m_qv7Renderer->DrawLabels(dc, pixelsPerMs);
}

wxRect AudioDocument::ComputeBoundingBox(Qv7Element* element) {
    wxRect box(0, 0, 0, 0);
    if (element == nullptr) return box;
    const float pixelsPerMs = AudioPlayer::GetInstance()->PixelsPerMs();
    if (IsSilence(element)) {
        box = NoBox();
    } else if (auto* chord = dynamic_cast<ChordQv7Element*>(element)) {
        const TimestampQv7Element* timestamp = chord->GetChordTimestamp();
        const NameQv7Element* name = chord->GetChordName();
        const unsigned int time = timestamp != nullptr ? timestamp->GetTimestamp() : 0;
        const wxString text = name != nullptr ? name->GetName() : wxString();
        box = wxRect(PixelOfMs(time), kChordBandTop, LabelWidth(text), kChordBandHeight);
    } else if (auto* verse = dynamic_cast<VerseQv7Element*>(element)) {
        const double centre = static_cast<double>(pixelsPerMs * static_cast<float>(verse->GetTimestamp()));
        const double left = std::clamp(centre, -double{kMaxWidthPx}, double{kMaxWidthPx}) - kVerseMarkHalf;
        box = wxRect(static_cast<int>(left), kVerseBandTop, Qv7Renderer::kVerseMarkSize, kVerseBandHeight);
    }
    element->GetAppearance()->SetBoundingBox(box);
    return box;
}

void AudioDocument::ComputeAllBoundingBoxes() {
    DocumentQv7Element* document = DocumentQv7Element::GetInstance();
    for (int i = 0; Qv7Element* child = document->GetChild(i); ++i) {
        if (auto* lyrics = dynamic_cast<LyricsQv7Element*>(child)) {
            for (int j = 0; Qv7Element* verse = lyrics->GetChild(j); ++j) ComputeBoundingBox(verse);
        } else if (dynamic_cast<ChordQv7Element*>(child) != nullptr) {
            ComputeBoundingBox(child);
        }
    }
}

bool AudioDocument::Overlaps(Qv7Element* element) {
    if (element == nullptr || IsSilence(element)) return false;
    wxRect box = element->GetAppearance()->GetBoundingBox();
    if (box.width <= 0) box = ComputeBoundingBox(element);
    const Qv7Element* parent = element->GetParent();
    if (parent == nullptr) return false;
    for (int i = 0; const Qv7Element* sibling = parent->GetChild(i); ++i) {
        if (sibling != element && SharesPixel(box, sibling->GetAppearance()->GetBoundingBox())) return true;
    }
    return false;
}

bool AudioDocument::AnyChordOverlap() {
    ComputeAllBoundingBoxes();
    DocumentQv7Element* document = DocumentQv7Element::GetInstance();
    for (int i = 0; Qv7Element* child = document->GetChild(i); ++i) {
        if (dynamic_cast<ChordQv7Element*>(child) != nullptr && Overlaps(child)) return true;
    }
    return false;
}

bool AudioDocument::AnyVerseOverlap() {
    ComputeAllBoundingBoxes();
    LyricsQv7Element* lyrics = DocumentQv7Element::GetInstance()->GetLyrics();
    for (int i = 0; Qv7Element* child = lyrics->GetChild(i); ++i) {
        if (dynamic_cast<VerseQv7Element*>(child) != nullptr && Overlaps(child)) return true;
    }
    return false;
}

bool AudioDocument::ZoomToFit() {
    AudioPlayer* player = AudioPlayer::GetInstance();
    // The last round asks for 0 samples per pixel, which the player ignores: the zoom stays at
    // the closest one tried.
    for (int samplesPerPixel = kWidestZoom;; samplesPerPixel -= kZoomStep) {
        player->SetSamplesPerPixel(samplesPerPixel);
        if (!AnyChordOverlap() && !AnyVerseOverlap()) {
            m_waveformDirty = true;
            return true;
        }
        ComputeAllBoundingBoxes();
        if (samplesPerPixel <= 0) return false;
    }
}
