// The timeline as drawn: band backgrounds, the cached waveform and its scale, the play cursor,
// chord names and verse marks with their colours and boxes, and zoom to fit on measured chord
// names. Pictures are drawn into memory bitmaps and read back pixel by pixel.

#include <climits>
#include <fstream>
#include <functional>
#include <sstream>

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/cmndata.h>
#include <wx/dcmemory.h>
#include <wx/dcps.h>
#include <wx/image.h>

#include "document/Qv7.h"
#include "editor/core/AudioDocument.h"
#include "editor/core/AudioPlayer.h"
#include "editor/core/AudioRenderer.h"
#include "editor/core/Qv7Renderer.h"
#include "editor/core/Qv7Select.h"
#include "editor/tests/timeline/TimelineTestKit.h"

namespace timeline_testing {
namespace {

constexpr int kRate = 8000;

short Silence(int, int) { return 0; }

// Full scale up and down every 50 frames: every visited sample is a peak.
short Square(int frame, int) { return static_cast<short>((frame / 50) % 2 ? -8000 : 8000); }

bool IsRed(const wxImage& image, int x, int y) {
    return image.GetRed(x, y) > 200 && image.GetGreen(x, y) < 90 && image.GetBlue(x, y) < 90;
}
bool IsDark(const wxImage& image, int x, int y) {
    return image.GetRed(x, y) < 90 && image.GetGreen(x, y) < 90 && image.GetBlue(x, y) < 90;
}
bool IsWaveform(const wxImage& image, int x, int y) {
    return image.GetBlue(x, y) > image.GetRed(x, y) + 40 && image.GetBlue(x, y) > image.GetGreen(x, y) + 40;
}
bool IsColour(const wxImage& image, int x, int y, int r, int g, int b) {
    return image.GetRed(x, y) == r && image.GetGreen(x, y) == g && image.GetBlue(x, y) == b;
}

bool AnyPixel(const wxImage& image, const wxRect& area, const std::function<bool(const wxImage&, int, int)>& test) {
    for (int y = std::max(area.y, 0); y < std::min(area.GetBottom() + 1, image.GetHeight()); ++y)
        for (int x = std::max(area.x, 0); x < std::min(area.GetRight() + 1, image.GetWidth()); ++x)
            if (test(image, x, y)) return true;
    return false;
}

// A white picture of the given width, drawn by `draw`, read back.
wxImage DrawPicture(int width, const std::function<void(wxDC&)>& draw, const wxColour& background = *wxWHITE) {
    wxBitmap bitmap(width, AudioDocument::kHeight);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(background));
        dc.Clear();
        draw(dc);
        dc.SelectObject(wxNullBitmap);
    }
    return bitmap.ConvertToImage();
}

int LabelWidth(const char* text) {
    wxMemoryDC dc;
    dc.SetFont(Qv7Renderer::LabelFont());
    return dc.GetTextExtent(text).GetWidth();
}

using TimelineDrawingTests = TimelineDrawingTest;

TEST_F(TimelineDrawingTests, WithoutSongNothingIsDrawn) {
    AddChord(0, "C", true);
    AddVerse(0);
    const wxImage image = DrawPicture(200, [](wxDC& dc) { AudioDocument::GetInstance()->Draw(dc); }, *wxGREEN);
    EXPECT_FALSE(AnyPixel(image, wxRect(0, 0, 200, AudioDocument::kHeight),
                          [](const wxImage& i, int x, int y) { return !IsColour(i, x, y, 0, 255, 0); }));
}

