#pragma once
// A chord document, a zoom of one pixel per millisecond, a document with a modified flag and
// fake editing dialogs, all made in code for the editing commands' tests.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/docview.h>

#include "editor/core/EditingHost.h"
#include "editor/tests/SongMaker.h"
#include "platform/win/MessageBox.h"

class ChordQv7Element;
class Qv7Element;
class VerseQv7Element;
class VelorinEditorCommand;

namespace commands_testing {

// Appends to the document root a chord with a timestamp, an id and a name.
ChordQv7Element* AddChord(unsigned int milliseconds, const char* name);
// Appends a verse to the document's lyrics.
VerseQv7Element* AddVerse(int milliseconds, const char* text);
// A chord that is not in the document, as the chord dialog makes it.
ChordQv7Element* MakeChord(unsigned int milliseconds, const char* name);
// The root's children, in order.
std::vector<Qv7Element*> RootChildren();
// The lyrics block's children, in order (creates the block when there is none).
std::vector<Qv7Element*> LyricsChildren();

// Stands in for the editor's windows: a document without views and scripted dialogs that
// record what they were asked.
class FakeEditingHost : public EditingHost {
public:
    struct Request {
        wxString current;
        std::int64_t positionPx;
    };
    // Each answer returns the dialog's end code and may hand over a new element.
    using ChordAnswer = std::function<int(ChordQv7Element*& chord)>;
    using VerseAnswer = std::function<int(VerseQv7Element*& verse)>;

    wxDocument* GetDocument() override { return &document; }
    int ShowChordDialog(const wxString& name, std::int64_t positionPx, ChordQv7Element*& chord) override;
    int ShowVerseDialog(const wxString& text, std::int64_t positionPx, VerseQv7Element*& verse) override;

    wxDocument document;
    ChordAnswer chordAnswer;
    VerseAnswer verseAnswer;
    std::vector<Request> chordRequests;
    std::vector<Request> verseRequests;
};

// Dialog answers that confirm a new element, as the dialogs make it: a chord named `name`, a
// verse of `text`, at that time (the pixel of the double-click at one pixel per ms).
FakeEditingHost::ChordAnswer ConfirmChord(unsigned int milliseconds, const char* name);
FakeEditingHost::VerseAnswer ConfirmVerse(int milliseconds, const char* text);

// Each test starts with an empty document, a fake host, a recorder of message boxes, the test
// language loaded and a song at one pixel per millisecond; it leaves an empty document, no song
// and the default zoom.
class CommandTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Submits a command of that kind with a point and an element to the document's command
    // processor; returns it (owned by the processor).
    VelorinEditorCommand* Submit(int kind, int x, int y, Qv7Element* element = nullptr);

    editor_testing::TempFolder folder;
    FakeEditingHost host;
    std::unique_ptr<win::MessageBoxRecorder> messages;

private:
    EditingHost* m_previousHost = nullptr;
};

// The same, with the wx GUI started (chord labels are measured in a device context, which
// needs a display).
class ChordCommandTest : public CommandTest {
protected:
    static void SetUpTestSuite();
};

} // namespace commands_testing
