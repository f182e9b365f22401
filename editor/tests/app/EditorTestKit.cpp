/*
 * Gives the window tests what they share. It writes chord documents through the one shared
 * document tree and the exporter, and reads that tree back as text. It types into the lyrics grid
 * and answers the video wizard. It also starts the editor and cleans up after each test.
 * WriteDocument clears the shared tree before and after writing, so later TreeText calls show only
 * what the editor itself loaded. Start runs start-up against the program folder and flushes events
 * before returning the frame. TearDown stops the player, drops unsaved changes, closes documents
 * and destroys the frame, and only then closes the player.
 */
#include "editor/tests/app/EditorTestKit.h"

#include "document/Qv7.h"
#include "editor/app/EditorFrame.h"
#include "editor/app/Startup.h"
#include "editor/app/VelorinEditorApp.h"
#include "editor/core/AudioPlayer.h"
#include "editor/core/FileNames.h"
#include "editor/ui/LyricsGrid.h"
#include "editor/ui/VideoExportChoices.h"
#include "editor/ui/VideoWizardPages.h"
#include "language/Lexicant.h"
#include "platform/persistence/Qv7Exporter.h"

#include <wx/docview.h>
#include <wx/radiobox.h>
#include <wx/textctrl.h>
#include <wx/wizard.h>

#include <fstream>
#include <sstream>

