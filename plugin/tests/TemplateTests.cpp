// The chord templates, their scores on hand-computed profiles, and the choice of the best
// chord with its tie rules.

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cstdlib>
#include <limits>

#include "RecognitionFixtures.h"
#include "plugin/ChordTemplateBank.h"
#include "plugin/HarmonicAnalyzer.h"
#include "plugin/TemplateScore.h"

using fixtures::Notes;
using fixtures::Profile;

namespace {

ChordTemplate::Weights WeightsOn(std::initializer_list<int> bins)
{
    ChordTemplate::Weights weights{};
    for (int bin : bins)
        weights[static_cast<std::size_t>(bin)] = 1.0;
    return weights;
}

} // namespace

TEST(ChordTemplate, CountsNotesRotatesAndComplements)
{
    const ChordTemplate minor("m", WeightsOn({0, 3, 7}));
    EXPECT_EQ(minor.GetNoteCount(), 3);
    EXPECT_EQ(ChordTemplate("x", 5).GetNoteCount(), 5);

    const ChordTemplate onA = minor.Rotate(9);
    EXPECT_EQ(onA.GetWeights(), WeightsOn({9, 0, 4}));
    EXPECT_EQ(onA.GetSuffix(), "m");
    EXPECT_EQ(minor.Rotate(-3).GetWeights(), WeightsOn({9, 0, 4}));

    const ChordTemplate complement = minor.Complement();
    EXPECT_EQ(complement.GetWeights(), WeightsOn({1, 2, 4, 5, 6, 8, 9, 10, 11}));
    EXPECT_EQ(complement.GetNoteCount(), 3) << "the note count stays with the complement";
}

TEST(ChordTemplateBank, HoldsNineTypesOnTwelveRootsWithTheirNames)
{
    const ChordTemplateBank& bank = *ChordTemplateBank::Instance();
    struct Type
    {
        const char* suffix;
        std::initializer_list<int> intervals;
    };
    const Type types[] = {{"", {0, 4, 7}},          {"m", {0, 3, 7}},          {"7", {0, 4, 7, 10}},
                          {"m7", {0, 3, 7, 10}},    {"half-dim", {0, 3, 6, 10}}, {"dim", {0, 3, 6, 9}},
                          {"7M", {0, 4, 7, 11}},    {"sus9", {0, 2, 4, 7}},    {"7(9)", {0, 2, 4, 7, 10}}};
    ASSERT_EQ(bank.GetBaseTemplates().size(), 9u);
    for (int type = 0; type < 9; ++type)
    {
        const ChordTemplate& base = bank.GetBaseTemplates()[static_cast<std::size_t>(type)];
        EXPECT_EQ(base.GetSuffix(), types[type].suffix);
        EXPECT_EQ(base.GetWeights(), WeightsOn(types[type].intervals));
        EXPECT_EQ(base.GetNoteCount(), static_cast<int>(types[type].intervals.size()));
        for (int root = 0; root < 12; ++root)
            EXPECT_EQ(bank.GetTemplate(type, root)->GetWeights(), base.Rotate(root).GetWeights());
    }
    EXPECT_EQ(bank.GetTemplate(9, 0), nullptr);
    EXPECT_EQ(bank.GetTemplate(0, 12), nullptr);

    struct Name
    {
        int type;
        int root;
        const char* name;
    };
    for (const Name& row : {Name{1, 9, "Am"}, Name{6, 2, "D7M"}, Name{0, 0, "C"}, Name{4, 11, "Bhalf-dim"},
                            Name{8, 1, "C#7(9)"}, Name{7, 10, "A#sus9"}})
        EXPECT_EQ(ChordTemplateBank::GetChordName(bank.GetBaseTemplates()[static_cast<std::size_t>(row.type)], row.root),
                  row.name);
}