TEST_F(TimelineDrawingTests, BandsWaveformBackgroundAndCursor) {
    LoadSong(kRate, 1, kRate, Silence);
    AudioPlayer::GetInstance()->SetSamplesPerPixel(40); // 200 pixels
    AudioPlayer::GetInstance()->SetPositionPx(50);
    ASSERT_EQ(AudioDocument::GetInstance()->WidthPx(), 200);
    const wxImage image = DrawPicture(200, [](wxDC& dc) { AudioDocument::GetInstance()->Draw(dc); });
    EXPECT_TRUE(IsColour(image, 120, 7, 255, 255, 255)) << "verse band";
    EXPECT_TRUE(IsColour(image, 120, 40, 214, 214, 214)) << "audio band";
    EXPECT_TRUE(IsColour(image, 120, 140, 255, 255, 255)) << "chord band";
    EXPECT_TRUE(IsWaveform(image, 120, 65)) << "a silent song is its centre line";
    EXPECT_TRUE(IsDark(image, 50, 40)) << "cursor";
    EXPECT_TRUE(IsDark(image, 50, 110)) << "cursor";
    EXPECT_FALSE(IsDark(image, 50, 140)) << "the cursor stays in the audio band";
}

TEST_F(TimelineDrawingTests, CursorIsKeptInsideThePicture) {
    LoadSong(kRate, 1, kRate, Silence);
    AudioPlayer* player = AudioPlayer::GetInstance();
    player->SetSamplesPerPixel(40);
    // At 0 the band's frame covers the first column: the cursor shows in the next one.
    const struct {
        long long requested;
        long long drawnAt;
        int shownAt;
    } cases[] = {{100000, 200, 200}, {-30, 0, 1}, {0, 0, 1}, {120, 120, 120}};
    for (const auto& c : cases) {
        player->SetPositionPx(c.requested);
        const wxImage image = DrawPicture(220, [](wxDC& dc) { AudioDocument::GetInstance()->Draw(dc); });
        EXPECT_EQ(player->GetPositionPx(), c.drawnAt) << c.requested;
        EXPECT_NEAR(player->GetPositionMs(), c.drawnAt * 5, 1) << c.requested; // 0.2 pixels per ms
        EXPECT_TRUE(IsDark(image, c.shownAt, 40)) << c.requested;
    }
}

TEST_F(TimelineDrawingTests, WaveformIsRebuiltOnlyWhenInvalidated) {
    LoadSong(kRate, 1, kRate, Square);
    AudioDocument* picture = AudioDocument::GetInstance();
    AudioRenderer* renderer = picture->GetAudioRenderer();
    AudioPlayer::GetInstance()->SetSamplesPerPixel(50); // 160 pixels
    const auto draw = [](wxDC& dc) { AudioDocument::GetInstance()->Draw(dc); };
    DrawPicture(400, draw);
    ASSERT_TRUE(renderer->IsCached());
    EXPECT_EQ(renderer->GetCachedWidth(), 160);

    // A new zoom alone keeps the picture of the old one.
    AudioPlayer::GetInstance()->SetSamplesPerPixel(25);
    DrawPicture(400, draw);
    EXPECT_EQ(renderer->GetCachedWidth(), 160);

    picture->SetWaveformDirty(true);
    DrawPicture(400, draw);
    EXPECT_EQ(renderer->GetCachedWidth(), 320);

    picture->InvalidateWaveform();
    EXPECT_FALSE(renderer->IsCached());
    AudioPlayer::GetInstance()->SetSamplesPerPixel(40);
    DrawPicture(400, draw);
    EXPECT_EQ(renderer->GetCachedWidth(), 200);

    // A zoom chosen to fit the labels (here the widest, with the 100-pixel margin) is redrawn.
    ASSERT_TRUE(picture->ZoomToFit());
    DrawPicture(400, draw);
    EXPECT_EQ(renderer->GetCachedWidth(), 100);
}

TEST_F(TimelineDrawingTests, WaveformWiderThanOneBitmapIsDrawnWhole) {
    const int width = AudioRenderer::kTileWidth + 416;
    LoadSong(kRate, 1, width * 10, Square);
    AudioPlayer::GetInstance()->SetSamplesPerPixel(10);
    AudioRenderer* renderer = AudioDocument::GetInstance()->GetAudioRenderer();
    // Looks at 200 pixels around the seam between the first two bitmaps.
    const int seam = AudioRenderer::kTileWidth;
    const wxImage image = DrawPicture(200, [seam](wxDC& dc) {
        dc.SetDeviceOrigin(-(seam - 100), 0);
        AudioDocument::GetInstance()->Draw(dc);
    });
    ASSERT_EQ(renderer->GetTileCount(), 2u);
    EXPECT_EQ(renderer->GetCachedWidth(), width);
    EXPECT_TRUE(AnyPixel(image, wxRect(0, 16, 100, 98), IsWaveform)) << "left of the seam";
    EXPECT_TRUE(AnyPixel(image, wxRect(100, 16, 100, 98), IsWaveform)) << "right of the seam";
}

