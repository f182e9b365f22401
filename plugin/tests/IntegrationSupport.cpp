/*
 * Supports the integration tests with a temporary folder that is removed on destruction, WAV songs
 * synthesised from sections, chord documents written and read through the shared
 * DocumentQv7Element tree, chord ids looked up by name, the language file of the build, and a
 * started plugin controller. The document helpers all use the one tree singleton, so each empties
 * it before and after its work, and no elements carry over from one call to the next.
 * ProgressDriver installs a progress window factory and a message pump hook when it is built and
 * removes both when it is destroyed, so its lifetime bounds when tests can see and cancel progress
 * windows.
 */
#include "plugin/tests/IntegrationSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include <wx/string.h>

#include "chords/core/ChordClass.h"
#include "chords/core/ChordExpert.h"
#include "chords/core/FretboardChordDatabase.h"
#include "document/ChordQv7Element.h"
#include "document/DocumentQv7Element.h"
#include "document/IdQv7Element.h"
#include "document/LyricsQv7Element.h"
#include "document/NameQv7Element.h"
#include "document/Qv7Deleter.h"
#include "document/Qv7ElementList.h"
#include "document/TimestampQv7Element.h"
#include "document/VerseQv7Element.h"
#include "language/Lexicant.h"
#include "platform/persistence/Qv7Exporter.h"
#include "platform/persistence/Qv7Importer.h"
#include "platform/win/MessagePump.h"
#include "plugin/PluginController.h"
#include "plugin/PluginSettings.h"
#include "plugin/ProgressWindow.h"

