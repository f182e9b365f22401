#include "editor/core/AudioDocument.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <vector>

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

AudioDocument::OverlapWork g_work;

// Widths of chord names in the label font, each text measured once: a document repeats a
// handful of names thousands of times.
class LabelWidths {
public:
    int Of(const wxString& text) {
        auto known = m_widths.find(text);
        if (known != m_widths.end()) return known->second;
        if (!m_dc) {
            m_dc = std::make_unique<wxMemoryDC>();
            m_dc->SetFont(Qv7Renderer::LabelFont());
        }
        wxCoord width = 0;
        wxCoord height = 0;
        m_dc->GetTextExtent(text, &width, &height);
        ++g_work.measured;
        m_widths.emplace(text, width);
        return width;
    }

private:
    std::unique_ptr<wxMemoryDC> m_dc;
    std::map<wxString, int> m_widths;
};

// A chord's time and name; 0 and empty for what it lacks.
void ReadChord(const ChordQv7Element& chord, unsigned int& time, wxString& text) {
    const TimestampQv7Element* timestamp = chord.GetChordTimestamp();
    const NameQv7Element* name = chord.GetChordName();
    time = timestamp != nullptr ? timestamp->GetTimestamp() : 0;
    text = name != nullptr ? AudioDocument::ShownText(name->GetName()) : wxString();
}

wxRect ChordBox(float pixelsPerMs, unsigned int time, int width) {
    return wxRect(AudioDocument::ColumnOf(pixelsPerMs, time), AudioDocument::kChordBandTop, width,
                  AudioDocument::kChordBandHeight);
}

constexpr double kVerseMarkHalf = 5.0;

wxRect VerseBox(float pixelsPerMs, int timestamp) {
    const double centre = static_cast<double>(pixelsPerMs * static_cast<float>(timestamp));
    const double left = std::clamp(centre, -double{AudioDocument::kMaxWidthPx}, double{AudioDocument::kMaxWidthPx}) -
                        kVerseMarkHalf;
    return wxRect(static_cast<int>(left), AudioDocument::kVerseBandTop, Qv7Renderer::kVerseMarkSize,
                  AudioDocument::kVerseBandHeight);
}

// The box of a chord name or a verse mark; NoBox for a silence, (0, 0, 0, 0) for the rest.
wxRect BoxOf(const Qv7Element& element, float pixelsPerMs, LabelWidths& widths) {
    if (AudioDocument::IsSilence(&element)) return AudioDocument::NoBox();
    if (const auto* chord = dynamic_cast<const ChordQv7Element*>(&element)) {
        unsigned int time = 0;
        wxString text;
        ReadChord(*chord, time, text);
        return ChordBox(pixelsPerMs, time, widths.Of(text));
    }
    if (const auto* verse = dynamic_cast<const VerseQv7Element*>(&element))
        return VerseBox(pixelsPerMs, verse->GetTimestamp());
    return wxRect(0, 0, 0, 0);
}

// Stores the box of every chord and of every verse at the current zoom.
void StoreAllBoxes(LabelWidths& widths) {
    const float pixelsPerMs = AudioPlayer::GetInstance()->PixelsPerMs();
    const auto store = [&](Qv7Element* element) {
        element->GetAppearance()->SetBoundingBox(BoxOf(*element, pixelsPerMs, widths));
    };
    DocumentQv7Element* document = DocumentQv7Element::GetInstance();
    for (int i = 0; Qv7Element* child = document->GetChild(i); ++i) {
        if (auto* lyrics = dynamic_cast<LyricsQv7Element*>(child)) {
            for (int j = 0; Qv7Element* verse = lyrics->GetChild(j); ++j) store(verse);
        } else if (dynamic_cast<ChordQv7Element*>(child) != nullptr) {
            store(child);
        }
    }
}

// The columns a label covers: left .. left + width - 1. Every label of a band covers the
// band's rows, so two labels of one band overlap exactly when they share a column.
struct Span {
    std::int64_t left;
    int width;
};

// Spans in the order of their left columns: true when two share a column. A span that shares
// one with any span before it shares one with the nearest before it that has a width, since
// that one starts between the two; so each is compared with that one alone.
bool AnyShareAColumn(const std::vector<Span>& spans) {
    bool hasPrevious = false;
    std::int64_t previousEnd = 0;
    for (const Span& span : spans) {
        if (span.width <= 0) continue;
        if (hasPrevious) {
            ++g_work.compared;
            if (span.left < previousEnd) return true;
        }
        hasPrevious = true;
        previousEnd = span.left + span.width;
    }
    return false;
}

// The stored boxes of the chord children, or of the verses, of parent, as spans in the order
// of their left columns.
template <class Label>
std::vector<Span> StoredSpans(const Qv7Element& parent) {
    std::vector<Span> spans;
    for (int i = 0; const Qv7Element* child = parent.GetChild(i); ++i) {
        if (dynamic_cast<const Label*>(child) == nullptr) continue;
        const wxRect box = child->GetAppearance()->GetBoundingBox();
        spans.push_back({box.x, box.width});
    }
    std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.left < b.left; });
    return spans;
}