// Rows of the waveform bitmap that hold the waveform's colour: {top, bottom}.
std::pair<int, int> WaveformRows() {
    const wxBitmap* tile = AudioDocument::GetInstance()->GetAudioRenderer()->GetTile(0);
    if (tile == nullptr) return {INT_MAX, INT_MIN};
    const wxImage image = tile->ConvertToImage();
    int top = INT_MAX;
    int bottom = INT_MIN;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (IsWaveform(image, x, y)) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return {top, bottom};
}

TEST_F(TimelineDrawingTests, LoudestSampleReachesTheBandEdgeForOneAndTwoTracks) {
    const auto draw = [](wxDC& dc) { AudioDocument::GetInstance()->Draw(dc); };
    LoadSong(kRate, 1, kRate, Square);
    DrawPicture(200, draw);
    const auto mono = WaveformRows();
    AudioDocument::GetInstance()->InvalidateWaveform();
    AudioPlayer::GetInstance()->Close();

    LoadSong(kRate, 2, kRate, Square);
    DrawPicture(200, draw);
    const auto stereo = WaveformRows();

    EXPECT_EQ(mono.first, 0);
    EXPECT_GE(mono.second, 98);
    EXPECT_EQ(stereo, mono);
}

TEST_F(TimelineDrawingTests, SelectedLabelsAreRedAndOthersBlack) {
    ChordQv7Element* selectedChord = AddChord(0, "C", true);
    ChordQv7Element* plainChord = AddChord(1500, "G");
    VerseQv7Element* selectedVerse = AddVerse(500, true);
    VerseQv7Element* plainVerse = AddVerse(2000);
    const wxImage image = DrawPicture(300, [](wxDC& dc) {
        AudioDocument::GetInstance()->GetQv7Renderer()->DrawLabels(dc, 0.1f);
    });
    for (Qv7Element* selected : {static_cast<Qv7Element*>(selectedChord), static_cast<Qv7Element*>(selectedVerse)}) {
        const wxRect box = selected->GetAppearance()->GetBoundingBox();
        EXPECT_TRUE(AnyPixel(image, box, IsRed));
        EXPECT_FALSE(AnyPixel(image, box, IsDark));
    }
    for (Qv7Element* plain : {static_cast<Qv7Element*>(plainChord), static_cast<Qv7Element*>(plainVerse)}) {
        const wxRect box = plain->GetAppearance()->GetBoundingBox();
        EXPECT_TRUE(AnyPixel(image, box, IsDark));
        EXPECT_FALSE(AnyPixel(image, box, IsRed));
    }
}

TEST_F(TimelineDrawingTests, SelectedLabelsPrintInBlack) {
    AddChord(0, "C", true);
    AddVerse(500, true);
    const std::string path = folder.Path("labels.ps");
    {
        wxPrintData print;
        print.SetPrintMode(wxPRINT_MODE_FILE);
        print.SetFilename(wxString::FromUTF8(path));
        wxPostScriptDC dc(print);
        ASSERT_TRUE(dc.IsOk());
        ASSERT_TRUE(dc.StartDoc("labels"));
        dc.StartPage();
        AudioDocument::GetInstance()->GetQv7Renderer()->DrawLabels(dc, 0.1f);
        dc.EndPage();
        dc.EndDoc();
    }
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    ASSERT_NE(text.str().find("(C)"), std::string::npos) << "the chord name was printed";
    EXPECT_EQ(text.str().find("1.000000 0.000000 0.000000 setrgbcolor"), std::string::npos) << "no red";
}

