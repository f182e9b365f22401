/*
 * Finds the folder of a loaded module by its Windows-style name. It searches the process's loaded
 * objects for that name or its Linux form. If none matches, it falls back to the folder of the
 * running program.
 */
#include "chordsheet/core/Utilitarios.h"

#include <link.h>

#include <cctype>
#include <filesystem>
#include <system_error>

namespace lyrabook {

namespace {

std::string getPasta(const std::string& caminho)
{
    std::string::size_type barra = caminho.find_last_of('/');
    // The folder keeps its trailing slash; a path without any slash gives "./".
    return barra == std::string::npos ? std::string("./") : caminho.substr(0, barra + 1);
}

// The file name a Windows module name stands for on this system.
std::string getNomeLinux(const std::string& nomeModulo)
{
    std::string nome;
    for (char c : nomeModulo)
        nome += c == ' ' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto terminaCom = [&](const std::string& fim) {
        // The name must be strictly longer than the ending, so ".dll" alone is returned unchanged.
        return nome.size() > fim.size() && nome.compare(nome.size() - fim.size(), fim.size(), fim) == 0;
    };
    if (terminaCom(".dll"))
        return "lib" + nome.substr(0, nome.size() - 4) + ".so";
    if (terminaCom(".exe"))
        return nome.substr(0, nome.size() - 4);
    return nome;
}

struct Procura {
    std::string nomes[2];
    std::string caminho;
};

// dl_iterate_phdr callback; returning 1 stops the walk at the first match, and 0 continues.
int procurarModulo(struct dl_phdr_info* info, size_t, void* dados)
{
    auto* procura = static_cast<Procura*>(dados);
    if (info->dlpi_name == nullptr || info->dlpi_name[0] == '\0')
        return 0;
    std::string caminho = info->dlpi_name;
    // With no '/', npos + 1 is 0 and the whole name is kept.
    std::string arquivo = caminho.substr(caminho.find_last_of('/') + 1);
    for (const std::string& nome : procura->nomes) {
        // An empty search name never matches.
        if (!nome.empty() && arquivo == nome) {
            procura->caminho = caminho;
            return 1;
        }
    }
    return 0;
}

}

std::string getCaminhoModulo(const std::string& nomeModulo)
{
    Procura procura{{nomeModulo, getNomeLinux(nomeModulo)}, std::string()};
    dl_iterate_phdr(procurarModulo, &procura);
    if (!procura.caminho.empty())
        return getPasta(std::filesystem::path(procura.caminho).lexically_normal().string());
    std::error_code erro;
    std::filesystem::path programa = std::filesystem::read_symlink("/proc/self/exe", erro);
    // When /proc/self/exe cannot be read, the result is "./".
    return erro ? std::string("./") : getPasta(programa.string());
}

std::string intParaString(int n) { return std::to_string(n); }

}
