// Opening songs: the kinds chosen by extension, the refusals and the load-error message.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>

#include "editor/core/AudioPlayer.h"
#include "editor/tests/SongMaker.h"
#include "language/Lexicant.h"
#include "platform/avinput/tests/LargeSongFiles.h"
#include "platform/sonora/Sonora.h"
#include "platform/sonora/WavHeader.h"
#include "platform/win/MessageBox.h"

using editor_testing::TempFolder;

namespace {

// Runs during static initialization, before any test body, so the audio library picks its dummy
// driver. The stored result exists only to force the call.
const bool kDummyDriver = setenv("SDL_AUDIODRIVER", "dummy", 1) == 0;

class AudioPlayerLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test starts from the test language, whose texts the expectations spell, such as
        // "Editor title" and "GenericError text".
        ASSERT_TRUE(editor_testing::LoadTestLanguage(folder.Path("Language.idm")));
    }
    // The player is a shared singleton, so closing it here keeps a loaded song from reaching the
    // next test.
    void TearDown() override { player->Close(); }

    // Expects exactly one box, with the editor's caption and an OK button, and returns its text.
    std::string OnlyMessage() const {
        EXPECT_EQ(1u, boxes.Calls().size());
        if (boxes.Calls().empty()) return "";
        EXPECT_EQ("Editor title", boxes.Calls()[0].caption);
        EXPECT_EQ(win::MB_OK, boxes.Calls()[0].style);
        return boxes.Calls()[0].text;
    }

    TempFolder folder;
    win::MessageBoxRecorder boxes;
    AudioPlayer* player = AudioPlayer::GetInstance();
};

// Extensions match in any case. The expected duration for 1.5 s of sound is 1000 ms, as 2.2 s
// gives 2000 ms in the next test.
TEST_F(AudioPlayerLoadTest, WavExtensionInAnyCaseOpensAWaveSong) {
    for (const char* name : {"a.wav", "b.WAV", "c.WaV"}) {
        const std::string path = folder.Path(name);
        ASSERT_TRUE(editor_testing::WriteWav(path, 22050, 2, 1.5));
        ASSERT_TRUE(player->Load(wxString::FromUTF8(path))) << name;
        EXPECT_TRUE(player->IsLoaded());
        EXPECT_FALSE(player->IsProtected());
        EXPECT_EQ(path, player->GetPath().utf8_str().data());
        EXPECT_NE(nullptr, dynamic_cast<sonora::WaveFile*>(player->GetAudioFile()));
        EXPECT_EQ(2, player->GetAudioFile()->GetTrackCount());
        EXPECT_EQ(Stopped, player->GetState());
        EXPECT_EQ(1000u, AudioPlayer::DurationMs());
        EXPECT_NE(nullptr, player->GetOutput());
        player->Close();
    }
    // Successful loads show no box at all.
    EXPECT_TRUE(boxes.Calls().empty());
}

// Each song is encoded from one stereo 44100 Hz WAV. The expectations check that both channels and
// the rate survive and that the first buffer is full.
TEST_F(AudioPlayerLoadTest, Mp3AndWmaSongsKeepEveryChannelAtTheirOwnRate) {
    const std::string wav = folder.Path("source.wav");
    ASSERT_TRUE(editor_testing::WriteWav(wav, 44100, 2, 2.2));
    struct Case {
        const char* name;
        std::vector<std::string> codec;
    };
    for (const Case& c : {Case{"song.mp3", {"-c:a", "libmp3lame", "-b:a", "128k"}},
                          Case{"song.Wma", {"-c:a", "wmav2"}}}) {
        const std::string path = folder.Path(c.name);
        ASSERT_TRUE(editor_testing::Encode(wav, path, c.codec)) << c.name;
        ASSERT_TRUE(player->Load(wxString::FromUTF8(path))) << c.name;
        EXPECT_FALSE(player->IsProtected());
        ASSERT_EQ(2, player->GetAudioFile()->GetTrackCount());
        const sonora::AudioTrack* track = player->GetAudioFile()->GetTrack(0);
        EXPECT_EQ(44100, track->GetAudioInfo().GetSampleRate());
        EXPECT_EQ(AudioPlayer::kSamplesPerBuffer, static_cast<int>(track->GetBuffer(0).size()));
        EXPECT_EQ(2000u, AudioPlayer::DurationMs()) << c.name;
        player->Close();
    }
    EXPECT_TRUE(boxes.Calls().empty());
}

