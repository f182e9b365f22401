#include "platform/vcl/ImagemRGB.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace lyrabook {

ImagemRGB::ImagemRGB(int largura, int altura)
    : largura(largura < 0 ? 0 : largura), altura(altura < 0 ? 0 : altura),
      bytes(static_cast<std::size_t>(this->largura) * static_cast<std::size_t>(this->altura) * 3)
{
}

const std::uint8_t* ImagemRGB::getPixel(int x, int y) const
{
    return bytes.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(largura) +
                           static_cast<std::size_t>(x)) * 3;
}

std::uint8_t* ImagemRGB::getPixel(int x, int y)
{
    return const_cast<std::uint8_t*>(static_cast<const ImagemRGB*>(this)->getPixel(x, y));
}

namespace {

// libjpeg reports fatal errors through error_exit, which must not return: jump back to the
// decoder. Warnings (corrupt data, premature end) are counted and make the picture damaged.
struct ErroJPEG {
    jpeg_error_mgr padrao;
    std::jmp_buf retorno;
};

void sairComErro(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErroJPEG*>(info->err)->retorno, 1);
}

void registrarMensagem(j_common_ptr info, int nivel)
{
    if (nivel < 0)
        ++info->err->num_warnings;
}

void silenciar(j_common_ptr) {}

// Pictures larger than this are refused rather than allocated: 4096 x 4096 pixels (48 MB of
// RGB), far above what a form shows.
constexpr long long MaximoPixels = 4096LL * 4096;

// Everything that lives across setjmp sits in this record, reached through a pointer.
struct Decodificacao {
    jpeg_decompress_struct info;
    ErroJPEG erro;
    std::unique_ptr<ImagemRGB> imagem;
};

bool decodificar(Decodificacao& d, const std::string& bytes)
{
    d.info.err = jpeg_std_error(&d.erro.padrao);
    d.erro.padrao.error_exit = sairComErro;
    d.erro.padrao.emit_message = registrarMensagem;
    d.erro.padrao.output_message = silenciar;
    if (setjmp(d.erro.retorno)) {
        jpeg_destroy_decompress(&d.info);
        return false;
    }
    jpeg_create_decompress(&d.info);
    jpeg_mem_src(&d.info, reinterpret_cast<const unsigned char*>(bytes.data()),
                 static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&d.info, TRUE) != JPEG_HEADER_OK) {
        jpeg_destroy_decompress(&d.info);
        return false;
    }
    // The size is checked as soon as the header declares it: starting the decoder already
    // allocates for the whole picture (a progressive one keeps all of it), and a picture of a
    // few hundred bytes may declare any size.
    if (static_cast<long long>(d.info.image_width) * d.info.image_height > MaximoPixels) {
        jpeg_destroy_decompress(&d.info);
        return false;
    }
    d.info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&d.info);
    if (d.info.output_components != 3) {
        jpeg_destroy_decompress(&d.info);
        return false;
    }
    d.imagem = std::make_unique<ImagemRGB>(static_cast<int>(d.info.output_width),
                                           static_cast<int>(d.info.output_height));
    while (d.info.output_scanline < d.info.output_height) {
        JSAMPROW linha = d.imagem->getPixel(0, static_cast<int>(d.info.output_scanline));
        jpeg_read_scanlines(&d.info, &linha, 1);
    }
    jpeg_finish_decompress(&d.info);
    bool intacta = d.erro.padrao.num_warnings == 0;
    jpeg_destroy_decompress(&d.info);
    return intacta;
}

}

std::unique_ptr<ImagemRGB> decodificarJPEG(const std::string& bytes)
{
    if (bytes.empty())
        return nullptr;
    auto d = std::make_unique<Decodificacao>();
    if (!decodificar(*d, bytes))
        return nullptr;
    return std::move(d->imagem);
}

std::string codificarJPEG(const ImagemRGB& imagem, int qualidade)
{
    if (imagem.getLargura() == 0 || imagem.getAltura() == 0)
        return std::string();
    // As in decoding, what lives across setjmp is reached through a pointer set before it.
    struct Compressao {
        jpeg_compress_struct info;
        ErroJPEG erro;
        unsigned char* saida = nullptr;
        unsigned long tamanho = 0;
    };
    auto c = std::make_unique<Compressao>();
    c->info.err = jpeg_std_error(&c->erro.padrao);
    c->erro.padrao.error_exit = sairComErro;
    if (setjmp(c->erro.retorno)) {
        jpeg_destroy_compress(&c->info);
        std::free(c->saida);
        return std::string();
    }
    jpeg_create_compress(&c->info);
    jpeg_mem_dest(&c->info, &c->saida, &c->tamanho);
    c->info.image_width = static_cast<JDIMENSION>(imagem.getLargura());
    c->info.image_height = static_cast<JDIMENSION>(imagem.getAltura());
    c->info.input_components = 3;
    c->info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c->info);
    jpeg_set_quality(&c->info, qualidade, TRUE);
    jpeg_start_compress(&c->info, TRUE);
    while (c->info.next_scanline < c->info.image_height) {
        // libjpeg takes non-const rows but only reads them.
        JSAMPROW linha =
            const_cast<JSAMPROW>(imagem.getPixel(0, static_cast<int>(c->info.next_scanline)));
        jpeg_write_scanlines(&c->info, &linha, 1);
    }
    jpeg_finish_compress(&c->info);
    std::string bytes(reinterpret_cast<const char*>(c->saida), c->tamanho);
    jpeg_destroy_compress(&c->info);
    std::free(c->saida);
    return bytes;
}

}
