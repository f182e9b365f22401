#pragma once
// What the editor program's window tests share: a song and its chord document written in code,
// the editor started in the test's process as the program starts it, and the tree read back.

#include "editor/tests/SongMaker.h"
#include "platform/win/MessageBox.h"
#include "platform/wxhooks/testkit/GuiTestKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class VelorinEditorFrame;
class VideoTypeWizardPage;
class wxDialog;
class wxDocument;
class wxWizard;

namespace editortest {

struct Chord {
    unsigned ms;
    const char* name;
};
struct Verse {
    int ms;
    const char* text;
};

// Writes a chord document (with the version text given) through the persistence library,
// as the plug-in writes them; the tree is left empty.
void WriteDocument(const std::string& path, const std::vector<Chord>& chords, const std::vector<Verse>& verses,
                   const char* version = "2.0");
// The tree as text, one line per chord and verse in tree order ("chord 1000 Am", "verse 500 la").
std::string TreeText();
// The version text of a document file as written.
std::string FileVersion(const std::string& path);

// Types into the text cell of a row of the lyrics grid and leaves the cell open, as a user does
// before reaching for a menu, a tool or the close box.
void TypeLyric(VelorinEditorFrame& frame, int row, const std::string& text);

// The video wizard's last page, which holds the video's type and file name (its pages are its
// children); null, failing the test, when the dialog has none.
VideoTypeWizardPage* VideoTypePageOf(wxDialog& wizard);

// Answers the video wizard: keyboard or fretboard as it stands, MP4 for a name ending in
// ".mp4" else WMV, this file name (its bytes kept, as the wizard's file dialog keeps them).
guitest::ModalAnswers::Answer FinishWizardWith(const std::string& videoPath);

class EditorWindowTest : public ::testing::Test {
protected:
    void TearDown() override;
    // Runs the editor's start-up with these arguments (without the program name).
    VelorinEditorFrame* Start(const std::vector<std::string>& arguments);
    // A 4-second song "name.wav" and its document "name.qv7" in the test's folder.
    std::string MakeSongAndDocument(const std::string& name, const std::vector<Chord>& chords,
                                    const std::vector<Verse>& verses, const char* songExtension = "wav");
    wxDocument* CurrentDocument() const;
    std::string Text(const char* section, const char* key) const;

    editor_testing::TempFolder m_folder;
    win::MessageBoxRecorder m_boxes;
};

} // namespace editortest
