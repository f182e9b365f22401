// Writes one language file of the chord-sheet program and its picture file:
//   lyrabook-language-generator <template.idm.in> <output folder> <base name>
// gives "<folder>/<base name>.idm" and "<folder>/<base name>.dat". Every "@picture:<name>@" in
// the template becomes the "offset,length" of that picture in the ".dat" file, drawn here and
// JPEG-encoded with the chord-sheet core's encoder. Both files are written to temporary names and then renamed into place.

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "platform/vcl/ImagemRGB.h"

namespace {

// One 8-bit RGB colour, copied into the three bytes of a pixel by Tela::ponto.
struct Cor {
    unsigned char r, g, b;
};

// Drawing surface that owns the picture's RGB image. Every shape goes through ponto, so anything
// drawn past the edges is clipped instead of being written out of range.
class Tela {
public:
    Tela(int largura, int altura, Cor fundo) : imagem(largura, altura)
    {
        // The canvas starts out filled with the background colour.
        retangulo(0, 0, largura, altura, fundo);
    }

    void ponto(int x, int y, Cor cor)
    {
        if (x < 0 || y < 0 || x >= imagem.getLargura() || y >= imagem.getAltura())
            return;
        // Red, green and blue go into the pixel's first three bytes.
        std::uint8_t* p = imagem.getPixel(x, y);
        p[0] = cor.r;
        p[1] = cor.g;
        p[2] = cor.b;
    }

    void retangulo(int x, int y, int l, int a, Cor cor)
    {
        // A zero or negative width or height draws nothing.
        for (int j = y; j < y + a; ++j)
            for (int i = x; i < x + l; ++i)
                ponto(i, j, cor);
    }

    // A ring between two radii (a disc when interno is 0).
    void anel(int cx, int cy, double interno, double externo, Cor cor)
    {
        // Scans the bounding square with a one-pixel margin and keeps each pixel whose distance
        // from the centre lies in [interno, externo], with both ends included.
        for (int y = cy - static_cast<int>(externo) - 1; y <= cy + externo + 1; ++y)
            for (int x = cx - static_cast<int>(externo) - 1; x <= cx + externo + 1; ++x) {
                double d = std::hypot(x - cx, y - cy);
                if (d >= interno && d <= externo)
                    ponto(x, y, cor);
            }
    }

