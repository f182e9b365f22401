/*
 * Picks the kind of audio file for a path, loads the song into it and hands it to the caller; a
 * refused kind or a failed load is reported to the user in a message box and gives null. The
 * object lives in a unique_ptr until the load succeeds, so every failed load deletes it before
 * returning.
 */
#include "plugin/AudioFileFactory.h"

#include <memory>

#include "language/AudioLoadError.h"
#include "language/Lexicant.h"
#include "platform/sonora/CdFile.h"
#include "platform/sonora/WaveFile.h"
#include "platform/sonora/WmfFile.h"
#include "platform/util/Util.h"
#include "platform/win/MessageBox.h"

namespace {

// Matched anywhere in the path, not only at its start.
const char* const kCdPrefix = "wmpcd://";

void ShowMessage(const std::string& text)
{
    win::ShowMessageBox(text, Lexicant::GetInstance()->GetText("Velorin", "Title"), win::MB_OK);
}

// The kind of song the path names; null after telling the user why it is refused.
std::unique_ptr<sonora::AudioFile> CreateAudioFile(const std::string& path)
{
    if (path.find(kCdPrefix) != std::string::npos)
        return std::make_unique<sonora::CdFile>();

    // The path is put in capitals before the extension is taken, so "song.wav" and "SONG.Wav" both
    // give "WAV".
    const std::string extension = Util::ExtractFilenameExtension(Util::UpperCase(path));
    if (extension == "WAV")
        return std::make_unique<sonora::WaveFile>();
    if (extension == "MP3")
        return std::make_unique<sonora::Mp3File>();
    if (extension == "ASF")
    {
        ShowMessage(Lexicant::GetInstance()->GetText("AudioLoad", "ASF"));
        return nullptr;
    }
    if (extension == "WMA")
        return std::make_unique<sonora::WmaFile>();

    ShowMessage(Lexicant::GetInstance()->GetText("AudioLoad", "UnknownFormat"));
    return nullptr;
}

} // namespace

AudioFileFactory* AudioFileFactory::Instance()
{
    static AudioFileFactory* instance = new AudioFileFactory();  // lives for the process
    return instance;
}

sonora::AudioFile* AudioFileFactory::Open(std::string path, bool forAnalysis)
{
    std::unique_ptr<sonora::AudioFile> file = CreateAudioFile(path);
    if (!file)
        return nullptr;

    // A successful load transfers ownership to the caller through release; on a failure the
    // library's last error goes into the message and the unique_ptr deletes the file.
    const int result = file->LoadFromFile(path, -1, forAnalysis);
    if (result == sonora::EC_SUCCESS)
        return file.release();

    ShowMessage(AudioLoadErrorMessage(path, result, file->GetLastError()));
    return nullptr;
}
