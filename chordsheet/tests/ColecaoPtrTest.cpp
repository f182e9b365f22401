// The owning chord collection: clones in, deletes what it holds, refuses nulls and bad indexes.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chordsheet/core/Acorde.h"
#include "chordsheet/core/ColecaoPtr.h"

namespace {

using namespace lyrabook;

// A chord with a code of its own (plain Acorde always has code 0) that counts live objects.
class AcordeContado : public Acorde {
public:
    // Acorde(nome) leaves the code at 0, so the given code is set afterwards; equality between
    // these chords then follows codigoDado.
    AcordeContado(const std::string& nome, CodigoAcorde codigoDado) : Acorde(nome)
    {
        codigo = codigoDado;
        ++vivos;
    }
    // Copies count too, so the clones the collection makes show up in vivos, and the decrement in
    // the destructor shows when the collection deletes them.
    AcordeContado(const AcordeContado& outro) : Acorde(outro) { ++vivos; }
    ~AcordeContado() override { --vivos; }
    AcordeContado* clone() const override { return new AcordeContado(*this); }

    // Shared by every test in the program: the exact counts checked below hold only if each
    // earlier test has destroyed all of its chords.
    static int vivos;
};

int AcordeContado::vivos = 0;

using Colecao = ColecaoPtr<AcordeContado>;

// Codes start at 1 and rise by one per name, so {"C", "D", "E"} gets 1, 2 and 3. The chord on the
// stack dies at the end of each turn, so the collection must keep a clone of it.
Colecao colecaoDe(const std::vector<std::string>& nomes)
{
    Colecao colecao;
    CodigoAcorde codigo = 1;
    for (const std::string& nome : nomes) {
        AcordeContado acorde(nome, codigo++);
        colecao.addElement(&acorde);
    }
    return colecao;
}

std::vector<std::string> nomes(const Colecao& colecao)
{
    std::vector<std::string> resultado;
    for (int i = 0; i < colecao.size(); ++i)
        resultado.push_back(colecao.getElement(i)->getName());
    return resultado;
}

TEST(ColecaoPtrTest, AddStoresIndependentClones)
{
    {
        // The inner block lets the test see vivos fall back to 0 once the collection is destroyed.
        Colecao colecao;
        auto* acorde = new AcordeContado("Am", 5);
        colecao.addElement(acorde);
        // Adding the same pointer twice stores two separate clones. Deleting the original
        // afterwards leaves both of them alive, which makes 2 live objects.
        colecao.addElement(acorde);
        delete acorde;
        ASSERT_EQ(colecao.size(), 2);
        EXPECT_NE(colecao.getElement(0), colecao.getElement(1));
        EXPECT_EQ(colecao.getElement(1)->getName(), "Am");
        EXPECT_EQ(colecao.getElement(1)->getCodigo(), 5u);
        EXPECT_EQ(AcordeContado::vivos, 2);
    }
    EXPECT_EQ(AcordeContado::vivos, 0);
}

TEST(ColecaoPtrTest, NullElementIsRefused)
{
    Colecao colecao = colecaoDe({"C"});
    try {
        colecao.addElement(nullptr);
        FAIL() << "no exception";
    } catch (const IllegalArgumentException& erro) {
        EXPECT_EQ(erro.getArgumento(), "NULL");
        EXPECT_EQ(erro.getDescricao(), "Elemento \xC3\xA9 NULL\n\rColecaoPtr<T>::addElement(T*)");
    }
    // The refused call leaves the one element from colecaoDe in place.
    EXPECT_EQ(colecao.size(), 1);
}

TEST(ColecaoPtrTest, GetElementOutsideTheCollection)
{
    Colecao colecao = colecaoDe({"C", "D"});
    // Below zero, equal to the size and far past it. For a two-element collection, 2 is already
    // outside.
    for (int indice : {-1, 2, 1000}) {
        try {
            colecao.getElement(indice);
            FAIL() << indice;
        } catch (const OutOfBoundsException& erro) {
            EXPECT_EQ(erro.getIndice(), indice);
            EXPECT_EQ(erro.getDescricao(), "Indice inv\xC3\xA1lido\n\rColecaoPtr<T>::getElement(int)");
        }
    }
}

TEST(ColecaoPtrTest, RemoveByIndexAndByEquality)
{
    Colecao colecao = colecaoDe({"C", "D", "E"});
    // removeElementAt reports a bad index as NotFoundException, with an empty message and trace,
    // rather than as the OutOfBoundsException of getElement. It removes nothing.
    for (int indice : {-1, 3}) {
        try {
            colecao.removeElementAt(indice);
            FAIL() << indice;
        } catch (const NotFoundException& erro) {
            EXPECT_EQ(erro.getMensagem(), "");
            EXPECT_TRUE(erro.getRastro().empty());
        }
    }
    EXPECT_EQ(colecao.size(), 3);

    // From C, D, E (codes 1, 2, 3), index 1 takes D; vivos falling to 2 shows its clone was
    // deleted.
    colecao.removeElementAt(1);
    EXPECT_EQ(nomes(colecao), (std::vector<std::string>{"C", "E"}));
    EXPECT_EQ(AcordeContado::vivos, 2);

    // Equality is by chord code, whatever the name.
    AcordeContado mesmoCodigo("outro nome", 3);
    // Code 3 matches E, the only chord left with it. Once E is gone, a second removal finds
    // nothing and throws.
    colecao.removeElement(&mesmoCodigo);
    EXPECT_EQ(nomes(colecao), (std::vector<std::string>{"C"}));
    EXPECT_THROW(colecao.removeElement(&mesmoCodigo), NotFoundException);

    colecao.removeAll();
    EXPECT_EQ(colecao.size(), 0);
    // removeAll deletes the held C; the one live object left is mesmoCodigo on the stack.
    EXPECT_EQ(AcordeContado::vivos, 1);
}

TEST(ColecaoPtrTest, Equality)
{
    EXPECT_TRUE(Colecao() == Colecao());
    // Both collections carry codes 1 and 2 in the same order, so they are equal despite the names;
    // the size and each code must match.
    EXPECT_TRUE(colecaoDe({"C", "D"}).equals(colecaoDe({"x", "y"})));
    EXPECT_FALSE(colecaoDe({"C", "D"}) == colecaoDe({"C"}));
    EXPECT_FALSE(colecaoDe({"C"}) == Colecao());
    Colecao outra;
    AcordeContado diferente("C", 99);
    outra.addElement(&diferente);
    // Same name and size, but code 99 against code 1, so the collections are unequal.
    EXPECT_FALSE(colecaoDe({"C"}) == outra);
}

TEST(ColecaoPtrTest, CopiesAreDeep)
{
    {
        Colecao original = colecaoDe({"C", "G"});
        Colecao copia(original);
        Colecao atribuida = colecaoDe({"A", "B", "D"});
        // Assigning over three elements must delete them, and the self-assignment that follows
        // must keep C and G.
        atribuida = original;
        original = original;
        EXPECT_EQ(nomes(original), (std::vector<std::string>{"C", "G"}));
        EXPECT_EQ(nomes(atribuida), (std::vector<std::string>{"C", "G"}));
        EXPECT_NE(copia.getElement(0), original.getElement(0));
        original.removeAll();
        EXPECT_EQ(nomes(copia), (std::vector<std::string>{"C", "G"}));
        // copia and atribuida hold two clones each; the clones in original were deleted by
        // removeAll.
        EXPECT_EQ(AcordeContado::vivos, 4);
    }
    EXPECT_EQ(AcordeContado::vivos, 0);
}

TEST(ColecaoPtrTest, SortsByNameOrder)
{
    Colecao vazia;
    vazia.sort();
    EXPECT_EQ(vazia.size(), 0);

    Colecao colecao = colecaoDe({"Gb", "C#", "G", "C7", "Am", "C", "Bb", "B7", "\xC3\x89"});
    colecao.sort();
    // Bytes above 127 compare as negative, so a name starting with one sorts first.
    EXPECT_EQ(nomes(colecao), (std::vector<std::string>{"\xC3\x89", "Am", "B7", "Bb", "C", "C7",
                                                        "C#", "G", "Gb"}));
}

TEST(AcordeTest, NameOrder)
{
    struct Caso {
        const char* a;
        const char* b;
        bool menor;
    } casos[] = {
        {"C7", "C#", true},  {"C#", "C7", false}, {"G", "Gb", true},   {"Gb", "G", false},
        {"Cm", "C#", true},  {"C#", "Db", true},  {"C#m", "C#7", false}, {"A", "B", true},
        {"Am", "Am", false}, {"", "C", true},     {"Db", "C#", false}, {"Bb", "Ab", false},
    };
    // Each pair is checked in one direction only; a pair listed both ways shows the order is
    // strict. C7 before C# shows the order is not that of raw bytes, since '#' has the lower byte
    // value.
    for (const Caso& caso : casos)
        EXPECT_EQ(Acorde(caso.a) < Acorde(caso.b), caso.menor) << caso.a << " < " << caso.b;
}

TEST(AcordeTest, SetNomeClearsTheCodeAndCloneKeepsIt)
{
    AcordeContado acorde("Am", 7);
    // The clone keeps code 7, so it compares equal; setNome then resets the source's code to 0,
    // and the two differ.
    std::unique_ptr<Acorde> copia(acorde.clone());
    EXPECT_EQ(copia->getCodigo(), 7u);
    EXPECT_TRUE(*copia == acorde);
    acorde.setNome("C");
    EXPECT_EQ(acorde.getCodigo(), 0u);
    EXPECT_TRUE(*copia != acorde);
    EXPECT_TRUE(Acorde("C") == Acorde("D")); // plain chords all carry code 0
}

}
