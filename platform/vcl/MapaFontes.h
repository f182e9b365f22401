#pragma once
// Font names of the original platform that a Debian desktop lacks, mapped to installed fonts
// of the same kind (package fonts-liberation2). "Lucida Console" must stay fixed-pitch: chord
// names stand over their syllables only when every character has the same width.

#include <string>

namespace lyrabook {

// The installed font that stands in for the named one; the name itself when it needs none.
// Names compare without regard to ASCII case.
std::string fonteInstalada(const std::string& nome);

}
