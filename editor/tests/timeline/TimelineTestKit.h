#pragma once
// Songs, chord documents and a wx GUI made in code for the timeline's tests.

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "editor/tests/SongMaker.h"

class ChordQv7Element;
class VerseQv7Element;

namespace timeline_testing {

using editor_testing::SampleFunction;
using editor_testing::WriteWav;

// Appends to the document root a chord with a timestamp, an id and a name.
ChordQv7Element* AddChord(unsigned int milliseconds, const char* name, bool selected = false);
// Appends a verse to the document's lyrics.
VerseQv7Element* AddVerse(int milliseconds, bool selected = false);

// Each test starts with an empty document, no song and the default zoom, and leaves the same.
class TimelineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Loads a song written by WriteWav into the player.
    void LoadSong(int rate, int channels, int frames, const SampleFunction& sample);

    editor_testing::TempFolder folder;
};

// The same, with the wx GUI started once per process (the tests run under a display).
class TimelineDrawingTest : public TimelineTest {
protected:
    static void SetUpTestSuite();
};

} // namespace timeline_testing
