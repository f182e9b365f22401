// Whole videos made by the generator from a small document and a song made in code, read back
// with the media writer's probe and decoded frame by frame by the ffmpeg program, then compared
// with the layers drawn directly by the drawing library.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../video/VideoTestKit.h"
#include "FramesTestKit.h"
#include "chords/core/ChordClass.h"
#include "chords/core/FretboardChordDatabase.h"
#include "editor/core/ChordVideoEvent.h"
#include "drawing/ChordLabelPanel.h"
#include "drawing/EventTrigger.h"
#include "drawing/Fretboard.h"
#include "drawing/GdiImage.h"
#include "drawing/Keyboard.h"
#include "drawing/LyricsLabelPanel.h"
#include "editor/core/VideoExporter.h"
#include "editor/core/VideoGenerator.h"
#include "platform/win/MessageBox.h"
#include "platform/wmv/VideoProbe.h"

using frames_testing::DecodeFrames;
using frames_testing::MakeChord;
using frames_testing::MeanDifference;
using frames_testing::Picture;
using video_testing::ScratchFolder;

namespace {

// Rows of a frame: the instrument alone above the chord names, the names, the lyric line.
constexpr int InstrumentBottom = 172;
constexpr int NamesTop = 176;
constexpr int NamesBottom = 204;
constexpr int LyricsTop = 216;

// The writer keeps the frames on the 15 per second grid of the video: frame n (at n * 67 ms of
// the song) lands in slot round(n * 67 * 15 / 1000), and a slot it skips repeats the frame
// before. The decoded picture of frame n is the one in its slot.
std::size_t SlotOf(std::size_t frame)
{
    return (frame * 67 * 15 + 500) / 1000;
}

// What a frame should show at some time: the chord on the instrument, the names, the line.
struct Expected {
    const char* chord;  // null: the bare instrument
    std::string current;
    std::vector<ChordLabelPanel::ComingChord> coming;
    std::string lyrics;
};

// The frame drawn layer by layer with the drawing library, where the generator places them.
Picture DrawReference(VisualInstrument& instrument, const Expected& expected, unsigned t)
{
    gdi::UniqueDC dc(gdi::CreateCompatibleDC(nullptr));
    gdi::UniqueBitmap bitmap(gdi::CreateCompatibleBitmap(dc.get(), 320, 240));
    Picture pixels;
    {
        gdi::ScopedSelect<gdi::HBITMAP> selected(dc.get(), bitmap.get());
        instrument.SetDrawingParameters(gdi::RECT{0, 0, 320, 240}, dc.get());
        std::unique_ptr<harmokit::ChordClass> chord(expected.chord ? MakeChord(expected.chord) : nullptr);
        instrument.ShowChord(chord.get());
        instrument.DrawInstrument(dc.get());
        ChordLabelPanel names;
        names.SetChordSpacing(5);
        names.SetPixelsPerSecond(50);
        names.SetChordsNames(expected.current, expected.coming);
        names.DrawChordNames(dc.get(), 95, 200, 20, 18, t);
        LyricsLabelPanel line;
        line.SetLyrics(expected.lyrics, 1.0f);
        line.DrawLyrics(dc.get(), 160, 229, 17);
    }
    return frames_testing::PixelsOf(bitmap.get());
}

class VideoGeneratorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(video_testing::LoadLanguage());
        song_ = video_testing::MakeSong(folder_.Path("song.wav"), 44100, 2, 8.0);
        ASSERT_NE(nullptr, song_);
    }

    // Records each reported time; answers "cancelled" from cancelAtMs on.
    VideoProgress Watch(unsigned cancelAtMs = ~0u)
    {
        return [this, cancelAtMs](unsigned t) {
            reported_.push_back(t);
            return t < cancelAtMs;
        };
    }

    std::vector<std::string> SortedEntries() const
    {
        auto names = folder_.Entries();
        std::sort(names.begin(), names.end());
        return names;
    }

    // Each song frame is closer to its own reference than to any other state's, over the
    // instrument, the names and the lyric line separately. Frames just after a change are
    // left out: the encoder needs a frame or two to catch up.
    void ExpectSongFrames(const std::vector<Picture>& frames, VisualInstrument& instrument,
                          const std::vector<std::pair<unsigned, Expected>>& states, unsigned durationMs)
    {
        std::vector<Picture> references;
        for (const auto& state : states)
            references.push_back(DrawReference(instrument, state.second, state.first + 40));
        for (unsigned t = 0, n = 0; t < durationMs; t += 67, ++n) {
            const std::size_t frame = SlotOf(n);
            ASSERT_LT(frame, frames.size());
            std::size_t current = 0;
            while (current + 1 < states.size() && states[current + 1].first <= t)
                ++current;
            if (t - states[current].first < 134 && t != 0)
                continue;
            const Picture own = DrawReference(instrument, states[current].second, t);
            const struct {
                int top, bottom;
                const char* what;
            } bands[] = {{0, InstrumentBottom, "instrument"}, {NamesTop, NamesBottom, "names"}, {LyricsTop, 240, "lyrics"}};
            for (const auto& band : bands) {
                const double ownDifference = MeanDifference(frames[frame], own, band.top, band.bottom);
                EXPECT_LT(ownDifference, 12.0) << band.what << " at " << t << " ms";
                for (std::size_t other = 0; other < states.size(); ++other) {
                    const auto contrast =
                        frames_testing::Compare(frames[frame], own, references[other], band.top, band.bottom);
                    if (contrast.pixels < 20)
                        continue;  // that state looks the same in this band
                    EXPECT_LT(contrast.toA * 2, contrast.toB)
                        << band.what << " at " << t << " ms looks like state " << other;
                }
            }
        }
    }

    void ExpectClosingFrames(const std::vector<Picture>& frames, std::size_t songFrames)
    {
        const Picture closing = frames_testing::PixelsOf(generator_->MakeClosingFrame().get());
        ASSERT_EQ(320u * 240u * 3u, closing.size());
        // The picture is not black.
        EXPECT_GT(MeanDifference(closing, Picture(closing.size(), 0)), 10.0);
        for (std::size_t frame = SlotOf(songFrames) + 2; frame < frames.size(); ++frame)
            EXPECT_LT(MeanDifference(frames[frame], closing), 8.0) << "closing frame " << frame;
    }

    ScratchFolder folder_;
    win::MessageBoxRecorder boxes_;
    std::unique_ptr<sonora::AudioFile> song_;
    std::vector<unsigned> reported_;
    VideoGenerator* generator_ = VideoGenerator::GetInstance();
};

}  // namespace

