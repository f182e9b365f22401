// Renders the instruments playing chords into PNG files under build/tests/renders, for a
// person to open and judge (they must look like the instrument playing that chord). The test
// checks only that every render was written.

#include "chords/core/ChordClass.h"
#include "drawing/ChordLabelPanel.h"
#include "drawing/Fretboard.h"
#include "drawing/Keyboard.h"
#include "drawing/LyricsLabelPanel.h"
#include "drawing/tests/TestChords.h"
#include "drawing/tests/TestPictures.h"
#include "platform/win/MessageBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sys/stat.h>

namespace {

std::string RenderFolder()
{
    // The folder is built from VELORIN_BIN_DIR on every call. mkdir's result is ignored, so a
    // folder left by an earlier run is reused.
    const std::string folder = std::string(VELORIN_BIN_DIR) + "/../tests/renders/";
    mkdir(folder.c_str(), 0755);
    return folder;
}

// Draws the instrument showing the chord into a w x h frame and saves it.
void Render(VisualInstrument& instrument, const std::string& chordName, int width, int height,
            const std::string& file)
{
    TestCanvas frame(width, height, gdi::Rgb(0, 0, 0));
    // The drawing area covers the whole canvas, so the instrument is scaled to width x height
    // before the chord is shown and drawn.
    instrument.SetDrawingParameters(gdi::RECT{0, 0, width, height}, frame.dc.get());
    harmokit::ChordClass chord{chordName};
    instrument.ShowChord(&chord);
    instrument.DrawInstrument(frame.dc.get());
    // Streaming the file name makes a failed save report which render broke.
    ASSERT_TRUE(gdi::SavePng(frame.dc.get(), RenderFolder() + file)) << file;
}

// A video frame as the editor composes it: instrument, chord names, lyric line.
void RenderVideoFrame(VisualInstrument& instrument, const std::string& file)
{
    TestCanvas frame(320, 240, gdi::Rgb(0, 0, 0));
    instrument.SetDrawingParameters(gdi::RECT{0, 0, 320, 240}, frame.dc.get());
    harmokit::ChordClass chord{std::string("C")};
    instrument.ShowChord(&chord);
    instrument.DrawInstrument(frame.dc.get());
    ChordLabelPanel names;
    names.SetChordSpacing(5);
    names.SetPixelsPerSecond(50);
    names.SetChordsNames("C", {{"G", 2000}, {"Am", 3500}});
    // Chord names and the lyric line are drawn after the instrument on the same canvas, so they
    // lie on top of it.
    names.DrawChordNames(frame.dc.get(), 95, 200, 20, 18, 0);
    LyricsLabelPanel lyrics;
    lyrics.SetLyrics("Ao fim da tarde, a can\xC3\xA7\xC3\xA3o", 1.0f);
    lyrics.DrawLyrics(frame.dc.get(), 160, 229, 17);
    ASSERT_TRUE(gdi::SavePng(frame.dc.get(), RenderFolder() + file)) << file;
}

}  // namespace

TEST(InstrumentRenderTest, WritesRendersOfEachInstrument)
{
    // The recorder catches any message box a missing picture would raise, and it is checked once
    // all renders are done.
    win::MessageBoxRecorder boxes;
    auto database = MakeTestDatabase();
    const std::vector<std::string> files = {
        "fretboard-0-C-fingers.png", "fretboard-1-C-fingers.png", "fretboard-2-C-fingers.png",
        "fretboard-3-C-fingers.png", "fretboard-0-F-notes.png",   "fretboard-0-G-intervals-half.png",
        "keyboard-C-fingers.png",    "keyboard-Am7-notes.png",    "keyboard-C-over-E-notes.png",
        "keyboard-Am7-intervals-half.png",     "video-fretboard-C.png",     "video-keyboard-C.png",
        "keyboard-Eb7-notes.png"};

    // Each of the four positions gets a fresh board, and files[0] to files[3] follow the
    // orientation number.
    for (int orientation = 0; orientation < 4; ++orientation)
    {
        ScreenFretboard fretboard(database.get());
        fretboard.SetPosition(static_cast<EFretboardPosition>(orientation));
        Render(fretboard, "C", 922, 167, files[orientation]);
    }
    {
        ScreenFretboard fretboard(database.get());
        fretboard.SetPosition(FRETBOARD_POSITION_0);
        fretboard.SetLabelType(FRETBOARD_LABEL_NOTES);
        Render(fretboard, "F", 922, 167, files[4]);
        fretboard.SetLabelType(FRETBOARD_LABEL_INTERVALS);
        // 461 x 84 is half of 922 x 167, to show labels at a smaller scale.
        Render(fretboard, "G", 461, 84, files[5]);
    }
    {
        ScreenKeyboard keyboard;
        Render(keyboard, "C", 922, 167, files[6]);
        keyboard.SetLabelType(KEYBOARD_LABEL_NOTES);
        Render(keyboard, "Am7", 922, 167, files[7]);
        Render(keyboard, "C/E", 922, 167, files[8]);
        Render(keyboard, "Eb7", 922, 167, files[12]);  // black keys pressed
        keyboard.SetLabelType(KEYBOARD_LABEL_INTERVALS);
        Render(keyboard, "Am7", 461, 84, files[9]);
    }
    {
        VideoFretboard fretboard(database.get());
        fretboard.SetPosition(FRETBOARD_POSITION_1);
        // Video instruments are composed into a 320 x 240 frame with chord names and a lyric line.
        RenderVideoFrame(fretboard, files[10]);
        VideoKeyboard keyboard;
        keyboard.SetLabelType(KEYBOARD_LABEL_NOTES);
        RenderVideoFrame(keyboard, files[11]);
    }

    EXPECT_TRUE(boxes.Calls().empty()) << "a shipped picture is missing";
    for (const std::string& file : files)
    {
        struct stat info{};
        // Each listed file must exist and exceed 1000 bytes, which rules out empty or near-empty
        // output.
        EXPECT_EQ(stat((RenderFolder() + file).c_str(), &info), 0) << file;
        EXPECT_GT(info.st_size, 1000) << file;
    }
}

TEST(InstrumentRenderTest, WritesRendersFromTheShippedChordDatabase)
{
    const std::string path = std::string(VELORIN_BIN_DIR) + "/Velorin Database - International.dat";
    harmokit::FretboardChordDatabase database;
    // Any result but 1 skips the test instead of failing it, so it only runs where the database
    // file is present.
    if (database.LoadFromFile(path) != 1)
        GTEST_SKIP() << "no chord database in build/bin";
    win::MessageBoxRecorder boxes;
    for (const std::string chord : {"Bm7", "E7", "D", "F#m"})
    {
        ScreenFretboard fretboard(&database);
        fretboard.SetPosition(FRETBOARD_POSITION_1);
        fretboard.SetLabelType(FRETBOARD_LABEL_NOTES);
        std::string file = "fretboard-database-" + chord + ".png";
        // '#' is replaced in the file name, so F#m is written as fretboard-database-Fsm.png.
        std::replace(file.begin(), file.end(), '#', 's');
        Render(fretboard, chord, 922, 167, file);
        // Each of the four chords must give a shown position from the loaded database.
        EXPECT_NE(fretboard.GetShownPosition(), nullptr) << chord;
    }
    EXPECT_TRUE(boxes.Calls().empty());
}