namespace testing_support
{

ScratchFolder::ScratchFolder()
{
    // mkdtemp replaces the trailing XXXXXX in place, so it gets the string's writable buffer. When
    // it fails, path_ stays empty, which StartController checks and the destructor skips.
    std::string pattern = (std::filesystem::temp_directory_path() / "velorin-plugin-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr)
        path_ = pattern;
}

ScratchFolder::~ScratchFolder()
{
    // The error_code overload keeps the destructor from throwing. A folder that cannot be removed
    // is left behind silently.
    std::error_code error;
    if (!path_.empty())
        std::filesystem::remove_all(path_, error);
}

bool WriteSong(const std::string& path, const std::vector<demo::SongSection>& sections)
{
    // The same rate goes to the synthesis and to the file header, so the samples and the declared
    // rate agree.
    constexpr int kSampleRate = 44100;
    return demo::WriteWaveFile(path, demo::Synthesise(sections, kSampleRate), kSampleRate);
}

namespace {

void EmptyTree()
{
    // Empties the document tree held by the DocumentQv7Element singleton, which every document
    // helper shares.
    Qv7Deleter deleter;
    deleter.Delete();
}

}  // namespace

bool WriteDocument(const std::string& path, const std::string& version,
                   const std::vector<DocumentChord>& chords, const std::vector<DocumentVerse>& verses)
{
    // Starting from an empty tree means the export writes only the chords and verses given here,
    // whatever an earlier test left.
    EmptyTree();
    DocumentQv7Element* document = DocumentQv7Element::GetInstance();
    document->SetVersion(wxString::FromUTF8(version.c_str()));
    for (const DocumentChord& chord : chords) {
        // Each chord becomes one chord element with its id, timestamp and name children, added in
        // that order.
        auto* element = new ChordQv7Element();
        auto* id = new IdQv7Element();
        id->SetId(chord.id);
        auto* timestamp = new TimestampQv7Element();
        timestamp->SetTimestamp(chord.timestamp);
        auto* name = new NameQv7Element();
        name->SetName(wxString::FromUTF8(chord.name.c_str()));
        element->Add(id);
        element->Add(timestamp);
        element->Add(name);
        document->Add(element);
    }
    // The lyrics element is asked for only when there are verses to add.
    if (!verses.empty()) {
        LyricsQv7Element* lyrics = document->GetLyrics();
        for (const DocumentVerse& verse : verses) {
            auto* element = new VerseQv7Element();
            element->SetTimestamp(verse.timestamp);
            element->SetText(wxString::FromUTF8(verse.text.c_str()));
            lyrics->Add(element);
        }
    }
    Qv7Exporter exporter(wxString::FromUTF8(path.c_str()));
    const bool written = exporter.Export();
    // The export result is kept before the tree is emptied again, so the elements made above do
    // not outlive this call.
    EmptyTree();
    return written;
}

ChordDocument ReadDocument(const std::string& path)
{
    ChordDocument result;
    EmptyTree();
    DocumentQv7Element* document = DocumentQv7Element::GetInstance();
    // Presets the version, so a file whose import sets none reads back as "0.0" rather than a
    // value left in the singleton.
    document->SetVersion("0.0");
    Qv7Importer importer(wxString::FromUTF8(path.c_str()));
    result.read = importer.Import();
    result.version = document->GetVersion().utf8_str().data();
    for (ChordQv7Element* chord : Qv7ListToVector<ChordQv7Element>(document->GetChords())) {
        // A chord element that lacks an id, timestamp or name child keeps 0, 0 or an empty name
        // for that field.
        DocumentChord entry{0, 0, ""};
        if (chord->GetChordTimestamp())
            entry.timestamp = chord->GetChordTimestamp()->GetTimestamp();
        if (chord->GetChordId())
            entry.id = chord->GetChordId()->GetId();
        if (chord->GetChordName())
            entry.name = chord->GetChordName()->GetName().utf8_str().data();
        result.chords.push_back(entry);
    }
    for (VerseQv7Element* verse : Qv7ListToVector<VerseQv7Element>(document->GetLyrics()->GetVerses()))
        result.verses.push_back({verse->GetTimestamp(), std::string(verse->GetText().utf8_str().data())});
    EmptyTree();
    return result;
}

std::string ReadFileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // Reads the whole file in binary mode. A file that cannot be opened yields an empty string,
    // because the stream iterator starts at its end.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool WriteFileBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    // The stream state after the write reports both a failed open and a failed write as false.
    return static_cast<bool>(out);
}

long long ChordIdOf(const std::string& name)
{
    // Gives 0 both when no fretboard database is available and when the name is not in it.
    harmokit::FretboardChordDatabase* database = harmokit::ChordExpert::Instance().GetFretboardChordDatabase();
    if (database == nullptr)
        return 0;
    harmokit::ChordClass* chord = database->GetChordByName(name);
    return chord != nullptr ? chord->GetChordId() : 0;
}

bool LoadBuildLanguage()
{
    Lexicant* texts = Lexicant::GetInstance();
    // The short-circuit keeps a language that is already loaded, and loads the build's
    // Language.idm from VELORIN_BIN_DIR only otherwise.
    return texts->WasLoaded() || texts->LoadLanguageFile(std::string(VELORIN_BIN_DIR) + "/Language.idm");
}

PluginController* StartController(const ScratchFolder& folder)
{
    // An empty path means mkdtemp failed, so there is no folder to put the registry in.
    if (folder.Path().empty())
        return nullptr;
    // Set before Init, so the controller finds the registry under the scratch folder. The
    // overwrite flag 1 replaces any value an earlier test set.
    setenv("NORVANE_REGISTRY_DIR", folder.File("registry").c_str(), 1);
    if (!LoadBuildLanguage())
        return nullptr;
    PluginController* controller = PluginController::Instance();
    if (!controller->Init())
        return nullptr;
    controller->GetSettings().SetReady(1);
    return controller;
}

namespace {

// Every display method is a no-op. Cancelling reaches the code under test only through the
// onCancel callback that the factory stores.
class CancellableWindow : public ProgressWindow
{
public:
    void Show() override {}
    void Hide() override {}
    void SetCaption(const std::string&) override {}
    void SetLabel(const std::string&) override {}
    void SetRange(int) override {}
    void SetPosition(int) override {}
};

}  // namespace

ProgressDriver::ProgressDriver()
{
    // Each window the progress code creates hands over its cancel callback, so cancel_ always
    // holds the callback of the latest window.
    SetProgressWindowFactory([this](std::function<void()> onCancel) -> std::unique_ptr<ProgressWindow> {
        cancel_ = std::move(onCancel);
        return std::make_unique<CancellableWindow>();
    });
    // On each pumped message, the hook raises the count, runs the test's callback with it, and
    // presses Cancel once the count reaches cancelAt_. Resetting cancelAt_ to -1 first means
    // Cancel is pressed only once per request.
    win::SetMessagePumpHook([this] {
        ++pumped_;
        if (onPump_)
            onPump_(pumped_);
        if (cancelAt_ >= 0 && pumped_ >= cancelAt_ && cancel_) {
            cancelAt_ = -1;
            cancel_();
        }
        return false;
    });
}

ProgressDriver::~ProgressDriver()
{
    // The hooks are removed, so later tests never call into the lambdas that captured this
    // destroyed driver.
    win::SetMessagePumpHook(nullptr);
    SetProgressWindowFactory({});
}

void ProgressDriver::CancelAtStep(int step)
{
    // The step counts from the messages pumped so far. For example, with pumped_ at 3 and step 2,
    // Cancel is pressed at the fifth pumped message.
    cancelAt_ = pumped_ + step;
}

void ProgressDriver::OnPump(std::function<void(int)> callback)
{
    onPump_ = std::move(callback);
}

}  // namespace testing_support