TEST_F(VideoGeneratorTest, AFretboardVideoPlaysTheChordsWithTheirNamesAndTheLyricsThenTheClosingPicture)
{
    const std::string path = folder_.Path("canção vídeo.wmv");
    ChordVideoItems chords{{500, MakeChord("C")}, {1500, MakeChord("G")}};
    LyricVideoItems lyrics{{1000, wxString::FromUTF8("Cantar é bom")}};
    ASSERT_TRUE(generator_->MakeFretboardVideo(wxString::FromUTF8(path), chords, lyrics, 2500, FRETBOARD_POSITION_1,
                                               FRETBOARD_LABEL_NOTES, Watch(), song_.get()));
    EXPECT_TRUE(boxes_.Calls().empty());
    EXPECT_EQ((std::vector<std::string>{"canção vídeo.wmv", "song.wav"}), SortedEntries());
    EXPECT_TRUE(generator_->GetTrigger()->GetEvents(&typeid(ChordVideoEvent)).empty()) << "events are dropped";

    // 38 song frames (0 to 2479 ms), then the closing picture from 2546 ms while t < 7500 ms.
    const std::size_t songFrames = 38;
    const std::size_t frameCount = songFrames + 74;
    ASSERT_EQ(frameCount, reported_.size());
    EXPECT_EQ(2479u, reported_[songFrames - 1]);
    EXPECT_EQ(2546u, reported_[songFrames]);
    EXPECT_EQ(7437u, reported_.back());

    wmv::VideoFacts facts;
    ASSERT_TRUE(wmv::ProbeVideoFile(path, &facts));
    EXPECT_EQ("asf", facts.container);
    EXPECT_EQ("wmv2", facts.videoCodec);
    EXPECT_EQ("wmav2", facts.audioCodec);
    EXPECT_EQ(320, facts.width);
    EXPECT_EQ(240, facts.height);
    EXPECT_EQ(static_cast<int>(SlotOf(frameCount - 1) + 1), facts.videoFrames);
    EXPECT_NEAR(15.0, facts.framesPerSecond, 0.05);

    const std::vector<Picture> frames = DecodeFrames(path);
    ASSERT_EQ(SlotOf(frameCount - 1) + 1, frames.size());
    VideoFretboard fretboard(generator_->GetChordDatabase());
    fretboard.SetPosition(FRETBOARD_POSITION_1);
    fretboard.SetLabelType(FRETBOARD_LABEL_NOTES);
    const std::string line = "Cantar é bom";
    ExpectSongFrames(frames, fretboard,
                     {{0, {nullptr, "", {{"C", 500}, {"G", 1500}}, ""}},
                      {500, {"C", "C", {{"G", 1500}}, ""}},
                      {1000, {"C", "C", {{"G", 1500}}, line}},
                      {1500, {"G", "G", {}, line}}},
                     2500);
    ExpectClosingFrames(frames, songFrames);
}