TEST_F(AudioPlayerLoadTest, RefusedExtensionsShowTheirTextAndLoadNothing) {
    struct Case {
        const char* name;
        const char* text;
    };
    // Covers both cases of ASF, an unknown extension, no extension, and a name whose last
    // extension is not .wav.
    const Case cases[] = {
        {"song.asf", "ASF text"}, {"song.Asf", "ASF text"},  {"song.ogg", "UnknownFormat text"},
        {"song", "UnknownFormat text"}, {"song.wav.txt", "UnknownFormat text"},
    };
    for (const Case& c : cases) {
        // A recorder per case, so each case counts only its own box.
        win::MessageBoxRecorder caseBoxes;
        // The file's contents do not matter: the extension alone decides.
        const std::string path = folder.Path(c.name);
        ASSERT_TRUE(editor_testing::WriteWav(path, 8000, 1, 0.5));
        EXPECT_FALSE(player->Load(wxString::FromUTF8(path))) << c.name;
        EXPECT_FALSE(player->IsLoaded());
        EXPECT_EQ(nullptr, player->GetAudioFile());
        ASSERT_EQ(1u, caseBoxes.Calls().size()) << c.name;
        EXPECT_EQ(c.text, caseBoxes.Calls()[0].text) << c.name;
        EXPECT_EQ("Editor title", caseBoxes.Calls()[0].caption);
    }
}

// The composed message, as the user reads it: what failed, why, and the two codes.
std::string LoadErrorMessage(const std::string& path, const char* reason, int result, int detail) {
    // Joins the path in quotes, the reason after a blank line, then the result and detail codes
    // separated by "/".
    return "LoadingError text:\n\"" + path + "\".\n\nReason: " + reason + " ErrorCode text " +
           std::to_string(result) + "/" + std::to_string(detail);
}

TEST_F(AudioPlayerLoadTest, LoadFailureMessageNamesThePathTheReasonAndBothCodes) {
    const std::string missing = folder.Path("missing.wav");
    EXPECT_FALSE(player->Load(wxString::FromUTF8(missing)));
    EXPECT_EQ(LoadErrorMessage(missing, "GenericError text", sonora::EC_FILE_NOT_FOUND, sonora::AUDIO_FILE_NOT_FOUND),
              OnlyMessage());
    EXPECT_FALSE(player->IsLoaded());
    // A failed first load leaves no output behind.
    EXPECT_EQ(nullptr, player->GetOutput());
}

TEST_F(AudioPlayerLoadTest, DamagedSongGivesTheGenericReason) {
    const std::string damaged = folder.Path("damaged.mp3");
    ASSERT_TRUE(editor_testing::WriteBytes(damaged, "0123456789"));
    EXPECT_FALSE(player->Load(wxString::FromUTF8(damaged)));
    // The expected codes come from loading the same bytes with the library directly, not from
    // fixed numbers. The asserts below make sure the generic reason is the one expected.
    sonora::Mp3File reference;
    const int result = reference.LoadFromFile(damaged, AudioPlayer::kSamplesPerBuffer, false);
    ASSERT_NE(sonora::EC_SUCCESS, result);
    ASSERT_NE(sonora::EC_CANNOT_OPEN, result);
    EXPECT_EQ(LoadErrorMessage(damaged, "GenericError text", result, reference.GetLastError()), OnlyMessage());
}

