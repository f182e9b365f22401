// The editor's start-up and file-name logic without windows: the command line, the song that
// belongs to a document, the names documents are saved under, and the "Install Path" value.

#include "editor/app/CommandLine.h"
#include "editor/app/DocumentFiles.h"
#include "editor/app/InstallPath.h"
#include "language/Lexicant.h"
#include "platform/win/MessageBox.h"
#include "platform/win/Registry.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace fs = std::filesystem;

namespace {

// Gives each test its own empty folder: the process id in the name keeps two test processes apart,
// and the removal first clears what an earlier run under the same id left there.
fs::path FreshFolder(const std::string& name)
{
    const fs::path folder = fs::temp_directory_path() / ("editor-start-" + name + "-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// The stream is a temporary, so it closes at the end of the statement and the file exists, one
// byte long, before the next line looks for it.
void Touch(const fs::path& path) { std::ofstream(path) << "x"; }

TEST(EditorCommandLine, SwitchAndPathPieces)
{
    // Existence is a lookup in this set, so the cases never touch the disk: only these three exact
    // strings count as files.
    const std::set<std::string> files = {"/music/a song.qv7", "/music/song.qv7", "/videoexport"};
    const auto exists = [&files](const std::string& path) { return files.count(path) > 0; };
    struct Case {
        const char* what;
        std::vector<std::string> arguments;
        std::string path;
        bool videoExport;
    };
    // Joined pieces must name a file in the set: "/music/a" and "song.qv7" join with a blank into
    // "/music/a song.qv7", which exists; "/music/a " joined the same way is not among the names,
    // so no path is kept.
    const Case cases[] = {
        {"nothing", {}, "", false},
        {"a document", {"/music/song.qv7"}, "/music/song.qv7", false},
        {"export with a document", {"/videoexport", "/music/song.qv7"}, "/music/song.qv7", true},
        {"the switch alone", {"/videoexport"}, "", true},
        {"blanks after the switch", {"/videoexport \t", "/music/song.qv7"}, "/music/song.qv7", true},
        {"a path split at its blank", {"/music/a", "song.qv7"}, "/music/a song.qv7", false},
        {"split after the switch", {"/videoexport", "/music/a", "song.qv7"}, "/music/a song.qv7", true},
        {"capitals are no switch", {"/VIDEOEXPORT", "/music/song.qv7"}, "", false},
        {"a missing file", {"/music/gone.qv7"}, "", false},
        {"two blanks come back as one", {"/music/a ", "song.qv7"}, "", false},
    };
    // The case's label goes into each failure message, so a failing row names itself.
    for (const Case& c : cases) {
        const editor::StartRequest request = editor::ParseCommandLine(c.arguments, exists);
        EXPECT_EQ(request.documentPath, c.path) << c.what;
        EXPECT_EQ(request.videoExport, c.videoExport) << c.what;
    }
}

TEST(EditorDocumentFiles, TheSongBesideADocumentInOrderAndAnyCase)
{
    const fs::path folder = FreshFolder("song");
    const std::vector<std::string> extensions = {"mp3", "wma", "wav"};
    const std::string document = (folder / "Song.qv7").string();
    // Before any song is written there is nothing to find.
    EXPECT_EQ(editor::FindSongBeside(document, extensions), "");
    Touch(folder / "Song.WAV");
    Touch(folder / "song.mp3");  // another name: not this document's song
    // Song.WAV matches the document's name whatever the case of its extension; "song.mp3" differs
    // in the name itself, so it is passed over although mp3 comes first in the list.
    EXPECT_EQ(editor::FindSongBeside(document, extensions), (folder / "Song.WAV").string());
    Touch(folder / "Song.Mp3");
    // Once Song.Mp3 exists it wins over Song.WAV: the order of the extension list decides, not
    // which file came first.
    EXPECT_EQ(editor::FindSongBeside(document, extensions), (folder / "Song.Mp3").string());
    fs::create_directory(folder / "Song.wma");  // a folder is no song
    EXPECT_EQ(editor::FindSongBeside(document, {"wma"}), "");
    EXPECT_EQ(editor::FindSongBeside("", extensions), "");
    fs::remove_all(folder);
}

TEST(EditorDocumentFiles, NamesAndWildcards)
{
    // Each extension gives two patterns, lower case then upper case, in the list's order.
    EXPECT_EQ(editor::WildcardOf({"mp3", "wav"}), "*.mp3;*.MP3;*.wav;*.WAV");
    // Only a name ending in the documents' extension is one the editor and the plug-in find
    // again: a dot elsewhere in the name is no extension of a chord document.
    const struct {
        const char* typed;
        const char* written;
    } names[] = {
        {"/music/take one", "/music/take one.qv7"}, {"/music/take.QV7", "/music/take.QV7"},
        {"/music.d/take", "/music.d/take.qv7"},     {"/music/live 20.12", "/music/live 20.12.qv7"},
        {"/music/notes.txt", "/music/notes.txt.qv7"},
    };
    // ".qv7" is added unless the name already ends in it in any case. "take.QV7" is kept as it is,
    // "notes.txt" becomes "notes.txt.qv7", and the dot in "/music.d" does not count.
    for (const auto& n : names) EXPECT_EQ(editor::WithDefaultExtension(n.typed, "qv7"), n.written) << n.typed;
    // The song's path loses its extension; an empty path gives the fallback name instead.
    EXPECT_EQ(editor::DefaultDocumentName("/music/Song.wma", "Untitled"), "/music/Song");
    EXPECT_EQ(editor::DefaultDocumentName("", "Untitled"), "Untitled");
}

TEST(EditorInstallPath, WrittenWithItsSeparatorOrReported)
{
    win::MessageBoxRecorder boxes;
    ASSERT_TRUE(editor::StoreInstallPath("/opt/velorin editor"));
    // The stored value gains a trailing separator: "/opt/velorin editor" reads back with "/"
    // appended.
    EXPECT_EQ(win::Registry::GetString(win::RegistryRoot::CurrentUser, "SOFTWARE\\Norvane\\Velorin Editor",
                                       "Install Path"),
              "/opt/velorin editor/");
    EXPECT_TRUE(boxes.Calls().empty());

    // A registry that cannot be written: the message, and start-up goes on.
    ASSERT_TRUE(Lexicant::GetInstance()->LoadLanguageFile(VELORIN_BIN_DIR "/Language.idm"));
    const fs::path folder = FreshFolder("registry");
    Touch(folder / "file");
    // The registry folder is set below a plain file, and no folder can be made through a file, so
    // the store has to fail.
    setenv("NORVANE_REGISTRY_DIR", (folder / "file" / "registry").c_str(), 1);
    // The failure comes back as false and start-up is expected to go on; the single box carries
    // the key-creation text under the application's caption.
    EXPECT_FALSE(editor::StoreInstallPath("/opt/velorin"));
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].text, Lexicant::GetInstance()->GetText("RegException", "ErrorCreateKey"));
    EXPECT_EQ(boxes.Calls()[0].caption, "Velorin Editor");
    fs::remove_all(folder);
}

} // namespace
