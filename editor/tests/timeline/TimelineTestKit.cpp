/*
 * Helpers build documents by appending chords to the document root and verses to its lyrics. The
 * fixture sets the player's default zoom before each test. Afterwards it empties the document,
 * closes the player, restores the zoom and clears the waveform, so tests can run in any order.
 * LoadSong writes a WAV into the fixture's temporary folder and loads it, failing the test at the
 * first step that fails. The drawing fixture starts the GUI toolkit once per process.
 */
#include "editor/tests/timeline/TimelineTestKit.h"

#include <cstdint>

#include <wx/app.h>

#include "document/Qv7.h"
#include "editor/core/AudioDocument.h"
#include "editor/core/AudioPlayer.h"
#include "platform/wxhooks/testkit/GuiTestKit.h"

namespace timeline_testing {

ChordQv7Element* AddChord(unsigned int milliseconds, const char* name, bool selected) {
    auto* chord = new ChordQv7Element();
    auto* timestamp = new TimestampQv7Element();
    timestamp->SetTimestamp(milliseconds);
    auto* id = new IdQv7Element();
    // Every chord made here gets the same id, 1.
    id->SetId(1);
    auto* nameLeaf = new NameQv7Element();
    nameLeaf->SetName(wxString::FromUTF8(name));
    chord->Add(timestamp);
    chord->Add(id);
    chord->Add(nameLeaf);
    chord->GetAppearance()->SetSelected(selected);
    // The chord goes onto the document root itself, not under the lyrics.
    DocumentQv7Element::GetInstance()->Add(chord);
    return chord;
}

VerseQv7Element* AddVerse(int milliseconds, bool selected) {
    auto* verse = new VerseQv7Element();
    verse->SetTimestamp(milliseconds);
    verse->GetAppearance()->SetSelected(selected);
    DocumentQv7Element::GetInstance()->GetLyrics()->Add(verse);
    return verse;
}

void TimelineTest::SetUp() {
    // Zoom lives in the player singleton, so a value left by an earlier process step must not leak
    // into this test.
    AudioPlayer::GetInstance()->SetSamplesPerPixel(AudioPlayer::kDefaultSamplesPerPixel);
}

void TimelineTest::TearDown() {
    Qv7Deleter().Delete();
    AudioPlayer* player = AudioPlayer::GetInstance();
    player->Close();
    player->SetSamplesPerPixel(AudioPlayer::kDefaultSamplesPerPixel);
    AudioDocument::GetInstance()->InvalidateWaveform();
    AudioDocument::GetInstance()->SetWaveformDirty(false);
}

void TimelineTest::LoadSong(int rate, int channels, int frames, const SampleFunction& sample) {
    const std::string path = folder.Path("song.wav");
    // ASSERT only returns from this helper, so a failed write also skips the load.
    ASSERT_TRUE(WriteWav(path, rate, channels, frames, sample));
    ASSERT_TRUE(AudioPlayer::GetInstance()->Load(wxString::FromUTF8(path)));
}

void TimelineDrawingTest::SetUpTestSuite() {
    // SetUpTestSuite runs once per suite that uses the fixture; the static flag keeps the toolkit
    // from being started again by later suites.
    static bool started = false;
    if (started) return;
    // Without an application object wx starts as a console program and GTK stays down.
    guitest::StartToolkit(new wxApp(), "editor-timeline-tests");
    started = true;
}

} // namespace timeline_testing
