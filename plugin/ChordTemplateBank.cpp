/*
 * Builds the bank in two passes. The first fills list 0 from the interval table; the second fills
 * list root + 1 with each base template rotated by root, so list 1 is a copy of list 0.
 * GetTemplate returns pointers into these vectors, which stay valid because the bank is never
 * destroyed.
 */
#include "plugin/ChordTemplateBank.h"

#include "chords/core/ChordTypes.h"
#include "chords/core/NoteNames.h"

namespace {

struct ChordType
{
    const char* suffix;
    std::vector<int> intervals;
};

// The position in this array is the type index that GetTemplate takes.
const ChordType kChordTypes[ChordTemplateBank::kTypeCount] = {
    {"", {0, 4, 7}},          {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}},
    {"m7", {0, 3, 7, 10}},    {"half-dim", {0, 3, 6, 10}}, {"dim", {0, 3, 6, 9}},
    {"7M", {0, 4, 7, 11}},    {"sus9", {0, 2, 4, 7}},  {"7(9)", {0, 2, 4, 7, 10}},
};

} // namespace

ChordTemplateBank* ChordTemplateBank::Instance()
{
    static ChordTemplateBank* instance = new ChordTemplateBank();  // lives for the process
    return instance;
}

ChordTemplateBank::ChordTemplateBank()
{
    for (const ChordType& type : kChordTypes)
    {
        ChordTemplate::Weights weights{};
        for (int interval : type.intervals)
            weights[static_cast<std::size_t>(interval)] = 1.0;
        lists_[0].emplace_back(type.suffix, weights);
    }
    for (int root = 0; root < kRootCount; ++root)
        for (const ChordTemplate& base : lists_[0])
            lists_[static_cast<std::size_t>(root + 1)].push_back(base.Rotate(root));
}

const ChordTemplate* ChordTemplateBank::GetTemplate(int type, int root) const
{
    if (type < 0 || type >= kTypeCount || root < 0 || root >= kRootCount)
        return nullptr;
    // Root r lives in list r + 1: type 1 on root 9 is lists_[10][1].
    return &lists_[static_cast<std::size_t>(root + 1)][static_cast<std::size_t>(type)];
}

std::string ChordTemplateBank::GetChordName(const ChordTemplate& chordTemplate, int root)
{
    std::string rootName;
    // The streaming operator for EChromaticInterval writes the root's name into rootName.
    rootName << static_cast<harmokit::EChromaticInterval>(root);
    return rootName + chordTemplate.GetSuffix();
}