TEST_F(TimelineDrawingTests, LabelsAreDrawnAndBoxedAtTheirTimes) {
    LoadSong(kRate, 1, kRate, Silence);
    AudioPlayer::GetInstance()->SetSamplesPerPixel(80); // 0.1 pixels per ms
    AudioDocument* picture = AudioDocument::GetInstance();
    ChordQv7Element* chord = AddChord(1500, "Am");
    VerseQv7Element* first = AddVerse(0);
    VerseQv7Element* verse = AddVerse(1000);
    const wxImage image = DrawPicture(300, [](wxDC& dc) { AudioDocument::GetInstance()->Draw(dc); });

    const wxRect chordBox(150, 115, LabelWidth("Am"), 50);
    EXPECT_EQ(chord->GetAppearance()->GetBoundingBox(), chordBox);
    EXPECT_TRUE(AnyPixel(image, chordBox, IsDark));
    EXPECT_FALSE(AnyPixel(image, wxRect(1, 116, 148, 48), IsDark)) << "nothing between the band's border and the name";
    EXPECT_EQ(verse->GetAppearance()->GetBoundingBox(), wxRect(95, 0, 10, 15));
    EXPECT_TRUE(IsDark(image, 100, 9)) << "the verse mark's centre";

    // A verse at time 0 is drawn and hit at x 0; between draws its box starts at -5.
    EXPECT_EQ(first->GetAppearance()->GetBoundingBox(), wxRect(0, 0, 10, 15));
    EXPECT_TRUE(IsDark(image, 5, 9));
    EXPECT_EQ(picture->ComputeBoundingBox(first), wxRect(-5, 0, 10, 15));
    EXPECT_EQ(picture->ComputeBoundingBox(chord), chordBox);
}

// A name of a megabyte, read from a file, is measured and drawn by its start alone: what lies
// past it cannot reach any window, and all of it would take the editor seconds and gigabytes.
TEST_F(TimelineDrawingTests, AVeryLongNameIsMeasuredByItsShownStart) {
    const std::string start(AudioDocument::kShownCharacters, 'i');
    ChordQv7Element* chord = AddChord(0, (start + std::string(1000000, 'W')).c_str());
    DrawPicture(300, [](wxDC& dc) { AudioDocument::GetInstance()->GetQv7Renderer()->DrawLabels(dc, 0.1f); });
    const wxRect box(0, 115, LabelWidth(start.c_str()), 50);
    EXPECT_EQ(chord->GetAppearance()->GetBoundingBox(), box) << "as drawn";
    EXPECT_EQ(AudioDocument::GetInstance()->ComputeBoundingBox(chord), box) << "as the zoom and the overlaps see it";
}

TEST_F(TimelineDrawingTests, ChordNamedNoneLeavesNoLabelAndNoBox) {
    ChordQv7Element* none = AddChord(0, "None", true);
    const wxImage image = DrawPicture(300, [](wxDC& dc) {
        AudioDocument::GetInstance()->GetQv7Renderer()->DrawLabels(dc, 0.1f);
    });
    EXPECT_EQ(none->GetAppearance()->GetBoundingBox(), wxRect(-1, -1, -1, -1));
    EXPECT_FALSE(AnyPixel(image, wxRect(0, 0, 300, AudioDocument::kHeight),
                          [](const wxImage& i, int x, int y) { return !IsColour(i, x, y, 255, 255, 255); }));
}

