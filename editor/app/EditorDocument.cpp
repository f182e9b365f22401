/*
 * Opens, saves and starts the editor's document on process-wide singletons: the importer fills the
 * chord document tree, the AudioPlayer holds the song and AudioDocument the picture and its zoom.
 * Opening empties the tree, imports, checks the version, loads the song the document manager chose
 * and fits the zoom, and any failure along the way empties the tree again. Starting a new document
 * loads the chosen song first and empties the tree only after that. Every file question goes
 * through one replaceable chooser, by default the toolkit's dialog. ClearDocument must run before
 * the tree is deleted anywhere, because the frame and the command history point into it.
 */
#include "editor/app/EditorDocument.h"

#include "document/DocumentQv7Element.h"
#include "document/Qv7Deleter.h"
#include "editor/app/DocumentFiles.h"
#include "editor/app/EditorDocManager.h"
#include "editor/app/EditorFrame.h"
#include "editor/app/EditorText.h"
#include "editor/app/VelorinEditorApp.h"
#include "editor/core/AudioDocument.h"
#include "editor/core/AudioPlayer.h"
#include "editor/core/FileNames.h"
#include "platform/persistence/Qv7Exporter.h"
#include "platform/persistence/Qv7Importer.h"
#include "platform/sonora/AudioFile.h"
#include "platform/util/Util.h"
#include "platform/win/MessageBox.h"

#include <wx/cmdproc.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/utils.h>

#include <optional>

wxIMPLEMENT_DYNAMIC_CLASS(VelorinEditorDocument, wxDocument);

const char* const VelorinEditorDocument::kVersion = "2.0";

