/*
 * Builds the inputs that the recognition tests share, and swaps process-wide hooks for as long as
 * a guard object lives. Profiles and partitions are made in code, each partition covering its own
 * 100 ms slot. RecordingWindowFactory and PumpHook each install a replacement in their constructor
 * and put the previous one back in their destructor, so nested guards unwind in reverse order of
 * creation. TestServices installs itself and clears the slot with nullptr when destroyed. Songs
 * are synthesised into WAV files by the demo song code, and Encode can re-encode them by spawning
 * ffmpeg.
 */
#include "RecognitionFixtures.h"

#include <cstdio>
#include <fstream>

#include <filesystem>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "data/demo/DemoSong.h"

#include "chords/core/ComposedChord.h"
#include "language/Lexicant.h"
#include "platform/win/MessagePump.h"
#include "plugin/ChordTemplateBank.h"

namespace fixtures {

sonora::PitchClassProfile Profile(std::initializer_list<double> bins)
{
    // Values are written from bin 0 in list order. For example, Profile({1, 2}) sets bins 0 and 1.
    sonora::PitchClassProfile profile(sonora::PITCH_CLASS_DIVISION_12);
    std::size_t i = 0;
    for (double bin : bins)
        profile[i++] = bin;
    return profile;
}

sonora::PitchClassProfile Notes(std::initializer_list<int> pitchClasses)
{
    sonora::PitchClassProfile profile(sonora::PITCH_CLASS_DIVISION_12);
    // Each pitch class is used directly as a bin index; a repeated class only sets 1.0 again.
    for (int pitchClass : pitchClasses)
        profile[static_cast<std::size_t>(pitchClass)] = 1.0;
    return profile;
}

std::unique_ptr<SongPartition> Harmonic(int index, const sonora::PitchClassProfile& profile)
{
    // Index 3, for example, spans 300 to 400 ms.
    return std::make_unique<HarmonicPartition>(index * 100, index * 100 + 100, &profile);
}

std::unique_ptr<SongPartition> Silent(int index)
{
    return std::make_unique<SilentPartition>(index * 100, index * 100 + 100);
}

std::vector<std::string> AllRecognisedNames()
{
    std::vector<std::string> names;
    // Roots form the outer loop, so the names come grouped by root: every base template on root 0
    // comes first.
    for (int root = 0; root < 12; ++root)
        for (const ChordTemplate& base : ChordTemplateBank::Instance()->GetBaseTemplates())
            names.push_back(ChordTemplateBank::GetChordName(base, root));
    return names;
}

void LoadTestLanguage()
{
    // The process id in the name keeps test processes running at once from writing the same file.
    const std::string path = "recognition-test-" + std::to_string(getpid()) + ".idm";
    {
        std::ofstream file(path, std::ios::binary);
        file << "[EspecificacaoIdioma]\nnomeIdioma=English\n"
                "[Velorin]\nTitle=Velorin Title\n"
                "[AudioLoad]\n"
                "ASF=No ASF\n"
                "UnknownFormat=Unknown format\n"
                "LoadingError=Cannot load \n"
                "LoadingErrorReason=Reason:\n"
                "GenericError=error\n"
                "ErrorCode=code\n"
                "ReasonFileNotFound=no such file\n"
                "Buffering=Buffering\n"
                "Processing=Processing\n";
    }
    Lexicant::GetInstance()->LoadLanguageFile(path);
    // The file is deleted once LoadLanguageFile has returned.
    std::remove(path.c_str());
}

TestServices::TestServices(const std::vector<std::string>& chordNames)
{
    for (const std::string& name : chordNames)
        database_.AddChord(new harmokit::ComposedChord(name));
    // While this object lives it is the services the plugin sees; the destructor clears the slot.
    PluginServices::Install(this);
}

TestServices::~TestServices()
{
    PluginServices::Install(nullptr);
}

namespace {

class RecordingWindow : public ProgressWindow
{
public:
    RecordingWindow(std::shared_ptr<WindowLog> log, std::function<void()> onCancel) : log_(std::move(log))
    {
        ++log_->created;
        log_->cancel = std::move(onCancel);
    }
    void Show() override { ++log_->shown; }
    void Hide() override { ++log_->hidden; }
    void SetCaption(const std::string& caption) override { log_->caption = caption; }
    void SetLabel(const std::string& label) override { log_->label = label; }
    void SetRange(int total) override { log_->ranges.push_back(total); }
    void SetPosition(int position) override { log_->positions.push_back(position); }

private:
    // The factory's lambda and every window it makes share one log, which the test reads through
    // Log().
    std::shared_ptr<WindowLog> log_;
};

} // namespace

RecordingWindowFactory::RecordingWindowFactory(bool refuse) : log_(std::make_shared<WindowLog>())
{
    // The lambda captures a copy of the shared pointer, not this.
    std::shared_ptr<WindowLog> log = log_;
    // SetProgressWindowFactory returns the factory it replaces; the destructor restores it.
    previous_ = SetProgressWindowFactory([log, refuse](std::function<void()> onCancel) -> std::unique_ptr<ProgressWindow> {
        if (refuse)
            return nullptr;
        return std::make_unique<RecordingWindow>(log, std::move(onCancel));
    });
}

RecordingWindowFactory::~RecordingWindowFactory()
{
    SetProgressWindowFactory(previous_);
}

// The hook it replaces is kept, so the destructor can put it back.
PumpHook::PumpHook(std::function<bool()> hook) : previous_(win::SetMessagePumpHook(std::move(hook)))
{
}

PumpHook::~PumpHook()
{
    win::SetMessagePumpHook(previous_);
}

TempFolder::TempFolder()
{
    // mkdtemp rewrites the XXXXXX in place, so the pattern must be a writable array rather than a
    // string literal.
    char pattern[] = "/tmp/velorin-recognition-XXXXXX";
    const char* made = mkdtemp(pattern);
    // If mkdtemp fails, files go straight into /tmp.
    path_ = made != nullptr ? made : "/tmp";
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    // In that case the folder is not removed, so /tmp itself is never deleted.
    if (path_ != "/tmp")
        std::filesystem::remove_all(path_, ignored);
}

bool Encode(const std::string& wavePath, const std::string& outputPath, const std::string& codec,
            const std::string& bitrate)
{
    // -nostdin stops ffmpeg from reading the test's input, -y overwrites outputPath, and -loglevel
    // error keeps the output short.
    std::vector<std::string> args = {"ffmpeg", "-nostdin", "-y", "-loglevel", "error", "-i", wavePath,
                                     "-c:a", codec, "-b:a", bitrate, outputPath};
    std::vector<char*> argv;
    // posix_spawnp needs char* arguments. args outlives the spawn, so the pointers stay valid.
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    // posix_spawnp searches PATH for the program, and the child gets the current environment.
    if (posix_spawnp(&child, "ffmpeg", nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    if (waitpid(child, &status, 0) != child)
        return false;
    // A child that is killed or exits with a non-zero code counts as a failure.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool WriteSong(const std::string& path, const std::vector<SongPart>& parts)
{
    std::vector<demo::SongSection> sections;
    for (const SongPart& part : parts)
    {
        demo::SongSection section;
        section.midiNotes = part.midiNotes;
        section.seconds = part.seconds;
        sections.push_back(section);
    }
    const int rate = 44100;
    // The same 44100 rate is used for synthesis and for the file header.
    return demo::WriteWaveFile(path, demo::Synthesise(sections, rate), rate);
}

} // namespace fixtures