TEST(TemplateScore, MatchesHandComputedProfiles)
{
    const ChordTemplateBank& bank = *ChordTemplateBank::Instance();
    struct Case
    {
        sonora::PitchClassProfile profile;
        int type;
        int root;
        double score;
    };
    const Case cases[] = {
        // Pure C major triad: A = 3, B = 0, C = 0 -> 3*3/3 - 0 - 1.
        {Notes({0, 4, 7}), 0, 0, 2.0},
        // The same profile against C minor: A = 2 (C, G), B = 1 (E), C = 1 (Eb is 0 below max 1).
        {Notes({0, 4, 7}), 1, 0, 3.0 * 2 / 3 - (1 + 1) - 1},
        // Against C7: A = 3, B = 0, C = 1 (Bb missing) -> 9/4 - 1 - 1.
        {Notes({0, 4, 7}), 2, 0, 9.0 / 4 - 1 - 1},
        // Uneven bins: C=2, E=1, G=0.5, A=0.25. C major: A = 3.5, B = 0.25, C = 0 + 1 + 1.5.
        {Profile({2, 0, 0, 0, 1, 0, 0, 0.5, 0, 0.25}), 0, 0, 3 * 3.5 / 3 - (2.5 + 0.25) - 1},
        // All zero: every score is -1.
        {Profile({}), 5, 7, -1.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(TemplateScore(c.profile, *bank.GetTemplate(c.type, c.root)), c.score)
            << "type " << c.type << " root " << c.root;
}

TEST(FindBestChord, FindsTriadsAndSevenths)
{
    struct Case
    {
        sonora::PitchClassProfile profile;
        const char* name;
    };
    const Case cases[] = {
        {Notes({0, 4, 7}), "C"},           {Notes({9, 0, 4}), "Am"},     {Notes({7, 11, 2, 5}), "G7"},
        {Notes({2, 5, 9, 0}), "Dm7"},      {Profile({0, 0, 1, 0, 0, 1, 0, 0, 0, 1, 0, 1.5}), "Bhalf-dim"},
    };
    for (const Case& c : cases)
    {
        const ChordCandidate best = FindBestChord(c.profile);
        EXPECT_EQ(best.name, c.name);
        EXPECT_EQ(HarmonicAnalyzer::FindBestChord(c.profile).score, best.score);
    }
}

TEST(FindBestChord, TiesKeepTheStrongerRootThenTheLowerType)
{
    // C and G equally strong, nothing else: C5 and G5 fit C major (C, G) and G sus? Both roots
    // score their best types equally; sorting puts the lower bin first on equal values, so C
    // wins, and among C's types the lowest of the equal ones.
    const sonora::PitchClassProfile fifth = Notes({0, 7});
    const ChordCandidate best = FindBestChord(fifth);
    double bestScore = -DBL_MAX;
    std::string expected;
    for (int root : {0, 7, 1})
        for (int type = 0; type < 9; ++type)
        {
            const double score = TemplateScore(fifth, *ChordTemplateBank::Instance()->GetTemplate(type, root));
            if (score > bestScore)
            {
                bestScore = score;
                expected = ChordTemplateBank::GetChordName(ChordTemplateBank::Instance()->GetBaseTemplates()[type], root);
            }
        }
    EXPECT_EQ(best.name, expected);
    EXPECT_EQ(best.name, "C") << "C major and C minor tie with C(5); type 0 comes first";

    // D and G# a tritone apart score every type alike on either root: an exact tie between
    // roots, which the root listed first (the lower bin at equal strength) wins.
    const ChordTemplateBank& bank = *ChordTemplateBank::Instance();
    const sonora::PitchClassProfile tritone = Notes({2, 8});
    int bestType = -1;
    double bestOnD = -DBL_MAX;
    for (int type = 0; type < 9; ++type)
    {
        const double score = TemplateScore(tritone, *bank.GetTemplate(type, 2));
        if (score > bestOnD)
        {
            bestOnD = score;
            bestType = type;
        }
    }
    ASSERT_EQ(TemplateScore(tritone, *bank.GetTemplate(bestType, 8)), bestOnD) << "a real tie";
    EXPECT_EQ(FindBestChord(tritone).name, ChordTemplateBank::GetChordName(bank.GetBaseTemplates()[bestType], 2));
}

TEST(FindBestChord, OnTieHeavyProfilesKeepsTheFirstStrictlyBestInRootThenTypeOrder)
{
    // Bins of 0, 1 or 2 make equal scores common; the expected chord is found by trying the
    // roots in order of strength (lower bin first among equals) and the types in order.
    const ChordTemplateBank& bank = *ChordTemplateBank::Instance();
    std::srand(7);
    int rootTies = 0;
    for (int round = 0; round < 2000; ++round)
    {
        sonora::PitchClassProfile profile(sonora::PITCH_CLASS_DIVISION_12);
        for (double& bin : profile)
            bin = std::rand() % 3;
        std::vector<int> order(12);
        for (int i = 0; i < 12; ++i)
            order[static_cast<std::size_t>(i)] = i;
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return profile[a] > profile[b]; });

        double best = -DBL_MAX;
        std::string expected;
        std::vector<std::pair<int, int>> atBest;
        for (int k = 0; k < 3; ++k)
            for (int type = 0; type < 9; ++type)
            {
                const double score = TemplateScore(profile, *bank.GetTemplate(type, order[k]));
                if (score > best)
                {
                    best = score;
                    expected = ChordTemplateBank::GetChordName(bank.GetBaseTemplates()[type], order[k]);
                    atBest.clear();
                }
                if (score == best)
                    atBest.emplace_back(order[k], type);
            }
        if (atBest.size() > 1 && atBest.front().first != atBest.back().first)
            ++rootTies;
        const ChordCandidate found = FindBestChord(profile);
        ASSERT_EQ(found.name, expected) << "round " << round;
        ASSERT_EQ(found.score, best);
    }
    EXPECT_GT(rootTies, 10) << "the profiles must exercise ties between roots";
}

TEST(FindBestChord, AProfileOfNaNsGivesNoName)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const ChordCandidate none = FindBestChord(Profile({nan, nan, nan, nan, nan, nan, nan, nan, nan, nan, nan, nan}));
    EXPECT_EQ(none.name, "");
    EXPECT_EQ(none.score, -DBL_MAX);
}
