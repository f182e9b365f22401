// Songs as the media player's own decoder plays them (WAV, MP3, WMA; the first byte chooses the
// name, the rest is the file): opened, measured to the exact frame, then read as playback does
// (through, from the middle, past the end, back to the start). Besides the sanitizers: the
// song may not last far longer than its bytes can carry, and what is read must agree with the
// measured length (AudioOracle.h).

#include "fuzz/targets/AudioOracle.h"
#include "platform/player/StreamedSong.h"
#include "platform/player/app/AudioFile.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const char* const names[] = {"song.wav", "song.mp3", "song.wma"};
    const fuzz::Chosen input = fuzz::ChooseForm(data, size, 3);
    std::string error;
    std::unique_ptr<wmp::AudioSource> source =
        wmp::OpenAudioFile(fuzz::WriteScratchFile(names[input.form], input.data, input.size), &error);
    if (!source) return 0;
    wmp::StreamedSong song(std::move(source), 0.25);
    while (song.Measure()) {
    }
    fuzz::CheckSongLength(song.DurationSeconds(), input.size);

    const std::size_t frames = song.FrameCount();
    const std::size_t channels = static_cast<std::size_t>(song.Channels());
    std::vector<std::int16_t> out(4096 * channels);
    const auto expect = [&](std::size_t first, std::size_t count) {
        const std::size_t read = song.Read(first, out.data(), count);
        // A file may fail while it is read a second time, never give more than it holds.
        if (read > (first < frames ? frames - first : 0))
            fuzz::Fail("read " + std::to_string(read) + " frames at " + std::to_string(first) + " of " +
                       std::to_string(frames));
    };
    for (std::size_t first = 0; first < frames && first < 200000; first += 4096) expect(first, 4096);
    expect(frames / 2, 4096);
    expect(frames, 4096);
    expect(frames + 100000, 16);
    expect(0, 4096);
    return 0;
}
