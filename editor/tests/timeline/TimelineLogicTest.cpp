// The timeline's logic that needs no display: the picture's width, verse boxes, the overlap test
// on stored boxes, zoom to fit on verse marks and the waveform's amplitude scale.

#include <gtest/gtest.h>

#include "document/Qv7.h"
#include "editor/core/AudioDocument.h"
#include "editor/core/AudioPlayer.h"
#include "editor/core/AudioRenderer.h"
#include "editor/tests/timeline/TimelineTestKit.h"
#include "platform/sonora/Sonora.h"

namespace timeline_testing {
namespace {

// Sample rate of every song in these tests: 8 samples per millisecond, so at 100 samples per pixel
// one millisecond is 0.08 pixels.
constexpr int kRate = 8000;

// Sample function that ignores both arguments, so every song made with it is silent and its length
// alone matters.
short Silence(int, int) { return 0; }

using TimelineLogicTest = TimelineTest;

TEST_F(TimelineLogicTest, WithoutSongTheWidthReaches100PixelsPastTheLatestLabel) {
    AudioDocument* picture = AudioDocument::GetInstance();
    // No song: the player counts one sample per second, so 300 samples per pixel put
    // 3 000 000 ms at pixel 10.
    EXPECT_EQ(picture->WidthPx(), 100);
    // At one sample per second and 300 samples per pixel, 1000 ms lies at 1/300 of a pixel, so
    // this chord alone would not push the width past 100.
    AddChord(1000, "C");
    AddVerse(3000000);
    // The verse at pixel 10 is now the latest label, and the width is 10 + 100.
    EXPECT_EQ(picture->WidthPx(), 110);
}

TEST_F(TimelineLogicTest, WidthIsTheLargerOfSongAndLabels) {
    // One track of two seconds: 2 × 8000 = 16000 frames.
    LoadSong(kRate, 1, 2 * kRate, Silence);
    AudioPlayer::GetInstance()->SetSamplesPerPixel(100); // 0.08 pixels per ms
    AudioDocument* picture = AudioDocument::GetInstance();
    EXPECT_EQ(picture->WidthPx(), 160); // 16000 samples / 100
    AddVerse(500);                      // 40 + 100 pixels: inside the song
    EXPECT_EQ(picture->WidthPx(), 160);
    AddChord(1500, "Am");               // 120 + 100 pixels: past the song's end
    // The width follows the label furthest right once it passes the song's end: 1500 ms × 0.08 =
    // 120, plus 100.
    EXPECT_EQ(picture->WidthPx(), 220);
}

TEST_F(TimelineLogicTest, VerseBoxIsCentredOnItsTimeAndStored) {
    LoadSong(kRate, 1, kRate, Silence);
    AudioPlayer::GetInstance()->SetSamplesPerPixel(100);
    AudioDocument* picture = AudioDocument::GetInstance();
    // Boxes are 10 pixels wide and 15 high, centred on the mark's pixel.
    VerseQv7Element* start = AddVerse(0);
    VerseQv7Element* later = AddVerse(1000);
    // Between draws the box is not clamped at the left edge.
    EXPECT_EQ(picture->ComputeBoundingBox(start), wxRect(-5, 0, 10, 15));
    // 1000 ms × 0.08 = 80 pixels; the box starts half its width earlier, at 75. The one at 0 ms
    // starts at -5 the same way.
    EXPECT_EQ(picture->ComputeBoundingBox(later), wxRect(75, 0, 10, 15));
    // ComputeBoundingBox also stores the box it returns in the element's appearance, where
    // Overlaps later reads it.
    EXPECT_EQ(later->GetAppearance()->GetBoundingBox(), wxRect(75, 0, 10, 15));
    LyricsQv7Element* lyrics = DocumentQv7Element::GetInstance()->GetLyrics();
    // Only chords and verses get a box; the lyrics element and a null pointer both give an empty
    // rectangle.
    EXPECT_EQ(picture->ComputeBoundingBox(lyrics), wxRect(0, 0, 0, 0));
    EXPECT_EQ(picture->ComputeBoundingBox(nullptr), wxRect(0, 0, 0, 0));
}

// One overlap case: a text for the failure message, the two stored boxes, and the expected answer.
struct OverlapCase {
    const char* what;
    wxRect first;
    wxRect second;
    bool overlaps;
};

TEST_F(TimelineLogicTest, BoxesOverlapWhenTheyShareAPixel) {
    const OverlapCase cases[] = {
        {"touching: second starts right of first's last column", {0, 0, 10, 15}, {10, 0, 10, 15}, false},
        {"sharing one column", {0, 0, 10, 15}, {9, 0, 10, 15}, true},
        {"one inside the other", {0, 115, 40, 50}, {10, 115, 5, 50}, true},
        {"far apart", {0, 0, 10, 15}, {100, 0, 10, 15}, false},
        {"touching rows", {0, 0, 10, 15}, {0, 15, 10, 15}, false},
        {"never drawn sibling", {0, 0, 10, 15}, {-1, -1, -1, -1}, false},
    };
    AudioDocument* picture = AudioDocument::GetInstance();
    VerseQv7Element* first = AddVerse(0);
    VerseQv7Element* second = AddVerse(0);
    // Both verses sit at 0 ms, so a measured second box would be (-5, 0, 10, 15) and would
    // overlap. The "never drawn sibling" case expecting false shows that a sibling's unmeasured
    // box is skipped, not measured.
    for (const OverlapCase& c : cases) {
        first->GetAppearance()->SetBoundingBox(c.first);
        second->GetAppearance()->SetBoundingBox(c.second);
        EXPECT_EQ(picture->Overlaps(first), c.overlaps) << c.what;
    }
}

// A verse hangs under the lyrics and a chord under the document root, so they are never compared,
// even with equal boxes.
TEST_F(TimelineLogicTest, OnlySiblingsCanOverlap) {
    AudioDocument* picture = AudioDocument::GetInstance();
    VerseQv7Element* verse = AddVerse(0);
    ChordQv7Element* chord = AddChord(0, "C");
    verse->GetAppearance()->SetBoundingBox(wxRect(0, 0, 10, 15));
    chord->GetAppearance()->SetBoundingBox(wxRect(0, 0, 10, 15)); // same place, other parent
    EXPECT_FALSE(picture->Overlaps(verse));

    // This verse was never added to a parent, so it has no siblings and cannot overlap.
    VerseQv7Element orphan;
    orphan.GetAppearance()->SetBoundingBox(wxRect(0, 0, 10, 15));
    EXPECT_FALSE(picture->Overlaps(&orphan));
}

TEST_F(TimelineLogicTest, UnmeasuredElementIsMeasuredBeforeTheTest) {
    LoadSong(kRate, 1, kRate, Silence);
    AudioPlayer::GetInstance()->SetSamplesPerPixel(100);
    AudioDocument* picture = AudioDocument::GetInstance();
    VerseQv7Element* placed = AddVerse(0);
    placed->GetAppearance()->SetBoundingBox(wxRect(70, 0, 10, 15));
    VerseQv7Element* moved = AddVerse(1000); // would be (75, 0, 10, 15)
    moved->GetAppearance()->SetBoundingBox(wxRect(-1, -1, -1, -1));
    // The (-1, -1, -1, -1) box of the tested element is replaced by its measured box (75, 0, 10,
    // 15). That box shares columns 75 to 79 with the sibling at 70.
    EXPECT_TRUE(picture->Overlaps(moved));
    EXPECT_EQ(moved->GetAppearance()->GetBoundingBox(), wxRect(75, 0, 10, 15));
}

TEST_F(TimelineLogicTest, ZoomToFitTakesTheLargestZoomWithoutOverlap) {
    LoadSong(kRate, 1, kRate, Silence);
    AudioDocument* picture = AudioDocument::GetInstance();
    AddVerse(0);
    AddVerse(300);
    // 300 ms lie at 2400 / n pixels: the marks separate once that reaches 10, at n = 240.
    EXPECT_TRUE(picture->ZoomToFit());
    // Zooms are tried downward from 300 in steps of 10. At 240 the marks are exactly 10 pixels
    // apart, so the boxes touch without sharing a column.
    EXPECT_EQ(AudioPlayer::GetInstance()->GetSamplesPerPixel(), 240);
    EXPECT_FALSE(picture->AnyVerseOverlap());
    // One step wider, 2400 / 250 = 9.6 pixels apart, so the 10-pixel boxes collide.
    AudioPlayer::GetInstance()->SetSamplesPerPixel(250);
    EXPECT_TRUE(picture->AnyVerseOverlap());
}

TEST_F(TimelineLogicTest, ZoomToFitKeepsTheWidestZoomWhenNothingCollides) {
    LoadSong(kRate, 1, kRate, Silence);
    AudioPlayer::GetInstance()->SetSamplesPerPixel(20);
    AddVerse(0);
    // Starting at 20, ZoomToFit still ends at 300, so the search begins at the widest zoom and not
    // at the current one.
    EXPECT_TRUE(AudioDocument::GetInstance()->ZoomToFit());
    EXPECT_EQ(AudioPlayer::GetInstance()->GetSamplesPerPixel(), 300);
}

TEST_F(TimelineLogicTest, ZoomToFitFailsAtTenWhenMarksCollideEvenThere) {
    LoadSong(kRate, 1, kRate, Silence);
    AddVerse(100);
    AddVerse(110); // 8 pixels apart at 10 samples per pixel
    // 10 ms is 80 samples, only 8 pixels even at the finest zoom of 10. ZoomToFit reports failure
    // and leaves that finest zoom set.
    EXPECT_FALSE(AudioDocument::GetInstance()->ZoomToFit());
    EXPECT_EQ(AudioPlayer::GetInstance()->GetSamplesPerPixel(), 10);
}

TEST_F(TimelineLogicTest, OneAndTwoTrackSongsOfOneLoudnessShareTheScale) {
    AudioRenderer* renderer = AudioDocument::GetInstance()->GetAudioRenderer();
    // Alternating full swings of ±8000, the same on every track, so both songs have the same peak.
    const auto loud = [](int frame, int) { return static_cast<short>(frame % 2 ? 8000 : -8000); };

    LoadSong(kRate, 1, kRate, loud);
    const sonora::AudioFile* mono = AudioPlayer::GetInstance()->GetAudioFile();
    const float monoScale = renderer->AmplitudeScale(mono->GetTrack(0), nullptr);
    // The stereo song is written to the same song.wav, after the mono one is closed.
    AudioPlayer::GetInstance()->Close();

    LoadSong(kRate, 2, kRate, loud);
    const sonora::AudioFile* stereo = AudioPlayer::GetInstance()->GetAudioFile();
    const float stereoScale = renderer->AmplitudeScale(stereo->GetTrack(0), stereo->GetTrack(1));

    // The scale maps the peak of 8000 to 50 pixels. The stereo case passes both tracks and must
    // give the same result as one track with a null second.
    EXPECT_FLOAT_EQ(monoScale, 50.0f / 8000.0f);
    EXPECT_FLOAT_EQ(stereoScale, monoScale);
}

TEST_F(TimelineLogicTest, SilentSongHasNoScale) {
    LoadSong(kRate, 1, kRate, Silence);
    const sonora::AudioFile* file = AudioPlayer::GetInstance()->GetAudioFile();
    // With a peak of zero the scale is 0.
    EXPECT_EQ(AudioDocument::GetInstance()->GetAudioRenderer()->AmplitudeScale(file->GetTrack(0), nullptr), 0.0f);
}

} // namespace
} // namespace timeline_testing
