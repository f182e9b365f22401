#include "platform/persistence/ChordSheetChordLineRule.h"

#include "chordsheet/core/Especialista.h"
#include "chordsheet/core/Utilitarios.h"

namespace persistence {

bool ChordSheetChordLineRule::IsChordName(const std::string& token)
{
    // The program's parser reports a name it cannot read by raising; nothing of that may
    // leave this library.
    try {
        lyrabook::Especialista::getInstancia()->getCodigoAcorde(token);
        return true;
    } catch (...) {
        return false;
    }
}

bool ChordSheetChordLineRule::IsChordLine(const std::string& line)
{
    return lyrabook::isLinhaAcordes(line);
}

}
