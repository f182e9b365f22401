// Writes the demo song that the main job plays when it is given no song.
// Usage: velorin-demo-song <output.wav>
#include <cstdio>

#include "data/demo/DemoSong.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output.wav>\n", argv[0]);
    return 2;
  }
  constexpr int kSampleRate = 44100;
  if (!demo::WriteWaveFile(argv[1], demo::Synthesise(demo::DemoSong(), kSampleRate), kSampleRate)) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
    return 1;
  }
  return 0;
}
