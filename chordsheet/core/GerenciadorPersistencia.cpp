#include "chordsheet/core/GerenciadorPersistencia.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

#include "platform/vcl/Codificacao.h"
#include "chordsheet/core/DException.h"
#include "chordsheet/core/Textos.h"

namespace lyrabook {

namespace fs = std::filesystem;

namespace {

const char FimDeArquivo = 26; // Ctrl-Z ends a text file

DException permissaoNegada() { return DException(Textos::getTexto("geral", "erroPermissaoNegada")); }

// A file there that this user may not read: that reason is worth saying wherever the name came
// from, unlike a name that names nothing.
ArquivoRecusadoException leituraNegada()
{
    return ArquivoRecusadoException(Textos::getTexto("geral", "erroPermissaoNegada"));
}

// What a name stands for when it is no plain file, said in words: no such thing is a sheet.
ArquivoRecusadoException naoEhArquivo(mode_t tipo)
{
    if (S_ISDIR(tipo))
        return ArquivoRecusadoException(Textos::getTexto("geral", "arquivoEhPasta"));
    if (S_ISFIFO(tipo))
        return ArquivoRecusadoException(Textos::getTexto("geral", "arquivoEhPipe"));
    if (S_ISCHR(tipo) || S_ISBLK(tipo))
        return ArquivoRecusadoException(Textos::getTexto("geral", "arquivoEhDispositivo"));
    return ArquivoRecusadoException(Textos::getTexto("geral", "arquivoEspecial"));
}

// A descriptor open for reading, closed with its owner.
class Descritor {
public:
    explicit Descritor(int numero) : numero(numero) {}
    ~Descritor() { ::close(numero); }
    Descritor(const Descritor&) = delete;
    Descritor& operator=(const Descritor&) = delete;
    int get() const { return numero; }

private:
    int numero;
};

ArquivoRecusadoException muitoGrande()
{
    return ArquivoRecusadoException(Textos::getTexto("geral", "arquivoMuitoGrande"));
}

DException espacoInsuficiente()
{
    return DException(Textos::getTexto("geral", "erroEspacoInsuficiente"));
}

// The most bytes a file of a text within the limit can take: four per character (UTF-8, or
// UTF-16 with surrogates) and a byte-order mark (three in UTF-8). A larger file is refused
// unread.
const std::uintmax_t BytesMaximosArquivo = 4 * TamanhoMaximoCifra + 3;

// The bytes up to the first Ctrl-Z.
std::string ateFimDeArquivo(std::string texto)
{
    std::string::size_type fim = texto.find(FimDeArquivo);
    if (fim != std::string::npos)
        texto.resize(fim);
    return texto;
}

// The file's text in UTF-8: UTF-16 when it starts with that byte-order mark, else UTF-8 or
// Windows-1252. Ctrl-Z ends the text in either. A byte-order mark is no part of the text.
std::string decodificar(const std::string& bytes)
{
    const bool littleEndian = bytes.compare(0, 2, "\xFF\xFE") == 0;
    if (littleEndian || bytes.compare(0, 2, "\xFE\xFF") == 0)
        return ateFimDeArquivo(utf16ParaUtf8(bytes.substr(2), !littleEndian));
    const std::size_t marca = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    return paraUtf8(ateFimDeArquivo(bytes.substr(marca)));
}

// CR LF becomes LF, as a text-mode read delivers it.
std::string lerComoTexto(const std::string& bytes)
{
    std::string texto;
    texto.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            continue;
        texto += bytes[i];
    }
    return texto;
}

// Every LF without its CR gets one: the line ends of a file read, and of a text written.
std::string repararFinsDeLinha(const std::string& texto)
{
    std::string reparado;
    reparado.reserve(texto.size() + texto.size() / 16);
    for (std::size_t i = 0; i < texto.size(); ++i) {
        if (texto[i] == '\n' && (i == 0 || texto[i - 1] != '\r'))
            reparado += '\r';
        reparado += texto[i];
    }
    return reparado;
}

// An existing file that cannot be opened for writing keeps its protection: we do not
// replace it just because its folder would allow a rename.
bool podeEscrever(const fs::path& caminho)
{
    std::error_code erro;
    fs::file_status estado = fs::status(caminho, erro);
    if (fs::is_directory(estado))
        return false;
    if (!fs::exists(estado))
        return true;
    std::ofstream teste(caminho, std::ios::binary | std::ios::app);
    return teste.is_open();
}

// Saving through a symbolic link replaces the file it points to, not the link.
fs::path destinoReal(const fs::path& caminho)
{
    std::error_code erro;
    if (!fs::is_symlink(caminho, erro))
        return caminho;
    fs::path destino = fs::weakly_canonical(caminho, erro);
    return erro ? caminho : destino;
}

fs::path nomeTemporario(const fs::path& caminho)
{
    std::random_device aleatorio;
    fs::path temporario = caminho;
    temporario += ".~" + std::to_string(aleatorio()) + ".tmp";
    return temporario;
}

}