// With the shipped texts, the reason line of a damaged song names the error once ("Reason:
// error Error code 0/8" did twice) and still ends with both codes.
TEST_F(AudioPlayerLoadTest, TheShippedTextsSayErrorOnceInTheReasonLine) {
    const std::string damaged = folder.Path("damaged.mp3");
    ASSERT_TRUE(editor_testing::WriteBytes(damaged, "0123456789"));
    sonora::Mp3File reference;
    const int result = reference.LoadFromFile(damaged, AudioPlayer::kSamplesPerBuffer, false);
    const std::string codes = " " + std::to_string(result) + "/" + std::to_string(reference.GetLastError());
    const struct {
        const char* file;
        const char* errorWord;
    } languages[] = {{"Language.idm", "error"}, {"Language-pt_BR.idm", "erro"}};
    for (const auto& language : languages) {
        // Loads the shipped language files, not the test language, so the real wording is checked.
        ASSERT_TRUE(Lexicant::GetInstance()->LoadLanguageFile(std::string(VELORIN_BIN_DIR "/") + language.file));
        win::MessageBoxRecorder languageBoxes;
        EXPECT_FALSE(player->Load(wxString::FromUTF8(damaged)));
        ASSERT_EQ(1u, languageBoxes.Calls().size());
        const std::string& text = languageBoxes.Calls()[0].text;
        // The reason is the text after the last newline. If there were no newline, rfind gives
        // npos and npos + 1 is 0, so the whole text would be taken.
        const std::string reason = text.substr(text.rfind('\n') + 1);
        std::istringstream words(reason);
        int errorWords = 0;
        for (std::string word; words >> word;) {
            for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            // Counts words equal to the language's word for error, after lowering their case; the
            // bool adds 0 or 1.
            errorWords += word == language.errorWord;
        }
        EXPECT_EQ(1, errorWords) << reason;
        // min keeps the start position from wrapping when the reason is shorter than the codes.
        EXPECT_EQ(codes, reason.substr(reason.size() - std::min(reason.size(), codes.size()))) << reason;
    }
}

