// Qv7Deleter frees every element below the root exactly once. This file also runs in a build
// with AddressSanitizer, which turns a double free or a use of a freed element into a failure.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/Qv7.h"

// The AddressSanitizer build registers the same cases under a name of its own.
#ifdef QV7_ASAN_BUILD
#define Qv7DeleterTest Qv7DeleterAsanTest
#endif

namespace {

// Function-local static, so every test shares one list; SetUp clears it, so it only holds the
// destructions of the running test, in the order they happened.
std::vector<std::string>& FreedLabels()
{
    static std::vector<std::string> labels;
    return labels;
}

// Elements that note when they are freed, to check the order of deletion.
class LabelledName : public NameQv7Element {
public:
    explicit LabelledName(std::string label) : m_label(std::move(label)) {}
    // Runs when the element is deleted, so the position of a label in FreedLabels gives its place
    // in the order of deletion.
    ~LabelledName() override { FreedLabels().push_back(m_label); }

private:
    std::string m_label;
};

class LabelledChord : public ChordQv7Element {
public:
    explicit LabelledChord(std::string label) : m_label(std::move(label)) {}
    ~LabelledChord() override { FreedLabels().push_back(m_label); }

private:
    std::string m_label;
};

class Qv7DeleterTest : public ::testing::Test {
protected:
    void SetUp() override { FreedLabels().clear(); }
    // Deleting again after every test, even one that failed an expectation, keeps elements it
    // added from staying under the shared document for the next test.
    void TearDown() override { Qv7Deleter().Delete(); }

    // A reference to the object returned by GetInstance, so every test fills and empties the same
    // document; the tests still read it after Delete, which therefore empties it without
    // destroying it.
    DocumentQv7Element& document = *DocumentQv7Element::GetInstance();
};

TEST_F(Qv7DeleterTest, EmptyDocumentStaysEmptyAndKeepsVersion)
{
    document.SetVersion("2.0");
    Qv7Deleter().Delete();
    EXPECT_EQ(document.GetChildrenCount(), 0);
    EXPECT_EQ(document.GetVersion(), "2.0");
}

TEST_F(Qv7DeleterTest, FreesChildrenFirstAndLastSiblingFirst)
{
    document.SetVersion("2.0");
    auto* first = new LabelledChord("chord1");
    first->Add(new LabelledName("a"));
    first->Add(new LabelledName("b"));
    auto* second = new LabelledChord("chord2");
    second->Add(new LabelledName("c"));
    document.Add(first);
    document.Add(second);
    // The verse carries no label and adds nothing to the expected list; it only gives the lyrics
    // part an element to delete.
    document.GetLyrics()->Add(new VerseQv7Element());

    Qv7Deleter().Delete();

    EXPECT_EQ(document.GetChildrenCount(), 0);
    EXPECT_EQ(document.GetVersion(), "2.0");
    // Children go before their parent, and the sibling added last goes first: chord2 (added after
    // chord1) with its child c, then chord1's children b then a, then chord1 itself.
    EXPECT_EQ(FreedLabels(), (std::vector<std::string>{"c", "chord2", "b", "a", "chord1"}));
}

TEST_F(Qv7DeleterTest, ChildListedTwiceIsFreedOnce)
{
    auto* chord = new ChordQv7Element();
    auto* name = new LabelledName("twice");
    chord->Add(name);
    // With another child between them, the two entries of name are not next to each other in the
    // child list.
    chord->Add(new IdQv7Element());
    chord->Add(name);
    document.Add(chord);
    document.Add(chord);

    Qv7Deleter().Delete();

    EXPECT_EQ(document.GetChildrenCount(), 0);
    // Only name carries a label, so one "twice" means it was destroyed once; a second delete of it
    // or of chord fails under AddressSanitizer.
    EXPECT_EQ(FreedLabels(), std::vector<std::string>{"twice"});
}

TEST_F(Qv7DeleterTest, ChildUnderTwoParentsIsFreedOnce)
{
    auto* shared = new LabelledName("shared");
    auto* first = new ChordQv7Element();
    auto* second = new ChordQv7Element();
    first->Add(shared);
    second->Add(shared);
    document.Add(first);
    document.Add(second);

    Qv7Deleter().Delete();

    EXPECT_EQ(document.GetChildrenCount(), 0);
    EXPECT_EQ(FreedLabels(), std::vector<std::string>{"shared"});
}

TEST_F(Qv7DeleterTest, ElementListingItsAncestorsDoesNotLoop)
{
    auto* chord = new LabelledChord("loop");
    // The chord lists itself and the document among its children, a cycle back to the root; the
    // delete must end, destroy the chord once and leave the document usable.
    chord->Add(chord);
    chord->Add(&document);
    document.Add(chord);

    Qv7Deleter().Delete();

    EXPECT_EQ(document.GetChildrenCount(), 0);
    EXPECT_EQ(FreedLabels(), std::vector<std::string>{"loop"});
}

TEST_F(Qv7DeleterTest, DocumentCanBeFilledAgainAfterDelete)
{
    // Three rounds show that after Delete the document and its lyrics part accept new elements
    // again.
    for (int round = 0; round < 3; ++round) {
        auto* chord = new ChordQv7Element();
        chord->Add(new TimestampQv7Element());
        document.Add(chord);
        document.GetLyrics()->Add(new VerseQv7Element());
        Qv7Deleter().Delete();
        EXPECT_EQ(document.GetChildrenCount(), 0);
    }
}

}