std::uintmax_t tamanhoCifra(const std::string& texto)
{
    std::uintmax_t tamanho = 0;
    for (std::size_t i = 0; i < texto.size(); i += comprimentoCaractere(texto, i))
        if (texto[i] != '\n' || i == 0 || texto[i - 1] != '\r')
            ++tamanho;
    return tamanho;
}

GerenciadorPersistencia* GerenciadorPersistencia::getInstancia()
{
    static GerenciadorPersistencia* instancia = new GerenciadorPersistencia();
    return instancia;
}

void GerenciadorPersistencia::salvar(const std::string& caminho, const std::string& texto) const
{
    if (caminho.empty())
        throw permissaoNegada();
    fs::path destino = destinoReal(caminho);
    if (!podeEscrever(destino))
        throw permissaoNegada();
    fs::path temporario = nomeTemporario(destino);
    std::error_code erro;
    {
        std::ofstream arquivo(temporario, std::ios::binary | std::ios::trunc);
        if (!arquivo.is_open())
            throw permissaoNegada();
        std::string bytes = repararFinsDeLinha(texto);
        arquivo.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        arquivo.close();
        if (arquivo.fail()) {
            fs::remove(temporario, erro);
            throw espacoInsuficiente();
        }
    }
    // The replacement keeps the access rights of the file it replaces.
    fs::file_status anterior = fs::status(destino, erro);
    if (!erro && fs::exists(anterior))
        fs::permissions(temporario, anterior.permissions(), erro);
    fs::rename(temporario, destino, erro);
    if (erro) {
        fs::remove(temporario, erro);
        throw permissaoNegada();
    }
}

std::string GerenciadorPersistencia::carregar(const std::string& caminho) const
{
    if (caminho.empty())
        throw permissaoNegada();
    // Only a plain file, found so before anything opens it: a folder cannot be read, a pipe
    // waits for a writer for ever, and a device may act on being opened or never end.
    struct stat info {};
    if (::stat(caminho.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
        throw naoEhArquivo(info.st_mode);
    // Without waiting, and checked again once open: the name may stand for a pipe by now.
    const int numero = ::open(caminho.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (numero < 0) {
        if (errno == EACCES)
            throw leituraNegada();
        throw permissaoNegada();
    }
    Descritor arquivo(numero);
    if (::fstat(arquivo.get(), &info) != 0)
        throw permissaoNegada();
    if (!S_ISREG(info.st_mode))
        throw naoEhArquivo(info.st_mode);
    ::fcntl(arquivo.get(), F_SETFL, 0); // a plain file's reads wait for the disk as any read does
    if (static_cast<std::uintmax_t>(info.st_size) > BytesMaximosArquivo)
        throw muitoGrande();
    // Read up to the limit whatever the size said: the file may have grown since, and a file
    // of the system may say nothing of its size.
    std::string bytes;
    char bloco[64 * 1024];
    for (;;) {
        const ssize_t lidos = ::read(arquivo.get(), bloco, sizeof bloco);
        if (lidos == 0)
            break;
        if (lidos < 0) {
            if (errno == EINTR)
                continue;
            throw permissaoNegada();
        }
        bytes.append(bloco, static_cast<std::size_t>(lidos));
        if (bytes.size() > BytesMaximosArquivo)
            throw muitoGrande();
    }
    std::string texto = repararFinsDeLinha(lerComoTexto(decodificar(bytes)));
    if (tamanhoCifra(texto) > TamanhoMaximoCifra)
        throw muitoGrande();
    return texto;
}

}
