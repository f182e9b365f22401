/*
 * Builds the shared setup for the editing-command tests: helpers that put chords and verses into
 * the singleton document and list its children, and a fake editing host whose dialogs record each
 * request and answer through a scripted callback. The base test also loads a small language file
 * and a 20-second WAV at one pixel per millisecond. SetUp installs the fake host and gives its
 * document a command processor. TearDown puts the earlier host back, empties the document and
 * closes the song, so each test starts from the same state. ConfirmChord and ConfirmVerse build
 * callbacks that act as a confirmed dialog, and ChordCommandTest also starts the wx toolkit once
 * per process.
 */
#include "editor/tests/commands/CommandTestKit.h"

#include <wx/app.h>

#include "document/Qv7.h"
#include "editor/core/AudioDocument.h"
#include "editor/core/AudioPlayer.h"
#include "editor/core/VelorinEditorCommand.h"
#include "language/Lexicant.h"
#include "platform/wxhooks/testkit/GuiTestKit.h"

namespace commands_testing {

namespace {

// 8000 samples per second at 8 samples per pixel: exactly one pixel per millisecond.
constexpr int kRate = 8000;
constexpr int kSamplesPerPixel = 8;

} // namespace

// Builds a chord that no parent holds, with its name, timestamp and id leaves added in that order.
ChordQv7Element* MakeChord(unsigned int milliseconds, const char* name) {
    auto* chord = new ChordQv7Element();
    auto* nameLeaf = new NameQv7Element();
    nameLeaf->SetName(wxString::FromUTF8(name));
    auto* timestamp = new TimestampQv7Element();
    timestamp->SetTimestamp(milliseconds);
    auto* id = new IdQv7Element();
    // Every chord made here gets id 1, so tests cannot tell chords apart by id.
    id->SetId(1);
    chord->Add(nameLeaf);
    chord->Add(timestamp);
    chord->Add(id);
    return chord;
}

ChordQv7Element* AddChord(unsigned int milliseconds, const char* name) {
    ChordQv7Element* chord = MakeChord(milliseconds, name);
    // Appended after the root's current children, so a lyrics block made by an earlier AddVerse
    // stays ahead of it.
    DocumentQv7Element::GetInstance()->Add(chord);
    return chord;
}

VerseQv7Element* AddVerse(int milliseconds, const char* text) {
    auto* verse = new VerseQv7Element();
    verse->SetTimestamp(milliseconds);
    verse->SetText(wxString::FromUTF8(text));
    DocumentQv7Element::GetInstance()->GetLyrics()->Add(verse);
    return verse;
}

namespace {

std::vector<Qv7Element*> ChildrenOf(const Qv7Element& parent) {
    std::vector<Qv7Element*> children;
    // Walks the indices until GetChild yields null, so no child count is needed; an element with
    // no children gives an empty vector.
    for (int i = 0; Qv7Element* child = parent.GetChild(i); ++i) children.push_back(child);
    return children;
}

} // namespace

std::vector<Qv7Element*> RootChildren() {
    return ChildrenOf(*DocumentQv7Element::GetInstance());
}

std::vector<Qv7Element*> LyricsChildren() {
    return ChildrenOf(*DocumentQv7Element::GetInstance()->GetLyrics());
}

int FakeEditingHost::ShowChordDialog(const wxString& name, std::int64_t positionPx, ChordQv7Element*& chord) {
    // The request is recorded before the answer runs, so a test can check what the dialog was
    // shown even when it is cancelled.
    chordRequests.push_back({name, positionPx});
    // Reset first, so an answer that hands over nothing leaves no element; with no scripted answer
    // the dialog reports wxID_CANCEL.
    chord = nullptr;
    return chordAnswer ? chordAnswer(chord) : wxID_CANCEL;
}

int FakeEditingHost::ShowVerseDialog(const wxString& text, std::int64_t positionPx, VerseQv7Element*& verse) {
    verseRequests.push_back({text, positionPx});
    verse = nullptr;
    return verseAnswer ? verseAnswer(verse) : wxID_CANCEL;
}

void CommandTest::SetUp() {
    const std::string languagePath = folder.Path("Language.idm");
    // Holds only the sections and keys these tests read; the caption and collision text that
    // CommandsTest checks come from here.
    ASSERT_TRUE(editor_testing::WriteBytes(languagePath, "[VelorinEditor]\nTitle=Velorin Editor\n"
                                                         "[EditInformation]\ncollisionInsert=collision insert\n"
                                                         "[MenuEdit]\nEdit=Edit\nRemove=Remove\n"
                                                         "[GridLyrics]\nTime=Time\nLyrics=Lyrics\n"));
    ASSERT_TRUE(Lexicant::GetInstance()->LoadLanguageFile(languagePath));
    const std::string songPath = folder.Path("song.wav");
    ASSERT_TRUE(editor_testing::WriteWav(songPath, kRate, 1, 20.0));
    ASSERT_TRUE(AudioPlayer::GetInstance()->Load(wxString::FromUTF8(songPath)));
    AudioPlayer::GetInstance()->SetSamplesPerPixel(kSamplesPerPixel);
    // 8000 samples per second is 8 samples per millisecond, and 8 samples per pixel turns that
    // into 1 pixel per millisecond, so click x and time are the same number in every test.
    ASSERT_FLOAT_EQ(AudioPlayer::GetInstance()->PixelsPerMs(), 1.0f);

    // Commands sent through Submit land in this processor; a wxDocument deletes its command
    // processor when it is destroyed.
    host.document.SetCommandProcessor(new wxCommandProcessor());
    // Install hands back the host it replaces, which TearDown puts back.
    m_previousHost = EditingHost::Install(&host);
    messages = std::make_unique<win::MessageBoxRecorder>();
}

void CommandTest::TearDown() {
    // Undoes SetUp: the recorder goes first, the earlier host comes back, Qv7Deleter frees
    // whatever is still in the document, and the song and default zoom are restored for the next
    // test.
    messages.reset();
    EditingHost::Install(m_previousHost);
    Qv7Deleter().Delete();
    AudioPlayer* player = AudioPlayer::GetInstance();
    player->Close();
    player->SetSamplesPerPixel(AudioPlayer::kDefaultSamplesPerPixel);
}

VelorinEditorCommand* CommandTest::Submit(int kind, int x, int y, Qv7Element* element) {
    auto* command = new VelorinEditorCommand(kind);
    command->SetPoint(x, y);
    // The element is set only when one is given, so a command submitted without one keeps its own
    // default.
    if (element != nullptr) command->SetElement(element);
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(host.document.GetCommandProcessor()->Submit(command));
    return command;
}

FakeEditingHost::ChordAnswer ConfirmChord(unsigned int milliseconds, const char* name) {
    // The lambda captures the char pointer itself, so the text must outlive the answer; the tests
    // pass string literals.
    return [milliseconds, name](ChordQv7Element*& chord) {
        chord = MakeChord(milliseconds, name);
        // wxID_OK is an enumerator, and the cast matches the int that the answer's std::function
        // returns.
        return static_cast<int>(wxID_OK);
    };
}

FakeEditingHost::VerseAnswer ConfirmVerse(int milliseconds, const char* text) {
    return [milliseconds, text](VerseQv7Element*& verse) {
        verse = new VerseQv7Element();
        verse->SetTimestamp(milliseconds);
        verse->SetText(wxString::FromUTF8(text));
        return static_cast<int>(wxID_OK);
    };
}

void ChordCommandTest::SetUpTestSuite() {
    // gtest calls SetUpTestSuite once per suite, and each fixture derived from ChordCommandTest
    // forms its own suite, so this flag keeps the toolkit to a single start per process.
    static bool started = false;
    if (started) return;
    // Without an application object wx starts as a console program and GTK stays down.
    guitest::StartToolkit(new wxApp(), "editor-commands-tests");
    started = true;
}

} // namespace commands_testing