// Silences are part of every analysed document: they must not behave as labels anywhere.
TEST_F(TimelineDrawingTests, ASilenceIsNeverHitMovedAgainstOrCounted) {
    LoadSong(kRate, 1, kRate, Silence);
    AudioDocument* picture = AudioDocument::GetInstance();
    ChordQv7Element* silence = AddChord(0, "None");
    ChordQv7Element* chord = AddChord(1000, "C"); // 26 pixels after the silence at 300 samples per pixel
    ASSERT_TRUE(picture->ZoomToFit());
    EXPECT_EQ(AudioPlayer::GetInstance()->GetSamplesPerPixel(), 300) << "the silence pushed the zoom";
    EXPECT_FALSE(picture->AnyChordOverlap());
    EXPECT_EQ(picture->ComputeBoundingBox(silence), AudioDocument::NoBox());
    EXPECT_FALSE(picture->Overlaps(silence));

    // A stale box, as an older paint may have left it, still gives no hit.
    silence->GetAppearance()->SetBoundingBox(wxRect(0, 115, 40, 50));
    Qv7Select select;
    EXPECT_EQ(select.Select(2, 140), nullptr);
    EXPECT_FALSE(silence->GetAppearance()->IsSelected());
    EXPECT_EQ(select.Select(picture->ComputeBoundingBox(chord).x + 1, 140), chord);
}

// A chord at 2,000,000,000 ms (a damaged or hostile file) makes the picture as wide as it
// may be, yet a paint keeps only the tiles around the columns it shows.
TEST_F(TimelineDrawingTests, AFarChordKeepsTheWaveformCacheToTheWindow) {
    LoadSong(kRate, 1, kRate * 20, Square);
    AudioDocument* picture = AudioDocument::GetInstance();
    AudioRenderer* renderer = picture->GetAudioRenderer();
    ChordQv7Element* far = AddChord(2000000000u, "C");
    AddChord(0, "G");
    ASSERT_TRUE(picture->ZoomToFit());
    const int width = picture->WidthPx();
    EXPECT_GT(width, 50000000);
    EXPECT_LE(width, AudioDocument::kMaxWidthPx);
    AudioPlayer::GetInstance()->SetSamplesPerPixel(10);
    EXPECT_EQ(picture->WidthPx(), AudioDocument::kMaxWidthPx) << "1.6 billion columns, clamped";

    const int window = 1920;
    const std::int64_t cacheLimit = window + 2 * AudioRenderer::kTileWidth;
    for (const int left : {0, 50000, 3 * window, picture->WidthPx() - window}) {
        const wxImage image = DrawPicture(window, [left](wxDC& dc) {
            dc.SetDeviceOrigin(-left, 0);
            AudioDocument::GetInstance()->Draw(dc);
        });
        EXPECT_LE(renderer->GetCachedWidth(), cacheLimit) << left;
        EXPECT_TRUE(IsColour(image, window / 2, 7, 255, 255, 255)) << "verse band at " << left;
        EXPECT_TRUE(IsColour(image, window / 2, 140, 255, 255, 255)) << "chord band at " << left;
    }
    EXPECT_TRUE(AnyPixel(DrawPicture(window, [](wxDC& dc) { AudioDocument::GetInstance()->Draw(dc); }),
                         wxRect(0, 16, window, 98), IsWaveform));
    EXPECT_EQ(far->GetAppearance()->GetBoundingBox().x, AudioDocument::kMaxWidthPx);
}

// Scrolling along a song builds tiles for what is shown and drops those left behind.
TEST_F(TimelineDrawingTests, ScrollingAlongTheSongReplacesTheTiles) {
    LoadSong(kRate, 1, kRate * 30, Square);
    AudioPlayer::GetInstance()->SetSamplesPerPixel(10); // 24000 pixels
    AudioRenderer* renderer = AudioDocument::GetInstance()->GetAudioRenderer();
    for (int left = 0; left < 24000 - 800; left += 700) {
        const wxImage image = DrawPicture(800, [left](wxDC& dc) {
            dc.SetDeviceOrigin(-left, 0);
            AudioDocument::GetInstance()->Draw(dc);
        });
        EXPECT_TRUE(AnyPixel(image, wxRect(0, 16, 800, 98), IsWaveform)) << left;
        EXPECT_LE(renderer->GetTileCount(), 4u) << left;
        EXPECT_NE(renderer->GetTile(left / AudioRenderer::kTileWidth), nullptr) << left;
    }
    EXPECT_EQ(renderer->GetTile(0), nullptr);
}