// A pipe nobody writes to, named as a song: the rights check of a WMA song waited in its open
// for ever, and a pipe named .wav was said to be protected (the result -4 chose the rights
// text). Each load runs in a child whose watchdog alarm ends it only when the load waits.
TEST_F(AudioPlayerLoadTest, APipeNamedAsASongIsRefusedAtOnceForWhatItIs) {
    for (const char* name : {"pipe.wav", "pipe.wma"}) {
        const std::string path = folder.Path(name);
        // A named pipe: opening it for reading waits until some writer opens it.
        ASSERT_EQ(0, mkfifo(path.c_str(), 0600));
        // The block runs in a child process. If the load waits, the alarm kills the child by
        // signal after 10 s, so the exit code cannot be 0. _Exit skips the child's destructors and
        // exit handlers.
        EXPECT_EXIT(
            {
                alarm(10);
                const std::string expected =
                    LoadErrorMessage(path, "ReasonNotAFile text", sonora::EC_CANNOT_OPEN, sonora::AUDIO_NOT_A_FILE);
                const bool refused =
                    !player->Load(wxString::FromUTF8(path)) && !player->IsProtected() && OnlyMessage() == expected;
                std::_Exit(refused ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "")
            << name;
    }
}

// Each refusal says its reason in words in both shipped languages, before both codes: it said
// "The file could not be read." for all of them (2 GB of zeros named .mp3, a song too long to
// load, a WAV whose header claims ten times its data). Files that take no room on disk.
TEST_F(AudioPlayerLoadTest, EachRefusalSaysItsReasonInWordsInBothLanguages) {
    using avinput::testing::WriteSparseFile;
    // 44100 * 4 * 12240 = 2,159,136,000 bytes, which still fits in 32 bits; 12240 s is 3.4 hours.
    constexpr std::uint32_t kTooLongBytes = 44100u * 4 * 12240;  // 3.4 hours, 2.2 GB decoded
    // One second of 16-bit stereo at 44100 Hz: 176,400 bytes.
    constexpr std::uint32_t kSecond = 44100u * 4;
    struct Case {
        const char* name;
        std::function<bool(const std::string&)> make;  // null: nothing is there
        int result;
        int detail;
        const char* english;
        const char* portuguese;
    };
    const Case cases[] = {
        {"missing.wav", nullptr, sonora::EC_FILE_NOT_FOUND, sonora::AUDIO_FILE_NOT_FOUND, "does not exist",
         "não existe"},
        {"folder.wav", [](const std::string& path) { return std::filesystem::create_directory(path); },
         sonora::EC_CANNOT_OPEN, sonora::AUDIO_NOT_A_FILE, "not a file but a folder", "não é um arquivo"},
        {"empty.wav", [](const std::string& path) { return editor_testing::WriteBytes(path, ""); },
         sonora::EC_WRONG_HEADER, sonora::AUDIO_EMPTY, "holds no sound", "não contém som"},
        {"text.mp3", [](const std::string& path) { return editor_testing::WriteBytes(path, "0123456789"); },
         sonora::EC_WRONG_HEADER, sonora::AUDIO_UNKNOWN_FORMAT, "no sound in a format", "formato que o Velorin"},
        // Past the 16 MB the stream probe may read, as 2 GB of zeros are.
        {"zeros.mp3", [](const std::string& path) { return WriteSparseFile(path, "", 17u << 20); },
         sonora::EC_WRONG_HEADER, sonora::AUDIO_NO_AUDIO_STREAM, "No sound was found", "Nenhum som"},
        {"rate.wav",
         [](const std::string& path) { return WriteSparseFile(path, sonora::WavHeader(1, 1, 1000), 1044); },
         sonora::EC_WRONG_HEADER, sonora::AUDIO_BAD_SAMPLE_RATE, "sample rate", "taxa de amostragem"},
        {"long.wav",
         [](const std::string& path) {
             // The 44-byte header followed by its full data size, all of it sparse.
             return WriteSparseFile(path, sonora::WavHeader(44100, 2, kTooLongBytes), 44 + kTooLongBytes);
         },
         sonora::EC_WRONG_HEADER, sonora::AUDIO_TOO_LONG, "too long", "longa demais"},
        {"cut.wav",
         [](const std::string& path) {
             // The header claims 10 seconds, but the file holds only 1 second of data after it.
             return WriteSparseFile(path, sonora::WavHeader(44100, 2, 10 * kSecond), 44 + kSecond);
         },
         sonora::EC_EXCEPTION, sonora::AUDIO_TRUNCATED, "shorter than its header", "menor do que"},
    };
    const struct {
        const char* file;
        const char* reason;
        const char* code;
        // Picks the English or Portuguese words of each case for the language being checked.
        const char* Case::*words;
    } languages[] = {{"Language.idm", "Reason: ", " Error code ", &Case::english},
                     {"Language-pt_BR.idm", "Motivo: ", " Código de erro ", &Case::portuguese}};
    // Each file is made once and loaded under both languages.
    for (const Case& c : cases) {
        const std::string path = folder.Path(c.name);
        if (c.make) {
            ASSERT_TRUE(c.make(path)) << c.name;
        }
        for (const auto& language : languages) {
            ASSERT_TRUE(Lexicant::GetInstance()->LoadLanguageFile(std::string(VELORIN_BIN_DIR "/") + language.file));
            win::MessageBoxRecorder caseBoxes;
            EXPECT_FALSE(player->Load(wxString::FromUTF8(path))) << c.name;
            ASSERT_EQ(1u, caseBoxes.Calls().size()) << c.name;
            const std::string& text = caseBoxes.Calls()[0].text;
            // find returning 0 means the message starts with the loading-error text followed by
            // the quoted path and a blank line.
            EXPECT_EQ(0u, text.find(Lexicant::GetInstance()->GetText("AudioLoad", "LoadingError") + "\"" + path +
                                    "\".\n\n"))
                << text;
            const std::string reason = text.substr(text.rfind('\n') + 1);
            const std::string codes = language.code + std::to_string(c.result) + "/" + std::to_string(c.detail);
            EXPECT_EQ(0u, reason.find(language.reason)) << reason;
            EXPECT_NE(std::string::npos, reason.find(c.*language.words)) << reason;
            // The codes must end the reason line exactly.
            EXPECT_EQ(reason.size() - codes.size(), reason.rfind(codes)) << reason;
        }
    }
}

// 3.4 hours of CD-quality stereo (silence that takes no room on disk): 2.2 GB once decoded.
TEST_F(AudioPlayerLoadTest, SongLargerThanTheLibraryBuildsIsRefusedBeforeDecoding) {
    // The test needs byte counting of reads and is skipped when that counting is not available.
    if (!avinput::testing::CountOfBytesRead()) GTEST_SKIP() << avinput::testing::kBytesReadNotCounted;
    const std::string path = folder.Path("long.wav");
    constexpr std::uint32_t kDataBytes = 44100u * 4 * 12240;
    ASSERT_TRUE(avinput::testing::WriteSparseFile(path, sonora::WavHeader(44100, 2, kDataBytes), 44 + kDataBytes));
    const std::uint64_t before = avinput::testing::BytesReadSoFar();
    EXPECT_FALSE(player->Load(wxString::FromUTF8(path)));
    // Reading under 1 MiB of a 2.2 GB file shows that the refusal came from the header alone.
    EXPECT_LT(avinput::testing::BytesReadSoFar() - before, std::uint64_t{1} << 20) << "the samples were decoded";
    EXPECT_EQ(LoadErrorMessage(path, "GenericError text", sonora::EC_WRONG_HEADER, sonora::AUDIO_TOO_LONG),
              OnlyMessage());
    EXPECT_FALSE(player->IsLoaded());
}

TEST_F(AudioPlayerLoadTest, ProtectedWmaIsFlaggedAndItsRefusalNamesTheRightsReason) {
    const std::string path = folder.Path("protected.wma");
    ASSERT_TRUE(editor_testing::WriteBytes(path, editor_testing::ProtectedWmaBytes()));
    // The library cannot decode a protected song: it answers "cannot open".
    EXPECT_FALSE(player->Load(wxString::FromUTF8(path)));
    // The flag is set even though the load fails.
    EXPECT_TRUE(player->IsProtected());
    EXPECT_EQ(LoadErrorMessage(path, "ErroLoadDRM text", sonora::EC_CANNOT_OPEN, sonora::AUDIO_DRM_PROTECTED),
              OnlyMessage());

    // The flag lasts until the next Load clears it.
    const std::string wav = folder.Path("next.wav");
    ASSERT_TRUE(editor_testing::WriteWav(wav, 8000, 1, 1.0));
    ASSERT_TRUE(player->Load(wxString::FromUTF8(wav)));
    EXPECT_FALSE(player->IsProtected());
}

TEST_F(AudioPlayerLoadTest, CdAddressAnywhereInThePathOpensACdTrack) {
    // No disc here: the CD reader is chosen (not refused by extension) and its failure reported.
    const std::string path = folder.Path("nothing.ogg") + "wmpcd://" + folder.Path("no-disc.cue") + "/1";
    EXPECT_FALSE(player->Load(wxString::FromUTF8(path)));
    const std::string text = OnlyMessage();
    // rfind from position 0 only matches at the start, so this is a prefix test.
    EXPECT_EQ(0u, text.rfind("LoadingError text:\n\"" + path + "\".", 0)) << text;
    // The box must not use the unknown-format text, because the CD reader was chosen.
    EXPECT_EQ(std::string::npos, text.find("UnknownFormat"));
}

TEST_F(AudioPlayerLoadTest, FailedLoadKeepsTheSongAlreadyLoaded) {
    const std::string wav = folder.Path("kept.wav");
    ASSERT_TRUE(editor_testing::WriteWav(wav, 8000, 1, 1.0));
    ASSERT_TRUE(player->Load(wxString::FromUTF8(wav)));
    // The failed load must leave the earlier song, its path and its single track in place.
    EXPECT_FALSE(player->Load(wxString::FromUTF8(folder.Path("missing.mp3"))));
    EXPECT_TRUE(player->IsLoaded());
    EXPECT_EQ(wav, player->GetPath().utf8_str().data());
    ASSERT_NE(nullptr, player->GetAudioFile());
    EXPECT_EQ(1, player->GetAudioFile()->GetTrackCount());
}

TEST_F(AudioPlayerLoadTest, CloseReturnsToTheStateAtCreation) {
    const std::string wav = folder.Path("song.wav");
    ASSERT_TRUE(editor_testing::WriteWav(wav, 48000, 1, 3.0));
    ASSERT_TRUE(player->Load(wxString::FromUTF8(wav)));
    // Changes the zoom, the position and the state so that Close has something to reset.
    player->SetSamplesPerPixel(1200);
    player->SetPositionMs(1500);
    player->SetState(Cued);
    player->Close();
    EXPECT_FALSE(player->IsLoaded());
    EXPECT_EQ(nullptr, player->GetAudioFile());
    EXPECT_EQ(nullptr, player->GetOutput());
    EXPECT_TRUE(player->GetPath().empty());
    EXPECT_EQ(Stopped, player->GetState());
    EXPECT_EQ(0, player->GetPositionMs());
    EXPECT_EQ(0, player->GetPositionPx());
    EXPECT_EQ(AudioPlayer::kDefaultSamplesPerPixel, player->GetSamplesPerPixel());
    EXPECT_EQ(0u, AudioPlayer::DurationMs());
}

} // namespace