TEST_F(VideoGeneratorTest, AKeyboardVideoShowsTheKeysOfEachChordAndNoLyricsBeforeTheFirstVerse)
{
    const std::string path = folder_.Path("keys.wmv");
    ChordVideoItems chords{{0, MakeChord("Am")}, {1200, MakeChord("F")}};
    LyricVideoItems lyrics{{1800, "late line"}};
    ASSERT_TRUE(generator_->MakeKeyboardVideo(wxString::FromUTF8(path), chords, lyrics, 2000, KEYBOARD_LABEL_FINGERS,
                                              VideoProgress(), song_.get()));
    EXPECT_TRUE(boxes_.Calls().empty());
    const std::vector<Picture> frames = DecodeFrames(path);
    ASSERT_EQ(SlotOf(30 + 75 - 1) + 1, frames.size());
    VideoKeyboard keyboard;
    keyboard.SetLabelType(KEYBOARD_LABEL_FINGERS);
    ExpectSongFrames(frames, keyboard,
                     {{0, {"Am", "Am", {{"F", 1200}}, ""}},
                      {1200, {"F", "F", {}, ""}},
                      {1800, {"F", "F", {}, "late line"}}},
                     2000);
    ExpectClosingFrames(frames, 30);
}

TEST_F(VideoGeneratorTest, ADocumentWithoutChordsShowsTheBareInstrumentAndTheEmptyNameMark)
{
    const std::string path = folder_.Path("bare.wmv");
    ASSERT_TRUE(generator_->MakeFretboardVideo(wxString::FromUTF8(path), {}, {}, 1000, FRETBOARD_POSITION_0,
                                               FRETBOARD_LABEL_FINGERS, Watch(), song_.get()));
    // A song of 1000 ms: 15 frames from 0 to 938 ms, the closing picture from 1005 ms while
    // t < 6000 ms.
    std::vector<unsigned> expectedTimes;
    for (unsigned t = 0; t < 1000; t += 67)
        expectedTimes.push_back(t);
    for (unsigned t = 1005; t < 6000; t += 67)
        expectedTimes.push_back(t);
    EXPECT_EQ(expectedTimes, reported_);
    const std::vector<Picture> frames = DecodeFrames(path);
    ASSERT_EQ(SlotOf(expectedTimes.size() - 1) + 1, frames.size());
    VideoFretboard fretboard(generator_->GetChordDatabase());
    fretboard.SetPosition(FRETBOARD_POSITION_0);
    const Picture bare = DrawReference(fretboard, {nullptr, "", {}, ""}, 0);
    for (std::size_t frame = 0; frame < SlotOf(15); ++frame)
        EXPECT_LT(MeanDifference(frames[frame], bare), 8.0) << "frame " << frame;
    ExpectClosingFrames(frames, 15);
}

TEST_F(VideoGeneratorTest, ACancelStopsTheFramesAndLeavesNoFile)
{
    const std::string path = folder_.Path("cancelled.wmv");
    ChordVideoItems chords{{0, MakeChord("C")}};
    EXPECT_FALSE(generator_->MakeFretboardVideo(wxString::FromUTF8(path), chords, {}, 3000, FRETBOARD_POSITION_0,
                                                FRETBOARD_LABEL_FINGERS, Watch(1000), song_.get()));
    ASSERT_FALSE(reported_.empty());
    EXPECT_EQ(1005u, reported_.back()) << "the frames stop at the first report after the cancel";
    EXPECT_EQ((std::vector<std::string>{"song.wav"}), SortedEntries());
    EXPECT_EQ(nullptr, VideoExporter::GetInstance()->GetFile());
    EXPECT_TRUE(generator_->GetTrigger()->GetEvents(&typeid(ChordVideoEvent)).empty());
    EXPECT_TRUE(boxes_.Calls().empty());

    // A cancel among the closing frames drops the video too; an older file of the name stays.
    ASSERT_TRUE(generator_->MakeKeyboardVideo(wxString::FromUTF8(path), {}, {}, 200, 0, VideoProgress(),
                                              song_.get()));
    wmv::VideoFacts before;
    ASSERT_TRUE(wmv::ProbeVideoFile(path, &before));
    reported_.clear();
    EXPECT_FALSE(generator_->MakeKeyboardVideo(wxString::FromUTF8(path), {}, {}, 1000, 0, Watch(3000), song_.get()));
    EXPECT_EQ(3015u, reported_.back());
    wmv::VideoFacts after;
    ASSERT_TRUE(wmv::ProbeVideoFile(path, &after));
    EXPECT_EQ(before.videoFrames, after.videoFrames);
}

