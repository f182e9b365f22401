#pragma once
// The recogniser's chord templates: 9 chord types on each of the 12 roots.
//
//   type  suffix      intervals above the root
//   0     ""          0 4 7
//   1     "m"         0 3 7
//   2     "7"         0 4 7 10
//   3     "m7"        0 3 7 10
//   4     "half-dim"  0 3 6 10
//   5     "dim"       0 3 6 9
//   6     "7M"        0 4 7 11
//   7     "sus9"      0 2 4 7
//   8     "7(9)"      0 2 4 7 10
//
// List 0 holds the 9 types on root C (the base templates); list r + 1 the same types rotated
// to root r (0 = C ... 11 = B), in type order. A chord's name is the root's sharp name
// followed by the suffix: "Am", "D7M", "C", "Bhalf-dim".
// One process-wide instance, built on first use, never destroyed.

#include <array>
#include <string>
#include <vector>

#include "plugin/ChordTemplate.h"

class ChordTemplateBank
{
public:
    static constexpr int kTypeCount = 9;
    static constexpr int kRootCount = 12;

    static ChordTemplateBank* Instance();

    ChordTemplateBank(const ChordTemplateBank&) = delete;
    ChordTemplateBank& operator=(const ChordTemplateBank&) = delete;

    const std::vector<ChordTemplate>& GetBaseTemplates() const { return lists_[0]; }
    // The template of that type on that root; null outside 0-8 and 0-11.
    const ChordTemplate* GetTemplate(int type, int root) const;
    // The root's sharp name followed by the template's suffix.
    static std::string GetChordName(const ChordTemplate& chordTemplate, int root);

private:
    ChordTemplateBank();

    std::array<std::vector<ChordTemplate>, kRootCount + 1> lists_;
};
