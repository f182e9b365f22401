// lyrabook_preview: the chord-sheet program's print preview on long sheets. For a sheet of the
// given sizes (default 2 and 5 MB, made here: verses of a chord line and a lyric line, a blank
// line between verses) it prints
// - the time to find the sheet's chord pieces and to hand them to the print engine (what
//   Preview does first);
// - the time of the first layout of every page (lyrics, chords and fretted diagrams, on A4 at
//   300 dots per inch, the page of the toolkit's print-to-file printer where A4 is the paper);
// - the time of a page turn once laid out (the page drawn as the preview shows it), the mean and
//   the slowest of 20 turns spread over the sheet, and how many layouts they made.
// Wall-clock time, and the CPU time of this process beside it (a busy machine inflates the
// first, not the second).
//
// Usage: lyrabook_preview [megabytes ...]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/CpuClock.h"
#include "chordsheet/core/GerenciadorInstrumentos.h"
#include "chordsheet/core/Textos.h"
#include "chordsheet/core/TransposicaoCifra.h"
#include "chordsheet/print/GerenciadorImpressao.h"

namespace {

using namespace lyrabook;
using Clock = std::chrono::steady_clock;

double milissegundosDesde(Clock::time_point inicio)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - inicio).count();
}

// A sheet of about that many bytes, lines ending in CR LF as a sheet file has them.
std::string folhaDe(std::size_t bytes)
{
    const char* const acordes[] = {"C", "G/B", "Am7", "F7M", "G7(4)", "Em", "D7(9)", "Bb", "F#m7(b5)", "E7"};
    std::string folha;
    for (int verso = 0; folha.size() < bytes; ++verso) {
        folha += std::string(acordes[verso % 10]) + "        " + acordes[(verso * 7 + 3) % 10] + "       " +
                 acordes[(verso * 3 + 1) % 10] + "\r\n";
        folha += "Verse " + std::to_string(verso) + ", sung softly along the road we walked\r\n";
        if (verso % 8 == 7)
            folha += "\r\n";
    }
    return folha;
}

struct Destino : DestinoVisualizacao {
    void desenharPaginaVisualizacao(const ImagemPagina& pagina, int quantidade, int, int, double) override
    {
        quantidadePaginas = quantidade;
        pixels = pagina.rgb.size();
    }
    int quantidadePaginas = 0;
    std::size_t pixels = 0;
};

void medir(double megabytes)
{
    const std::string folha = folhaDe(static_cast<std::size_t>(megabytes * 1024 * 1024));
    GerenciadorImpressao& motor = *GerenciadorImpressao::getInstancia();
    const InstrumentoCordas& violao = *GerenciadorInstrumentos::getInstancia()->getInstrumentoAtual();
    Destino destino;
    motor.setDestinoVisualizacao(&destino);
    motor.setPaginaImpressora(2480, 3507);  // A4 at 300 dots per inch

    Clock::time_point inicio = Clock::now();
    const std::vector<std::string> trechos = colecionarTrechosAcordes(folha);
    const std::string texto = textoParaImpressao(folha);
    const double leitura = milissegundosDesde(inicio);
    inicio = Clock::now();
    motor.limparAcordes();
    for (const std::string& trecho : trechos)
        motor.adicionarAcorde(trecho);
    motor.setInstrumentoDiagrama(false);
    motor.setTexto(texto);
    const double coleta = milissegundosDesde(inicio);

    inicio = Clock::now();
    motor.visualizar(0, 0, 1, 100, motor.getAcordes(), texto, violao, false);
    const double primeira = milissegundosDesde(inicio);
    const int paginas = destino.quantidadePaginas;

    const int diagramacoes = motor.getQuantidadeDiagramacoes();
    double soma = 0, maior = 0, somaCpu = 0, maiorCpu = 0;
    const int voltas = 20;
    for (int i = 1; i <= voltas; ++i) {
        inicio = Clock::now();
        const double cpu = bench::CpuSeconds();
        motor.atualizarVisualizacao(1 + static_cast<int>(static_cast<long long>(paginas - 1) * i / voltas), 100, false);
        const double virada = milissegundosDesde(inicio), viradaCpu = (bench::CpuSeconds() - cpu) * 1000;
        soma += virada;
        maior = std::max(maior, virada);
        somaCpu += viradaCpu;
        maiorCpu = std::max(maiorCpu, viradaCpu);
    }
    std::printf("%.1f MB sheet, %zu bytes: %d pages\n", megabytes, folha.size(), paginas);
    std::printf("  chord pieces found in the sheet (%zu)  %9.1f ms\n", trechos.size(), leitura);
    std::printf("  chords handed to the engine (%d diagrams) %6.1f ms\n", motor.getAcordes().size(), coleta);
    std::printf("  first layout and page 1                 %9.1f ms\n", primeira);
    std::printf("  page turn, mean of %d                   %9.1f ms (CPU %.1f ms)\n", voltas, soma / voltas,
                somaCpu / voltas);
    std::printf("  page turn, slowest                      %9.1f ms (CPU %.1f ms)\n", maior, maiorCpu);
    std::printf("  layouts made by the page turns          %9d\n", motor.getQuantidadeDiagramacoes() - diagramacoes);
    motor.setDestinoVisualizacao(nullptr);
}

}

int main(int argc, char** argv)
{
    TabelaTextos textos;
    textos.definir("EspecificacaoIdioma", "nomeIdioma", "English");
    textos.definir("geral", "tituloAplicacao", "Lyrabook");
    textos.definir("parametros", "urlNorvane", "www.norvane.com");
    textos.definir("parametros", "nomeArquivoBaseAcordes", "BaseAcordesViolao.dat");
    FonteTextosInstalada instalada(textos);

    std::vector<double> tamanhos;
    for (int i = 1; i < argc; ++i)
        tamanhos.push_back(std::atof(argv[i]));
    if (tamanhos.empty())
        tamanhos = {2, 5};
    for (double megabytes : tamanhos)
        medir(megabytes);
    return 0;
}
