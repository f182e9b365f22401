#pragma once
// The chord-sheet program's command line: every argument together, joined by blanks, names the
// sheet to open (a path with blanks may come unquoted, split over several arguments; the
// plug-in and the editor pass their print hand-off file this way).

#include <string>
#include <vector>

namespace lyrabook {

// argumentos: without the program's name. Empty when there are none.
std::string caminhoDaLinhaDeComando(const std::vector<std::string>& argumentos);

}
