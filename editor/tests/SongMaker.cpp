#include "editor/tests/SongMaker.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "language/Lexicant.h"

extern char** environ;

namespace editor_testing {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "velorin-editor-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) m_path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    if (!m_path.empty()) std::filesystem::remove_all(m_path, ignored);
}

namespace {

void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

} // namespace

bool WriteWav(const std::string& path, int rate, int channels, int frames, const SampleFunction& sample) {
    const auto dataBytes = static_cast<std::uint32_t>(frames * channels * 2);
    std::string bytes = "RIFF";
    PutLittleEndian(bytes, 36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    PutLittleEndian(bytes, 16, 4);
    PutLittleEndian(bytes, 1, 2);
    PutLittleEndian(bytes, static_cast<std::uint32_t>(channels), 2);
    PutLittleEndian(bytes, static_cast<std::uint32_t>(rate), 4);
    PutLittleEndian(bytes, static_cast<std::uint32_t>(rate * channels * 2), 4);
    PutLittleEndian(bytes, static_cast<std::uint32_t>(channels * 2), 2);
    PutLittleEndian(bytes, 16, 2);
    bytes += "data";
    PutLittleEndian(bytes, dataBytes, 4);
    for (int frame = 0; frame < frames; ++frame) {
        for (int channel = 0; channel < channels; ++channel)
            PutLittleEndian(bytes, static_cast<std::uint16_t>(sample(frame, channel)), 2);
    }
    return WriteBytes(path, bytes);
}

bool WriteWav(const std::string& path, int rate, int channels, double seconds) {
    return WriteWav(path, rate, channels, static_cast<int>(rate * seconds), [rate](int frame, int channel) {
        const double frequency = 220.0 * (channel + 1);
        return static_cast<short>(8000.0 * std::sin(2.0 * M_PI * frequency * frame / rate));
    });
}

bool WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

bool Encode(const std::string& wavPath, const std::string& outPath, const std::vector<std::string>& extra) {
    std::vector<std::string> arguments = {"ffmpeg", "-nostdin", "-hide_banner", "-loglevel", "error", "-y",
                                          "-i", wavPath};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    arguments.push_back(outPath);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "ffmpeg", nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string ProtectedWmaBytes() {
    const std::string headerObject("\x30\x26\xB2\x75\x8E\x66\xCF\x11\xA6\xD9\x00\xAA\x00\x62\xCE\x6C", 16);
    const std::string contentEncryption("\xFB\xB3\x11\x22\x23\xBD\xD2\x11\xB4\xB7\x00\xA0\xC9\x55\xFC\x6E", 16);
    std::string bytes = headerObject;
    PutLittleEndian(bytes, 30 + 24, 4);
    PutLittleEndian(bytes, 0, 4);
    PutLittleEndian(bytes, 1, 4); // one child object
    bytes += std::string("\x01\x02", 2);
    bytes += contentEncryption;
    PutLittleEndian(bytes, 24, 4);
    PutLittleEndian(bytes, 0, 4);
    return bytes;
}

bool LoadTestLanguage(const std::string& path) {
    const std::string text =
        "[EspecificacaoIdioma]\n"
        "nomeIdioma=English\n"
        "[VelorinEditor]\n"
        "Title=Editor title\n"
        "[AudioException]\n"
        "ErrorPlay=ErrorPlay text\n"
        "ErrorPause=ErrorPause text\n"
        "ErrorStop=ErrorStop text\n"
        "[AudioLoad]\n"
        "ASF=ASF text\n"
        "UnknownFormat=UnknownFormat text\n"
        "LoadingError=LoadingError text:\\n\n"
        "LoadingErrorReason=Reason:\n"
        "GenericError=GenericError text\n"
        "ErrorCode=ErrorCode text\n"
        "ErroLoadDRM=ErroLoadDRM text\n";
    return WriteBytes(path, text) && Lexicant::GetInstance()->LoadLanguageFile(path);
}

} // namespace editor_testing
