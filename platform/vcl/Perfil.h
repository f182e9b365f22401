#pragma once
// Profile (INI) files as the class library reads them: lines end in CR LF, LF or CR and are
// trimmed of blanks and control characters; "[name]" opens a section, "key=value" adds a value.
// Text is UTF-8; a file that is not valid UTF-8 is read as Windows-1252.

#include <map>
#include <string>
#include <vector>

namespace lyrabook {

// The lines of a text (ends CR LF, LF or CR), each trimmed of blanks and control characters;
// empty lines are left out.
std::vector<std::string> linhasAparadas(const std::string& texto);

// The values of one section of a profile file, read like the system's profile-string reader:
// the first section of that name (either case) counts, keys are compared without regard to
// case, blanks around keys and values are dropped and the first value of a key wins.
class SecaoPerfil {
public:
    // Empty when the file cannot be read or has no such section.
    static SecaoPerfil ler(const std::string& caminho, const std::string& secao);

    // The value of the key; empty when there is none.
    std::string getValor(const std::string& chave) const;

private:
    std::map<std::string, std::string> valores; // keyed by the lower-cased key
};

}