TEST_F(VideoGeneratorTest, AVideoThatCannotBeWrittenDrawsNothingAndAnswersFalse)
{
    struct Case {
        std::string path;
        bool messageShown;
    };
    const Case cases[] = {
        {folder_.Path("clip.avi"), false},
        {folder_.Path("clip.mp4"), false},
        {folder_.Path("missing folder/clip.wmv"), true},
    };
    for (const Case& c : cases) {
        reported_.clear();
        ChordVideoItems chords{{0, MakeChord("C")}, {700, MakeChord("G")}};
        EXPECT_FALSE(generator_->MakeFretboardVideo(wxString::FromUTF8(c.path), chords, {}, 1000, FRETBOARD_POSITION_0,
                                                    FRETBOARD_LABEL_FINGERS, Watch(), song_.get()))
            << c.path;
        EXPECT_EQ((std::vector<std::string>{"song.wav"}), SortedEntries()) << c.path;
        EXPECT_TRUE(generator_->GetTrigger()->GetEvents(&typeid(ChordVideoEvent)).empty());
        if (!c.messageShown) {
            EXPECT_TRUE(reported_.empty()) << "no frame is drawn for " << c.path;
            EXPECT_TRUE(boxes_.Calls().empty()) << c.path;
        }
    }
}

TEST_F(VideoGeneratorTest, ANegativeLengthGivesOnlyTheClosingPicture)
{
    // Taken unsigned, -1 ms would be some 49 days of song frames.
    const std::string path = folder_.Path("closing.wmv");
    ASSERT_TRUE(generator_->MakeKeyboardVideo(wxString::FromUTF8(path), {}, {}, -1, 0, Watch(), song_.get()));
    std::vector<unsigned> expectedTimes;
    for (unsigned t = 0; t < 5000; t += 67)
        expectedTimes.push_back(t);
    EXPECT_EQ(expectedTimes, reported_);
    const std::vector<Picture> frames = DecodeFrames(path);
    ASSERT_EQ(SlotOf(expectedTimes.size() - 1) + 1, frames.size());
    ExpectClosingFrames(frames, 0);
}

TEST_F(VideoGeneratorTest, AFailureInTheWriterIsShownOnceAndKeepsTheOlderVideo)
{
    // The writer cannot write the audio of a song of three tracks.
    auto threeTracks = video_testing::MakeSong(folder_.Path("three.wav"), 22050, 3, 2.0);
    ASSERT_NE(nullptr, threeTracks);
    const std::string path = folder_.Path("clip.wmv");
    ASSERT_TRUE(generator_->MakeKeyboardVideo(wxString::FromUTF8(path), {}, {}, 300, 0, VideoProgress(), song_.get()));
    wmv::VideoFacts before;
    ASSERT_TRUE(wmv::ProbeVideoFile(path, &before));

    ChordVideoItems chords{{0, MakeChord("C")}};
    LyricVideoItems lyrics{{0, "line"}};
    EXPECT_FALSE(generator_->MakeFretboardVideo(wxString::FromUTF8(path), chords, lyrics, 1000, FRETBOARD_POSITION_0,
                                                FRETBOARD_LABEL_FINGERS, Watch(), threeTracks.get()));
    EXPECT_EQ(1u, boxes_.Calls().size()) << "the writer tells the user once";
    EXPECT_EQ(90u, reported_.size()) << "the remaining frames are still made";
    wmv::VideoFacts after;
    ASSERT_TRUE(wmv::ProbeVideoFile(path, &after));
    EXPECT_EQ(before.videoFrames, after.videoFrames);
    EXPECT_EQ((std::vector<std::string>{"clip.wmv", "song.wav", "three.wav"}), SortedEntries());
}