    int getLargura() const { return imagem.getLargura(); }
    const lyrabook::ImagemRGB& getImagem() const { return imagem; }

private:
    lyrabook::ImagemRGB imagem;
};

// 5 x 7 capitals for the title, one row per string, '#' for a lit cell.
const std::map<char, std::vector<std::string>> Letras = {
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
};

void escrever(Tela& tela, const std::string& texto, int y, int escala, Cor cor)
{
    // Each glyph is 5 cells wide plus one cell of spacing.
    const int passo = 6 * escala;
    // Centres the text without its trailing gap. LYRABOOK at scale 4 is 8 * 24 - 4 = 188 pixels
    // wide, so on a 250-pixel canvas it starts at x = 31.
    int x = (tela.getLargura() - static_cast<int>(texto.size()) * passo + escala) / 2;
    for (char c : texto) {
        auto letra = Letras.find(c);
        // A character with no glyph, such as a space, still moves the pen on by one step.
        if (letra != Letras.end())
            for (int linha = 0; linha < 7; ++linha)
                for (int coluna = 0; coluna < 5; ++coluna)
                    if (letra->second[linha][coluna] == '#')
                        tela.retangulo(x + coluna * escala, y + linha * escala, escala, escala, cor);
        x += passo;
    }
}

// The about box's picture: the title over a guitar's sound hole and strings, on the box's
// own blue (33, 100, 173) so that it blends into the form around it.
Tela desenharEntrada()
{
    const Cor azul{33, 100, 173};
    const Cor azulClaro{74, 140, 210};
    const Cor escuro{16, 40, 80};
    const Cor branco{250, 250, 250};
    const Cor corda{220, 210, 170};
    Tela tela(250, 250, azul);
    // Later shapes paint over earlier ones: a light disc of radius 70, then a dark hole of radius
    // 46, then a white ring from 50 to 56 in the light band.
    tela.anel(125, 160, 0, 70, azulClaro);
    tela.anel(125, 160, 0, 46, escuro);
    tela.anel(125, 160, 50, 56, branco);
    // Six strings, each 2 pixels wide and 15 pixels apart, span x = 87 to 164 and run from y = 70
    // to the bottom edge.
    for (int i = 0; i < 6; ++i)
        tela.retangulo(87 + i * 15, 70, 2, 180, corda);
    // A white bar across the top ends of the strings.
    tela.retangulo(70, 70, 110, 6, branco);
    // Seven rows at scale 4 make the title 28 pixels tall, from y = 20 to 47, so it sits above the
    // bar.
    escrever(tela, "LYRABOOK", 20, 4, branco);
    return tela;
}

// The picture names a template may use after "@picture:", each paired with the function that draws
// it. A new picture needs an entry here.
const std::map<std::string, std::function<Tela()>> Imagens = {
    {"splash", desenharEntrada},
};

bool gravar(const std::filesystem::path& caminho, const std::string& bytes)
{
    std::filesystem::path temporario = caminho;
    temporario += ".tmp";
    {
        std::ofstream arquivo(temporario, std::ios::binary | std::ios::trunc);
        arquivo.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!arquivo.flush()) {
            std::cerr << "cannot write " << temporario << '\n';
            return false;
        }
    }
    std::error_code erro;
    std::filesystem::rename(temporario, caminho, erro);
    if (erro) {
        std::cerr << "cannot rename " << temporario << ": " << erro.message() << '\n';
        std::filesystem::remove(temporario, erro);
        return false;
    }
    return true;
}

}

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: lyrabook-language-generator <template> <output folder> <base name>\n";
        return 2;
    }
    std::ifstream modelo(argv[1], std::ios::binary);
    if (!modelo) {
        std::cerr << "cannot read " << argv[1] << '\n';
        return 1;
    }
    // Reads the whole template unchanged, as raw bytes.
    std::string texto((std::istreambuf_iterator<char>(modelo)), std::istreambuf_iterator<char>());

    std::string imagens;
    std::map<std::string, std::string> faixas;
    const std::string abertura = "@picture:";
    for (std::size_t inicio = texto.find(abertura); inicio != std::string::npos;
         inicio = texto.find(abertura, inicio)) {
        // The name runs up to the next '@'. A marker with no closing '@' ends the substitution,
        // and that marker and the rest of the text stay as they are.
        std::size_t fim = texto.find('@', inicio + abertura.size());
        if (fim == std::string::npos)
            break;
        const std::string nome = texto.substr(inicio + abertura.size(), fim - inicio - abertura.size());
        auto imagem = Imagens.find(nome);
        // An unknown name stops the program before any file is written.
        if (imagem == Imagens.end()) {
            std::cerr << argv[1] << ": unknown picture '" << nome << "'\n";
            return 1;
        }
        // Each picture is drawn and encoded only once, and any repeated markers reuse its range.
        if (faixas.count(nome) == 0) {
            const std::string jpeg = lyrabook::codificarJPEG(imagem->second().getImagem());
            if (jpeg.empty()) {
                std::cerr << "cannot encode picture '" << nome << "'\n";
                return 1;
            }
            // The offset is the size of the .dat contents before this picture is appended. A first
            // picture of 5000 bytes gives "0,5000", and the next picture starts at 5000.
            faixas[nome] = std::to_string(imagens.size()) + "," + std::to_string(jpeg.size());
            imagens += jpeg;
        }
        texto.replace(inicio, fim + 1 - inicio, faixas[nome]);
        // Searching resumes after the inserted range, so the inserted text is not scanned again.
        inicio += faixas[nome].size();
    }

    const std::filesystem::path pasta(argv[2]);
    const std::string base = argv[3];
    // The .dat file is written first. If that fails, the short-circuit skips writing the .idm
    // file.
    return gravar(pasta / (base + ".dat"), imagens) && gravar(pasta / (base + ".idm"), texto) ? 0 : 1;
}
