// Zoom to fit and the overlap tests of a whole band on measured chord names, against the
// all-pairs check the editor once made (kept here as the reference): on random documents both
// give the same answer, zoom and boxes; on a long document the work grows with the labels,
// not with their square.

#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "document/Qv7.h"
#include "editor/core/AudioDocument.h"
#include "editor/core/AudioPlayer.h"
#include "editor/tests/timeline/TimelineTestKit.h"

namespace timeline_testing {
namespace {

constexpr int kRate = 8000;

short Silence(int, int) { return 0; }

// The reference: every box computed on its own, every label compared with every sibling.
void ReferenceComputeAllBoxes() {
    AudioDocument* picture = AudioDocument::GetInstance();
    DocumentQv7Element* document = DocumentQv7Element::GetInstance();
    for (int i = 0; Qv7Element* child = document->GetChild(i); ++i) {
        if (auto* lyrics = dynamic_cast<LyricsQv7Element*>(child)) {
            for (int j = 0; Qv7Element* verse = lyrics->GetChild(j); ++j) picture->ComputeBoundingBox(verse);
        } else if (dynamic_cast<ChordQv7Element*>(child) != nullptr) {
            picture->ComputeBoundingBox(child);
        }
    }
}

template <class Label>
bool ReferenceAnyOverlap(Qv7Element& parent) {
    ReferenceComputeAllBoxes();
    for (int i = 0; Qv7Element* child = parent.GetChild(i); ++i)
        if (dynamic_cast<Label*>(child) != nullptr && AudioDocument::GetInstance()->Overlaps(child)) return true;
    return false;
}

bool ReferenceAnyChordOverlap() {
    return ReferenceAnyOverlap<ChordQv7Element>(*DocumentQv7Element::GetInstance());
}

bool ReferenceAnyVerseOverlap() {
    return ReferenceAnyOverlap<VerseQv7Element>(*DocumentQv7Element::GetInstance()->GetLyrics());
}

bool ReferenceZoomToFit() {
    AudioPlayer* player = AudioPlayer::GetInstance();
    for (int samplesPerPixel = 300;; samplesPerPixel -= 10) {
        player->SetSamplesPerPixel(samplesPerPixel);
        if (!ReferenceAnyChordOverlap() && !ReferenceAnyVerseOverlap()) return true;
        ReferenceComputeAllBoxes();
        if (samplesPerPixel <= 0) return false;
    }
}

// Every chord and verse with its stored box, in tree order.
std::vector<wxRect> StoredBoxes() {
    std::vector<wxRect> boxes;
    DocumentQv7Element* document = DocumentQv7Element::GetInstance();
    for (int i = 0; Qv7Element* child = document->GetChild(i); ++i) {
        boxes.push_back(child->GetAppearance()->GetBoundingBox());
        for (int j = 0; Qv7Element* grandchild = child->GetChild(j); ++j)
            if (dynamic_cast<VerseQv7Element*>(grandchild) != nullptr)
                boxes.push_back(grandchild->GetAppearance()->GetBoundingBox());
    }
    return boxes;
}

// A random document: chords with names of every width, silences, empty names, chords without
// a name or a time, equal times; verses at any time, negative ones too. The times lie within a
// span that decides at which zoom, if any, the labels come apart.
void MakeRandomDocument(std::mt19937& random) {
    static const char* const names[] = {"C", "Am", "F#m7(b5)", "G7", "None", "", "Bbsus4", "E", "Dm7(9)/C"};
    static const unsigned spans[] = {0, 40, 400, 3000, 20000, 200000};
    const unsigned span = spans[random() % std::size(spans)];
    const auto time = [&] { return span == 0 ? 0u : static_cast<unsigned>(random() % span); };
    const int chords = static_cast<int>(random() % 25);
    for (int i = 0; i < chords; ++i) {
        ChordQv7Element* chord = AddChord(time(), names[random() % std::size(names)]);
        const unsigned lacking = random() % 10;
        if (lacking == 0) chord->Remove(chord->GetChordName());
        if (lacking == 1) chord->Remove(chord->GetChordTimestamp());
    }
    const int verses = static_cast<int>(random() % 8);
    for (int i = 0; i < verses; ++i) AddVerse(static_cast<int>(time()) - 50);
}

using TimelineZoomTest = TimelineDrawingTest;

TEST_F(TimelineZoomTest, ZoomToFitAndTheOverlapTestsAgreeWithTheAllPairsCheckOnRandomDocuments) {
    LoadSong(kRate, 1, kRate, Silence);
    AudioDocument* picture = AudioDocument::GetInstance();
    AudioPlayer* player = AudioPlayer::GetInstance();
    std::mt19937 random(26);
    int fitted = 0;
    int failed = 0;
    std::vector<bool> zoomsChosen(31);
    for (int document = 0; document < 400; ++document) {
        Qv7Deleter().Delete();
        MakeRandomDocument(random);
        const bool expected = ReferenceZoomToFit();
        const int expectedZoom = player->GetSamplesPerPixel();
        const std::vector<wxRect> expectedBoxes = StoredBoxes();

        player->SetSamplesPerPixel(static_cast<int>(10 + random() % 400));
        ASSERT_EQ(expected, picture->ZoomToFit()) << "document " << document;
        ASSERT_EQ(expectedZoom, player->GetSamplesPerPixel()) << "document " << document;
        ASSERT_EQ(expectedBoxes, StoredBoxes()) << "document " << document;
        (expected ? fitted : failed) += 1;
        zoomsChosen[static_cast<std::size_t>(expectedZoom / 10)] = true;

        for (int zoom : {10, 50, 300}) {
            player->SetSamplesPerPixel(zoom);
            ASSERT_EQ(ReferenceAnyChordOverlap(), picture->AnyChordOverlap()) << "document " << document << " at " << zoom;
            ASSERT_EQ(ReferenceAnyVerseOverlap(), picture->AnyVerseOverlap()) << "document " << document << " at " << zoom;
        }
    }
    // The documents reach every outcome: a fit at the widest zoom, at the finest, between, none.
    EXPECT_GT(fitted, 0);
    EXPECT_GT(failed, 0);
    EXPECT_TRUE(zoomsChosen[30]);
    EXPECT_TRUE(zoomsChosen[1]);
    EXPECT_GT(std::count(zoomsChosen.begin() + 2, zoomsChosen.end() - 1, true), 5);
}

// 2000 chords a tenth of a second apart, named with four names: they come apart only at the
// finest zooms, so every zoom is tried. The names are measured once, and the boxes compared a
// few times per label and zoom (the all-pairs check made four million comparisons at the last
// zoom alone, and measured every name three times at each zoom).
TEST_F(TimelineZoomTest, TheWorkOfZoomToFitGrowsWithTheLabels) {
    LoadSong(kRate, 1, kRate, Silence);
    static const char* const names[] = {"C", "Am", "G7", "Dm"};
    constexpr int kChords = 2000;
    for (int i = 0; i < kChords; ++i) AddChord(static_cast<unsigned>(i) * 100, names[i % 4]);
    constexpr int kZooms = 31;

    AudioDocument* picture = AudioDocument::GetInstance();
    const AudioDocument::OverlapWork before = AudioDocument::GetOverlapWork();
    picture->ZoomToFit();
    const AudioDocument::OverlapWork after = AudioDocument::GetOverlapWork();
    EXPECT_LE(AudioPlayer::GetInstance()->GetSamplesPerPixel(), 50) << "the zooms tried";
    EXPECT_EQ(4u, after.measured - before.measured);
    EXPECT_LE(after.compared - before.compared, std::uint64_t{kZooms} * kChords);

    picture->AnyChordOverlap();
    const AudioDocument::OverlapWork last = AudioDocument::GetOverlapWork();
    EXPECT_EQ(4u, last.measured - after.measured);
    EXPECT_LE(last.compared - after.compared, std::uint64_t{kChords});
}

} // namespace
} // namespace timeline_testing
