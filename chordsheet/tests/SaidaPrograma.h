#pragma once
// What a program (poppler's tools, in the print tests) prints on its standard output, started
// with an argument vector; its output goes through the file named.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace lyrabook_teste {

inline std::string saidaDe(std::vector<std::string> argumentos, const std::string& arquivoSaida)
{
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    posix_spawn_file_actions_addopen(&acoes, STDOUT_FILENO, arquivoSaida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> argv;
    for (std::string& argumento : argumentos)
        argv.push_back(argumento.data());
    argv.push_back(nullptr);
    pid_t filho = 0;
    int erro = posix_spawnp(&filho, argv[0], &acoes, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&acoes);
    if (erro != 0)
        return "cannot start " + argumentos[0];
    int estado = 0;
    waitpid(filho, &estado, 0);
    std::ifstream entrada(arquivoSaida);
    std::stringstream texto;
    texto << entrada.rdbuf();
    return texto.str();
}

}
