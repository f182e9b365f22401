/*
 * Builds test inputs in code: WAV files whose samples come from a per-frame, per-channel function
 * and are written by sonora's test writer, a byte string laid out as an ASF header holding one
 * child object, and a language file with the texts the audio player shows. Each WAV is interleaved
 * here frame by frame; the language file is written first and only then loaded into the Lexicant
 * singleton.
 */
#include "editor/tests/SongMaker.h"

#include <cmath>
#include <cstdint>

#include "language/Lexicant.h"

namespace editor_testing {

namespace {

void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    // Writes the lowest byte first; 54 over 4 bytes gives 0x36, 0, 0, 0.
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

} // namespace

bool WriteWav(const std::string& path, int rate, int channels, int frames, const SampleFunction& sample) {
    std::vector<short> interleaved;
    // Both counts become size_t before multiplying, so the product is not formed in int.
    interleaved.reserve(static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels));
    for (int frame = 0; frame < frames; ++frame) {
        // Channels run inside frames, giving interleaved order: left 0, right 0, left 1, right 1
        // for stereo.
        for (int channel = 0; channel < channels; ++channel) interleaved.push_back(sample(frame, channel));
    }
    return sonora::testing::WriteWav(path, interleaved, rate, channels);
}

bool WriteWav(const std::string& path, int rate, int channels, double seconds) {
    // The frame count truncates: 48000 × 2.99 = 143520 frames; 0.5 s at 48000 Hz gives 24000.
    return WriteWav(path, rate, channels, static_cast<int>(rate * seconds), [rate](int frame, int channel) {
        // Channel 0 is 220 Hz, channel 1 440 Hz, channel 2 660 Hz, so no two channels are equal;
        // amplitude 8000 stays well inside 16 bits.
        const double frequency = 220.0 * (channel + 1);
        return static_cast<short>(8000.0 * std::sin(2.0 * M_PI * frequency * frame / rate));
    });
}

std::string ProtectedWmaBytes() {
    const std::string headerObject("\x30\x26\xB2\x75\x8E\x66\xCF\x11\xA6\xD9\x00\xAA\x00\x62\xCE\x6C", 16);
    const std::string contentEncryption("\xFB\xB3\x11\x22\x23\xBD\xD2\x11\xB4\xB7\x00\xA0\xC9\x55\xFC\x6E", 16);
    std::string bytes = headerObject;
    // The header's own 16 + 4 + 4 + 4 + 2 = 30 bytes plus its child's 16 + 4 + 4 = 24; each size
    // is written as two 32-bit halves, the high half 0.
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
    // The "\\n" puts a backslash and an n into the file, not a line break.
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
        "ErroLoadDRM=ErroLoadDRM text\n"
        "ReasonNotAFile=ReasonNotAFile text\n";
    // If writing fails, && skips loading, and the result is false.
    return WriteBytes(path, text) && Lexicant::GetInstance()->LoadLanguageFile(path);
}

} // namespace editor_testing