// A tile starts its walk near its own first column, not at the song's start: the line that joins
// the last point of one buffer to the first of the next must still be drawn at the tile's edge.
TEST_F(TimelineDrawingTests, ATileAtABufferBoundaryJoinsTheBufferBeforeIt) {
    // Buffers of 6000 samples, each all high or all low: the only vertical strokes are the joins.
    const int samplesPerPixel = 375; // a tile of 1024 columns is 64 buffers: tile 1 starts one
    static_assert(AudioRenderer::kTileWidth * 375 % AudioPlayer::kSamplesPerBuffer == 0, "tile edge on a buffer");
    LoadSong(kRate, 1, 1100 * samplesPerPixel,
             [](int frame, int) { return static_cast<short>((frame / AudioPlayer::kSamplesPerBuffer) % 2 ? -8000 : 8000); });
    AudioPlayer::GetInstance()->SetSamplesPerPixel(samplesPerPixel);
    const int edge = AudioRenderer::kTileWidth;
    const wxImage image = DrawPicture(60, [edge](wxDC& dc) {
        dc.SetDeviceOrigin(-edge, 0);
        AudioDocument::GetInstance()->Draw(dc);
    });
    ASSERT_EQ(AudioDocument::GetInstance()->GetAudioRenderer()->GetTile(0), nullptr) << "only the shown tile";
    // Buffer 63 is low, buffer 64 (from the tile's first column) high: the join rises through
    // the band at column 0 of the window.
    EXPECT_TRUE(AnyPixel(image, wxRect(0, 16, 1, 10), IsWaveform)) << "the high end of the join";
    EXPECT_TRUE(AnyPixel(image, wxRect(0, 60, 1, 50), IsWaveform)) << "the low end of the join";
    EXPECT_FALSE(AnyPixel(image, wxRect(1, 60, 14, 50), IsWaveform)) << "buffer 64 stays high";
}

// Labels are laid out once and reused while nothing changes: every change of the tree or the
// zoom between two paints shows at the next one, in the picture and in the hit areas.
TEST_F(TimelineDrawingTests, EveryChangeBetweenPaintsShowsAtTheNext) {
    LoadSong(kRate, 1, kRate * 4, Silence);
    AudioPlayer* player = AudioPlayer::GetInstance();
    const auto draw = [](wxDC& dc) { AudioDocument::GetInstance()->Draw(dc); };
    struct Case {
        const char* what;
        std::function<Qv7Element*(ChordQv7Element* chord, VerseQv7Element* verse)> change;
        wxRect expected; // the changed element's box; an empty one for an element gone
    };
    const int amWidth = LabelWidth("Am");
    const Case cases[] = {
        {"chord moved", [](ChordQv7Element* c, VerseQv7Element*) { c->GetChordTimestamp()->SetTimestamp(2500); return c; },
         wxRect(250, 115, amWidth, 50)},
        {"chord renamed", [](ChordQv7Element* c, VerseQv7Element*) { c->GetChordName()->SetName("F#m7(b5)"); return c; },
         wxRect(100, 115, LabelWidth("F#m7(b5)"), 50)},
        {"chord added", [](ChordQv7Element*, VerseQv7Element*) { return AddChord(3000, "G"); },
         wxRect(300, 115, LabelWidth("G"), 50)},
        {"verse moved", [](ChordQv7Element*, VerseQv7Element* v) { v->SetTimestamp(3500); return v; },
         wxRect(345, 0, 10, 15)},
        {"zoom", [](ChordQv7Element* c, VerseQv7Element*) { AudioPlayer::GetInstance()->SetSamplesPerPixel(40); return c; },
         wxRect(200, 115, amWidth, 50)},
    };
    for (const Case& c : cases) {
        Qv7Deleter().Delete();
        player->SetSamplesPerPixel(80); // 0.1 pixels per ms
        ChordQv7Element* chord = AddChord(1000, "Am");
        VerseQv7Element* verse = AddVerse(500);
        DrawPicture(400, draw);
        Qv7Element* changed = c.change(chord, verse);
        const wxImage image = DrawPicture(400, draw);
        EXPECT_EQ(changed->GetAppearance()->GetBoundingBox(), c.expected) << c.what;
        EXPECT_TRUE(AnyPixel(image, c.expected, IsDark)) << c.what;
    }
    // A chord taken out is drawn no more.
    Qv7Deleter().Delete();
    player->SetSamplesPerPixel(80);
    ChordQv7Element* gone = AddChord(1000, "Am");
    DrawPicture(400, draw);
    DocumentQv7Element::GetInstance()->Remove(gone);
    EXPECT_FALSE(AnyPixel(DrawPicture(400, draw), wxRect(100, 116, amWidth, 48), IsDark));
    Qv7Deleter deleter;
    gone->Accept(deleter);
    delete gone;
}