namespace {

std::string Utf8(const wxString& text) { return std::string(text.utf8_str()); }

// The order here is the order SongBeside passes on, so an mp3 is preferred over a wma and a wma
// over a wav.
std::vector<std::string> SongExtensions()
{
    return {Utf8(editor::GetText("Files", "Mp3Extension")), Utf8(editor::GetText("Files", "WmaExtension")),
            Utf8(editor::GetText("Files", "WavExtension"))};
}

VelorinEditorFrame* Frame() { return VelorinEditorApp::GetInstance()->GetFrame(); }

// The song beside a document (mp3, wma, wav in that order, any case of the extension); empty
// when there is none.
wxString SongBeside(const wxString& documentPath)
{
    const std::string song = editor::FindSongBeside(editor::FileNameBytes(documentPath), SongExtensions());
    // FindSongBeside works on file-name bytes; an empty answer stays an empty wxString instead of
    // being converted.
    return song.empty() ? wxString() : editor::FileNameText(song);
}

wxString ChooseWithFileDialog(const VelorinEditorDocument::FileQuestion& question)
{
    // No overwrite prompt: the dialog would ask about the name typed, not the one written.
    const long style = question.save ? wxFD_SAVE : wxFD_OPEN | wxFD_FILE_MUST_EXIST;
    wxFileDialog dialog(Frame(), question.message, question.folder, question.name, question.wildcard, style,
                        wxDefaultPosition, wxDefaultSize, "filedlg");
    // Anything but OK, Cancel included, gives an empty path, which every caller takes as
    // cancelled.
    return dialog.ShowModal() == wxID_OK ? dialog.GetPath() : wxString();
}

VelorinEditorDocument::FileChooser& Chooser()
{
    // A function-local static: it starts as the toolkit dialog on first use and keeps whatever
    // chooser SetFileChooser puts in for the rest of the process.
    static VelorinEditorDocument::FileChooser chooser = &ChooseWithFileDialog;
    return chooser;
}

// The busy cursor for the time of an operation, also when it returns early.
class BusyCursor {
public:
    BusyCursor() { wxBeginBusyCursor(); }
    ~BusyCursor() { wxEndBusyCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace

// The framework's name, modified and saved flags are set only after every check has passed, so a
// refused file leaves no half-opened document; SetFilename with notify true makes the views
// retitle the frame.
bool VelorinEditorDocument::OnOpenDocument(const wxString& path)
{
    BusyCursor busy;
    // ImportDocument empties the old tree before reading and has already shown its own message
    // when it returns false.
    if (!ImportDocument(path)) return false;
    if (DocumentQv7Element::GetInstance()->GetVersion() != kVersion) {
        editor::ShowMessage(editor::GetText("VelorinDocument", "errorQv7Version"), win::MB_OK | win::MB_ICONERROR);
        ClearDocument();
        return false;
    }
    if (!LoadChosenSong()) {
        // The load has said why; the spacing of a song that is not there is no news.
        ClearDocument();
        UpdateAllViews();
        return false;
    }
    // On failure CheckSpacing has already shown its message and closed the song.
    if (!CheckSpacing()) {
        ClearDocument();
        return false;
    }
    SetFilename(path, true);
    Modify(false);
    SetDocumentSaved(true);
    UpdateAllViews();
    return true;
}

bool VelorinEditorDocument::ImportDocument(const wxString& path)
{
    ClearDocument();
    // Emptied first, so the import always starts from an empty tree.
    if (Qv7Importer(path).Import()) return true;
    editor::ShowMessage(editor::GetText("VelorinDocument", "errorImport"), win::MB_OK | win::MB_ICONERROR);
    return false;
}

void VelorinEditorDocument::ClearDocument()
{
    // Commands done so far and the frame's windows point at elements of the old tree.
    if (VelorinEditorFrame* frame = Frame()) frame->ForgetDocumentTree();
    if (GetCommandProcessor()) GetCommandProcessor()->ClearCommands();
    // Only after the frame and the command history have let go may the elements be deleted; the
    // command processor may be absent, hence the check above.
    Qv7Deleter().Delete();
}

bool VelorinEditorDocument::LoadChosenSong()
{
    // The manager is cast rather than assumed: under any other document manager, or none, no song
    // is chosen and the open fails.
    const auto* manager = dynamic_cast<const EditorDocManager*>(GetDocumentManager());
    const wxString chosen = manager ? manager->GetChosenSong() : wxString();
    if (chosen.empty()) {
        // With no song chosen the player is emptied and no message is shown here.
        AudioPlayer::GetInstance()->Close();
        return false;
    }
    return LoadAudio(chosen);
}

bool VelorinEditorDocument::WillOpen(const wxString& documentPath)
{
    // Only the version is read, into an optional that stays empty when the file cannot be read;
    // the open document's tree is not touched.
    std::optional<wxString> version;
    {
        // The busy cursor ends with this block, before any message box appears.
        BusyCursor reading;
        version = Qv7Importer(documentPath).ReadVersion();
    }
    // Example: a readable file of version 2.0 passes; one of another version shows
    // errorQv7Version; an unreadable one, with no version at all, shows errorImport.
    if (version == std::optional<wxString>(kVersion)) return true;
    editor::ShowMessage(editor::GetText("VelorinDocument", version ? "errorQv7Version" : "errorImport"),
                        win::MB_OK | win::MB_ICONERROR);
    return false;
}

wxString VelorinEditorDocument::SongBesideOrAskedFor(const wxString& documentPath)
{
    const wxString beside = SongBeside(documentPath);
    // The song question is asked only when no song lies beside the document.
    return beside.empty() ? AskForSong(documentPath) : beside;
}

wxString VelorinEditorDocument::AskForSong(const wxString& documentPath)
{
    // An OK-only notice comes before the file question, which is asked whatever the user does with
    // it.
    win::ShowMessageBox(Utf8(editor::GetText("Files", "AskAudioDialogTxt")),
                        Utf8(editor::GetText("Files", "AskAudioDialogTitle")), win::MB_OK);
    FileQuestion question;
    question.message = editor::GetText("Files", "ChooseFile");
    // A document's song is most likely in its folder. No name is proposed.
    if (!documentPath.empty()) question.folder = wxFileName(documentPath).GetPath();
    question.wildcard = wxString::FromUTF8(editor::WildcardOf(SongExtensions()));
    return AskForFile(question);
}

void VelorinEditorDocument::SetFileChooser(FileChooser chooser)
{
    Chooser() = chooser ? std::move(chooser) : FileChooser(&ChooseWithFileDialog);
}

wxString VelorinEditorDocument::AskForFile(const FileQuestion& question) { return Chooser()(question); }

bool VelorinEditorDocument::LoadAudio(const wxString& songPath)
{
    // The old waveform and song are dropped before loading, so a failed load leaves the player
    // empty rather than holding the previous song.
    AudioDocument::GetInstance()->InvalidateWaveform();
    AudioPlayer* player = AudioPlayer::GetInstance();
    player->Close();
    // A false Load only refreshes the views; no message is shown here.
    if (!player->Load(songPath)) {
        UpdateAllViews();
        return false;
    }
    // Load can succeed without leaving a song open, and that case gets its own message.
    if (player->IsLoaded()) return true;
    editor::ShowMessage(editor::GetText("VelorinDocument", "errorAudioClosed"), win::MB_OK | win::MB_ICONERROR);
    return false;
}

bool VelorinEditorDocument::CheckSpacing()
{
    AudioDocument* picture = AudioDocument::GetInstance();
    // A false ZoomToFit means no zoom keeps the labels apart. On success the flags make the next
    // VelorinEditorView::OnDraw rebuild the waveform and reset the scroll, and the player's cursor
    // is placed again in pixels for the new zoom.
    if (picture->ZoomToFit()) {
        picture->SetZoomChanged(true);
        picture->SetWaveformDirty(true);
        AudioPlayer::GetInstance()->UpdatePositionPx();
        return true;
    }
    editor::ShowMessage(editor::GetText("VelorinDocument", "errorElementsSoClose"), win::MB_OK | win::MB_ICONERROR);
    AudioPlayer::GetInstance()->Close();
    if (VelorinEditorFrame* frame = Frame()) frame->Refresh();
    return false;
}

bool VelorinEditorDocument::SaveAs()
{
    const wxDocTemplate* documents = GetDocumentTemplate();
    if (!documents) return false;
    FileQuestion question;
    question.message = _("Save As");
    // The question starts at the current file's folder and name; for a new document that is the
    // name SetDefaultName made.
    question.folder = wxPathOnly(GetFilename());
    question.name = wxFileNameFromPath(GetFilename());
    question.wildcard = DocumentsWildcard(*documents);
    question.save = true;
    const wxString chosen = AskForFile(question);
    if (chosen.empty()) return false;
    // A name not ending in the documents' extension gets it (the file dialog adds none): that
    // is the file written, and the one asked about.
    const wxString path = editor::FileNameText(editor::WithDefaultExtension(
        editor::FileNameBytes(chosen), Utf8(editor::GetText("Files", "Qv7Extension"))));
    // The existence check uses the name after the extension was added, so the question is about
    // the file that will actually be written; any answer but Yes cancels the save.
    if (Util::FileExists(editor::FileNameBytes(path)) &&
        editor::ShowMessage(editor::GetText("MenuFile", "FileExists"), win::MB_YESNO | win::MB_ICONQUESTION) !=
            win::IDYES) {
        return false;
    }
    // OnSaveDocument runs DoSaveDocument; the title and file name change only after it has
    // succeeded.
    if (!OnSaveDocument(path)) return false;
    SetTitle(wxFileNameFromPath(path));
    SetFilename(path, true);
    return true;
}

bool VelorinEditorDocument::OnSaveModified()
{
    if (!AskToSave()) return false;
    // After Yes the save has already cleared the flag; after No this clears it, so the close that
    // follows does not treat the document as changed.
    Modify(false);
    return true;
}

bool VelorinEditorDocument::AskToSave()
{
    if (!IsModified()) return true;
    const wxString question = wxString::Format(_("Do you want to save changes to %s?"), GetUserReadableName());
    // Yes gives the result of Save, so a failed save keeps the document; Cancel and any other
    // answer keep it too.
    switch (editor::ShowMessage(question, win::MB_YESNOCANCEL | win::MB_ICONQUESTION)) {
    case win::IDYES:
        return Save();
    case win::IDNO:
        return true;
    default:
        return false;
    }
}

bool VelorinEditorDocument::DeleteContents()
{
    ClearDocument();
    AudioPlayer::GetInstance()->Close();
    return true;
}

bool VelorinEditorDocument::DoSaveDocument(const wxString& path)
{
    BusyCursor busy;
    if (Qv7Exporter(path).Export()) return true;
    editor::ShowMessage(editor::GetText("VelorinDocument", "errorSave"), win::MB_OK | win::MB_ICONERROR);
    return false;
}

bool VelorinEditorDocument::OnNewDocument()
{
    BusyCursor busy;
    // The song is loaded before the tree is emptied, so a cancelled or failing song leaves the old
    // document's elements where they were.
    if (!LoadChosenSong()) {
        UpdateAllViews();
        return false;
    }
    ClearDocument();
    // A new document is written in the current format, so that it opens again.
    DocumentQv7Element::GetInstance()->SetVersion(kVersion);
    // The base class sets its own title and file name, which SetDefaultName below overwrites.
    wxDocument::OnNewDocument();
    SetDefaultName();
    CheckSpacing();
    UpdateAllViews();
    return true;
}

void VelorinEditorDocument::SetDefaultName()
{
    const wxString fallback = editor::GetText("Files", "DefaultFileName");
    const sonora::AudioFile* song = AudioPlayer::GetInstance()->GetAudioFile();
    // With no song the path is empty, and DefaultDocumentName has only the fallback text to go on.
    const std::string songPath = song ? song->GetFilename() : std::string();
    SetTitle(fallback);
    SetFilename(editor::FileNameText(editor::DefaultDocumentName(songPath, Utf8(fallback))), true);
}