namespace editortest {

void WriteDocument(const std::string& path, const std::vector<Chord>& chords, const std::vector<Verse>& verses,
                   const char* version)
{
    // Clears the shared tree, so nothing the editor or an earlier call left in it ends up in the
    // file.
    Qv7Deleter().Delete();
    DocumentQv7Element* root = DocumentQv7Element::GetInstance();
    root->SetVersion(version);
    for (const Chord& c : chords) {
        auto* chord = new ChordQv7Element();
        auto* timestamp = new TimestampQv7Element();
        timestamp->SetTimestamp(c.ms);
        auto* id = new IdQv7Element();
        // Every chord gets id 1; the tests only look at timestamps and names.
        id->SetId(1);
        auto* name = new NameQv7Element();
        name->SetName(wxString::FromUTF8(c.name));
        chord->Add(timestamp);
        chord->Add(id);
        chord->Add(name);
        root->Add(chord);
    }
    for (const Verse& v : verses) {
        auto* verse = new VerseQv7Element();
        verse->SetTimestamp(v.ms);
        verse->SetText(wxString::FromUTF8(v.text));
        root->GetLyrics()->Add(verse);
    }
    ASSERT_TRUE(Qv7Exporter(wxString::FromUTF8(path)).Export()) << path;
    // Emptied again after the export, so the tree only ever shows what the editor loads.
    Qv7Deleter().Delete();
}

namespace {

// Depth first, each element before its children, so the lines follow tree order. Other elements
// print nothing, but their children are still visited when they are composite.
void Describe(Qv7Element* element, std::ostringstream& out)
{
    if (auto* chord = dynamic_cast<ChordQv7Element*>(element)) {
        out << "chord " << chord->GetChordTimestamp()->GetTimestamp() << " "
            << chord->GetChordName()->GetName().utf8_str() << "\n";
    } else if (auto* verse = dynamic_cast<VerseQv7Element*>(element)) {
        out << "verse " << verse->GetTimestamp() << " " << verse->GetText().utf8_str() << "\n";
    }
    if (auto* composite = dynamic_cast<CompositeQv7Element*>(element)) {
        for (int i = 0; i < composite->GetChildrenCount(); ++i) Describe(composite->GetChild(i), out);
    }
}

} // namespace

std::string TreeText()
{
    std::ostringstream out;
    Describe(DocumentQv7Element::GetInstance(), out);
    return out.str();
}

std::string FileVersion(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream bytes;
    bytes << in.rdbuf();
    const std::string text = bytes.str();
    const size_t at = text.find("<version>");
    if (at == std::string::npos) return "<none>";
    // 9 is the length of "<version>".
    const size_t start = at + 9;
    return text.substr(start, text.find('<', start) - start);
}

void TypeLyric(VelorinEditorFrame& frame, int row, const std::string& text)
{
    LyricsGrid* grid = frame.GetLyricsGrid();
    // Column 1 holds the verse text.
    grid->SetGridCursor(row, 1);
    grid->EnableCellEditControl();
    wxGridCellEditor* cell = grid->GetCellEditor(row, 1);
    auto* editor = dynamic_cast<wxTextCtrl*>(cell->GetControl());
    // GetCellEditor hands back a counted reference; DecRef returns it while the grid keeps its
    // own, so the control stays alive.
    cell->DecRef();
    ASSERT_NE(editor, nullptr);
    // Only the open control changes; the cell is not committed, so whatever command comes next has
    // to take the edit in itself.
    editor->SetValue(wxString::FromUTF8(text));
    ASSERT_TRUE(grid->IsCellEditControlShown());
}

VideoTypeWizardPage* VideoTypePageOf(wxDialog& wizard)
{
    for (wxWindow* child : wizard.GetChildren()) {
        if (auto* page = dynamic_cast<VideoTypeWizardPage*>(child)) return page;
    }
    ADD_FAILURE() << "no video type page in dialog \"" << wizard.GetTitle().utf8_str() << "\"";
    return nullptr;
}

// The path is captured by value because the answer runs later, once the wizard is modal.
guitest::ModalAnswers::Answer FinishWizardWith(const std::string& videoPath)
{
    return [videoPath](wxDialog& dialog) {
        VideoTypeWizardPage* page = VideoTypePageOf(dialog);
        if (!page) return static_cast<int>(wxID_CANCEL);
        // Only an exact lower-case ".mp4" ending selects MP4: "a.mp4" gives MP4, while "a.MP4",
        // "x.wmv" and a bare ".mp4" give WMV.
        const bool mp4 = videoPath.size() > 4 && videoPath.compare(videoPath.size() - 4, 4, ".mp4") == 0;
        page->GetRadioBox()->SetSelection(mp4 ? VIDEO_TYPE_MP4 : VIDEO_TYPE_WMV);
        // As the file dialog of its "..." button fills it in.
        page->GetFileNameCtrl()->SetValue(editor::FileNameText(videoPath));
        return static_cast<int>(wxID_OK);
    };
}

VelorinEditorFrame* EditorWindowTest::Start(const std::vector<std::string>& arguments)
{
    // Uses the program's folder so the language file and pictures are found. EXPECT rather than
    // ASSERT still returns the frame after a failed start, and the flush lets boxes raised once
    // the frame is up be recorded.
    EXPECT_TRUE(editor::RunStartup(arguments, VELORIN_BIN_DIR));
    guitest::Flush();
    return VelorinEditorApp::GetInstance()->GetFrame();
}

void EditorWindowTest::TearDown()
{
    AudioPlayer::GetInstance()->Stop();
    if (VelorinEditorFrame* frame = VelorinEditorApp::GetInstance()->GetFrame()) {
        if (wxDocManager* manager = VelorinEditorApp::GetInstance()->GetDocManager()) {
            // Nothing asks to save: the test's changes are dropped.
            for (wxDocument* document : manager->GetDocumentsVector()) document->Modify(false);
            manager->CloseDocuments(true);
        }
        frame->Destroy();
        guitest::Flush();
    }
    // Closed only after the frame is gone.
    AudioPlayer::GetInstance()->Close();
}

std::string EditorWindowTest::MakeSongAndDocument(const std::string& name, const std::vector<Chord>& chords,
                                                  const std::vector<Verse>& verses, const char* songExtension)
{
    // The extension is used as given: "song" with "WAV" writes song.WAV beside song.qv7.
    const std::string song = m_folder.Path(name + "." + songExtension);
    EXPECT_TRUE(editor_testing::WriteWav(song, 22050, 2, 4.0));
    const std::string document = m_folder.Path(name + ".qv7");
    WriteDocument(document, chords, verses);
    return document;
}

wxDocument* EditorWindowTest::CurrentDocument() const
{
    wxDocManager* manager = VelorinEditorApp::GetInstance()->GetDocManager();
    return manager ? manager->GetCurrentDocument() : nullptr;
}

std::string EditorWindowTest::Text(const char* section, const char* key) const
{
    // Looks texts up in whatever language table start-up loaded.
    return Lexicant::GetInstance()->GetText(section, key);
}

} // namespace editortest
