#pragma once
// The editor's document: a chord document file and its song. The elements live in the
// process-wide chord document tree, the song in the AudioPlayer, the picture and its zoom in
// AudioDocument; this class opens, saves and starts documents on them.
//
// Saving is atomic: the exporter writes a temporary file renamed over the target, and the
// framework's bookkeeping (file name, not modified, saved) follows only a save that succeeded.
// A failed save says so and leaves the old file and the modified flag as they were. Save As
// adds the documents' extension to a name that does not end in it, and asks before it replaces
// the file of the name actually written.

#include <wx/docview.h>

#include <functional>

class VelorinEditorDocument : public wxDocument {
public:
    VelorinEditorDocument() = default;

    // With the song EditorDocManager chose for them (File > Open, the command line, File >
    // New); without one, the song beside the document, or one asked for.
    bool OnOpenDocument(const wxString& path) override;
    bool OnNewDocument() override;
    bool SaveAs() override;
    // The save question of a modified document, in the editor's own box.
    bool OnSaveModified() override;
    // The save question alone: true when the document may go (unchanged, saved, or answered
    // No), false on Cancel or a failed save. Answered No, it stays modified until it goes.
    bool AskToSave();
    // A closed document leaves nothing behind: no element in the tree, no song in the player.
    bool DeleteContents() override;

    // Empties the tree, and every pointer into it (commands, grid rows).
    void ClearDocument();
    bool ImportDocument(const wxString& path);
    // Whether the document at documentPath will open, read aside so that the open document
    // may stay: false, after saying why, for a file that cannot be read or is of another version.
    static bool WillOpen(const wxString& documentPath);
    // The song the document at documentPath is to open with, found or asked for before the
    // open document goes: the one beside it (mp3, wma, wav in that order, any case of the
    // extension), else one chosen; empty when the question was cancelled.
    static wxString SongBesideOrAskedFor(const wxString& documentPath);
    // Tells that a song is needed and asks for one, from the folder of the document it is for
    // (empty for a new one): its path, empty when cancelled.
    static wxString AskForSong(const wxString& documentPath = wxString());
    bool LoadAudio(const wxString& songPath);
    // Sets the zoom at which no labels overlap; false, after a message and with the song
    // closed, when there is none.
    bool CheckSpacing();
    void SetDefaultName();

    // A file to ask for: a song to open, or the name to save a document under.
    struct FileQuestion {
        wxString message;
        wxString folder;
        wxString name;
        wxString wildcard;
        bool save = false;
    };
    // Asks for a file: the path chosen, empty when cancelled. By default the toolkit's file
    // dialog over the main frame (its answer cannot be scripted: the native dialog reads its
    // path from the desktop's chooser), replaced by tests (null restores it).
    using FileChooser = std::function<wxString(const FileQuestion& question)>;
    static void SetFileChooser(FileChooser chooser);
    // Asks through the chooser in place (the song, Save As, the document manager's Open).
    static wxString AskForFile(const FileQuestion& question);

    // The version text a new document gets, and the only one a document may have to be opened.
    static const char* const kVersion;

protected:
    bool DoSaveDocument(const wxString& path) override;

private:
    // Loads the song EditorDocManager chose for the document (File > New, Open, the command
    // line: every way a document is made). False when no song was loaded.
    bool LoadChosenSong();

    wxDECLARE_DYNAMIC_CLASS(VelorinEditorDocument);
};
