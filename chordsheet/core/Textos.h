#pragma once
// Where the core of the chord-sheet program gets its language texts. The core reads only a few
// (the language's name, which chooses the chord grammar, and some error messages); the
// program's language manager, which also loads pictures and needs the GUI layer, installs
// itself as the source at start-up. Without a source every text is empty, so the core works
// in the international convention with empty messages.

#include <map>
#include <string>
#include <utility>

namespace lyrabook {

class FonteTextos {
public:
    virtual ~FonteTextos() = default;
    // The text of key in section of the current language; empty when there is none.
    virtual std::string getTexto(const std::string& secao, const std::string& chave) const = 0;
};

class Textos {
public:
    Textos() = delete;

    // Installs the source (not owned; it must outlive its use) and returns the previous one.
    static const FonteTextos* instalarFonte(const FonteTextos* fonte);
    static std::string getTexto(const std::string& secao, const std::string& chave);
    // True when the current language is "Português (Brasil)", byte for byte.
    static bool isPortuguesBrasil();
};

// A source held in memory: for tests and for a program that has its texts at hand.
class TabelaTextos : public FonteTextos {
public:
    void definir(const std::string& secao, const std::string& chave, const std::string& valor);
    std::string getTexto(const std::string& secao, const std::string& chave) const override;

private:
    std::map<std::pair<std::string, std::string>, std::string> textos;
};

// Installs a source for the lifetime of the object, then puts the previous one back.
class FonteTextosInstalada {
public:
    explicit FonteTextosInstalada(const FonteTextos& fonte);
    ~FonteTextosInstalada();
    FonteTextosInstalada(const FonteTextosInstalada&) = delete;
    FonteTextosInstalada& operator=(const FonteTextosInstalada&) = delete;

private:
    const FonteTextos* anterior;
};

}