// A chord name's time and width.
struct ChordLabel {
    unsigned int time;
    int width;
};

// The labelled chords of the document, in the order of their times.
std::vector<ChordLabel> ChordLabelsByTime(LabelWidths& widths) {
    std::vector<ChordLabel> chords;
    DocumentQv7Element* document = DocumentQv7Element::GetInstance();
    for (int i = 0; const Qv7Element* child = document->GetChild(i); ++i) {
        const auto* chord = dynamic_cast<const ChordQv7Element*>(child);
        if (chord == nullptr || AudioDocument::IsSilence(chord)) continue;
        unsigned int time = 0;
        wxString text;
        ReadChord(*chord, time, text);
        chords.push_back({time, widths.Of(text)});
    }
    std::stable_sort(chords.begin(), chords.end(), [](const ChordLabel& a, const ChordLabel& b) { return a.time < b.time; });
    return chords;
}

// The times of the verses, in order (GetLyrics makes the lyrics block when there is none).
std::vector<int> VerseTimesInOrder() {
    std::vector<int> times;
    LyricsQv7Element* lyrics = DocumentQv7Element::GetInstance()->GetLyrics();
    for (int i = 0; const Qv7Element* child = lyrics->GetChild(i); ++i) {
        if (const auto* verse = dynamic_cast<const VerseQv7Element*>(child)) times.push_back(verse->GetTimestamp());
    }
    std::sort(times.begin(), times.end());
    return times;
}

constexpr int kWidestZoom = 300;
constexpr int kZoomStep = 10;
constexpr double kMarginPastLastLabel = 100.0;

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
    if (element == nullptr) return wxRect(0, 0, 0, 0);
    LabelWidths widths;
    const wxRect box = BoxOf(*element, AudioPlayer::GetInstance()->PixelsPerMs(), widths);
    element->GetAppearance()->SetBoundingBox(box);
    return box;
}

void AudioDocument::ComputeAllBoundingBoxes() {
    LabelWidths widths;
    StoreAllBoxes(widths);
}

bool AudioDocument::Overlaps(Qv7Element* element) {
    if (element == nullptr || IsSilence(element)) return false;
    wxRect box = element->GetAppearance()->GetBoundingBox();
    if (box.width <= 0) box = ComputeBoundingBox(element);
    const Qv7Element* parent = element->GetParent();
    if (parent == nullptr) return false;
    for (int i = 0; const Qv7Element* sibling = parent->GetChild(i); ++i) {
        if (sibling == element) continue;
        ++g_work.compared;
        if (SharesPixel(box, sibling->GetAppearance()->GetBoundingBox())) return true;
    }
    return false;
}

bool AudioDocument::AnyChordOverlap() {
    ComputeAllBoundingBoxes();
    return AnyShareAColumn(StoredSpans<ChordQv7Element>(*DocumentQv7Element::GetInstance()));
}

bool AudioDocument::AnyVerseOverlap() {
    ComputeAllBoundingBoxes();
    return AnyShareAColumn(StoredSpans<VerseQv7Element>(*DocumentQv7Element::GetInstance()->GetLyrics()));
}

bool AudioDocument::ZoomToFit() {
    // Each name is measured once for all the zooms tried. A label's column grows with its time
    // at any zoom, so one order by time is the order of the left columns at every zoom.
    LabelWidths widths;
    const std::vector<ChordLabel> chords = ChordLabelsByTime(widths);
    // The verses are looked at once the chords fit, as they always were: looking makes the
    // lyrics block when the document has none.
    std::optional<std::vector<int>> verses;
    std::vector<Span> spans;
    const auto chordsOverlap = [&](float pixelsPerMs) {
        spans.clear();
        for (const ChordLabel& chord : chords)
            spans.push_back({ChordBox(pixelsPerMs, chord.time, chord.width).x, chord.width});
        return AnyShareAColumn(spans);
    };
    const auto versesOverlap = [&](float pixelsPerMs) {
        if (!verses) verses = VerseTimesInOrder();
        spans.clear();
        for (int timestamp : *verses) {
            const wxRect box = VerseBox(pixelsPerMs, timestamp);
            spans.push_back({box.x, box.width});
        }
        return AnyShareAColumn(spans);
    };

    AudioPlayer* player = AudioPlayer::GetInstance();
    // The last round asks for 0 samples per pixel, which the player ignores: the zoom stays at
    // the closest one tried.
    for (int samplesPerPixel = kWidestZoom;; samplesPerPixel -= kZoomStep) {
        player->SetSamplesPerPixel(samplesPerPixel);
        const float pixelsPerMs = player->PixelsPerMs();
        const bool fits = !chordsOverlap(pixelsPerMs) && !versesOverlap(pixelsPerMs);
        if (fits || samplesPerPixel <= 0) {
            // The hit areas at the zoom left.
            StoreAllBoxes(widths);
            if (fits) m_waveformDirty = true;
            return fits;
        }
    }
}

AudioDocument::OverlapWork AudioDocument::GetOverlapWork() {
    return g_work;
}