// A paint draws only what reaches into its window, yet keeps every hit area, in view or not.
TEST_F(TimelineDrawingTests, APaintDrawsWhatReachesItsWindowAndKeepsEveryHitArea) {
    LoadSong(kRate, 1, kRate * 60, Silence);
    AudioPlayer::GetInstance()->SetSamplesPerPixel(80); // 0.1 pixels per ms: 6000 columns
    ChordQv7Element* reaching = AddChord(1000, "F#m7(b5)"); // starts at 100, reaches into a window at 110
    ChordQv7Element* far = AddChord(50000, "C");
    VerseQv7Element* farVerse = AddVerse(40000);
    const wxRect reachingBox(100, 115, LabelWidth("F#m7(b5)"), 50);
    ASSERT_GT(reachingBox.GetRight(), 115);
    // A command left the far labels without their boxes (a move measures afresh so).
    far->GetAppearance()->SetBoundingBox(wxRect(-1, -1, -1, -1));
    farVerse->GetAppearance()->SetBoundingBox(wxRect(-1, -1, -1, -1));
    const wxImage image = DrawPicture(300, [](wxDC& dc) {
        dc.SetDeviceOrigin(-110, 0);
        AudioDocument::GetInstance()->Draw(dc);
    });
    EXPECT_TRUE(AnyPixel(image, wxRect(0, 116, reachingBox.GetRight() - 110, 48), IsDark)) << "the reaching name";
    EXPECT_EQ(reaching->GetAppearance()->GetBoundingBox(), reachingBox);
    EXPECT_EQ(far->GetAppearance()->GetBoundingBox(), wxRect(5000, 115, LabelWidth("C"), 50));
    EXPECT_EQ(farVerse->GetAppearance()->GetBoundingBox(), wxRect(3995, 0, 10, 15));
    Qv7Select select;
    EXPECT_EQ(select.Select(5001, 140), far) << "a hit where the far chord lies";
}

TEST_F(TimelineDrawingTests, ZoomToFitSeparatesChordNames) {
    LoadSong(kRate, 1, kRate, Silence);
    AudioDocument* picture = AudioDocument::GetInstance();
    AudioPlayer* player = AudioPlayer::GetInstance();
    AddChord(0, "C");
    AddChord(200, "G"); // 5 pixels at 300 samples per pixel, 160 at 10
    ASSERT_TRUE(picture->ZoomToFit());
    const int chosen = player->GetSamplesPerPixel();
    EXPECT_LT(chosen, 300);
    EXPECT_FALSE(picture->AnyChordOverlap());
    player->SetSamplesPerPixel(chosen + 10);
    EXPECT_TRUE(picture->AnyChordOverlap()) << "a wider zoom would have fitted";
}

TEST_F(TimelineDrawingTests, ZoomToFitFailsWhenChordNamesCollideEvenAtTen) {
    LoadSong(kRate, 1, kRate, Silence);
    AddChord(0, "C");
    AddChord(5, "G"); // 4 pixels apart at 10 samples per pixel
    EXPECT_FALSE(AudioDocument::GetInstance()->ZoomToFit());
    EXPECT_EQ(AudioPlayer::GetInstance()->GetSamplesPerPixel(), 10);
}

} // namespace
} // namespace timeline_testing
