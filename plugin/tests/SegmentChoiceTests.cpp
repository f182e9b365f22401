// The chord-segment choice: the column-by-column computation against a literal n x n
// reference, and the edge cases of the chord track it gives.

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <random>

#include "LiteralSegmentChoice.h"
#include "RecognitionFixtures.h"
#include "chords/core/ChordClass.h"
#include "plugin/ChordEvent.h"
#include "plugin/ChordTemplateBank.h"
#include "plugin/HarmonicAnalyzer.h"
#include "plugin/HarmonicPerformance.h"
#include "plugin/LaneChordScorer.h"
#include "plugin/ProgressManager.h"
#include "plugin/TemplateScore.h"

using fixtures::Harmonic;
using fixtures::Notes;
using fixtures::Profile;
using fixtures::Silent;

namespace {

// Compares the stored bytes rather than using ==, so -0.0 differs from 0.0 and a NaN matches only
// a NaN with the same bits.
bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Every instruction set of the lane scorer that this processor runs.
std::vector<LaneInstructions> SupportedInstructions()
{
    // Instruction sets are tried from baseline to the widest; only those that Supports accepts are
    // kept.
    std::vector<LaneInstructions> supported;
    for (LaneInstructions instructions : {LaneInstructions::kBaseline, LaneInstructions::kAvx2, LaneInstructions::kAvx512})
        if (LaneChordScorer::Supports(instructions))
            supported.push_back(instructions);
    return supported;
}

// Feeds the partitions one at a time, in order. By default it scores with lanes on the widest
// instruction set.
ChordSegmentChoice Choose(const PartitionList& partitions, SegmentScoring scoring = SegmentScoring::kLanes,
                          LaneInstructions instructions = LaneChordScorer::Widest())
{
    ChordSegmentChoice choice(scoring, instructions);
    for (const auto& partition : partitions)
        choice.AddPartition(*partition);
    return choice;
}

// Compares every entry bit for bit, and the chosen segments.
void ExpectSameChoice(const ChordSegmentChoice& actual, const std::vector<SegmentEntry>& entries,
                      const std::vector<ChordSegment>& segments, const std::string& what)
{
    // Each entry holds the best total score for partitions 0 through i and, in back, the last
    // partition of the segment before (-1 when none), as the search in
    // EqualTotalsKeepTheLongestLastSegment rebuilds them.
    ASSERT_EQ(actual.GetEntries().size(), entries.size()) << what;
    for (std::size_t i = 0; i < entries.size(); ++i)
    {
        const SegmentEntry& a = actual.GetEntries()[i];
        const SegmentEntry& e = entries[i];
        ASSERT_EQ(a.index, e.index) << what << " entry " << i;
        ASSERT_EQ(a.back, e.back) << what << " entry " << i;
        // Scores must match bit for bit, not just compare equal.
        ASSERT_TRUE(SameBits(a.score, e.score)) << what << " entry " << i << ": " << a.score << " vs " << e.score;
        ASSERT_EQ(a.name, e.name) << what << " entry " << i;
    }
    ASSERT_EQ(actual.ChooseSegments(), segments) << what;
}

// Both ways of scoring, on every instruction set, against the literal reference.
void ExpectSameAsLiteral(const PartitionList& partitions, const std::string& what)
{
    // The literal reference builds the full n x n table directly. Both the one-by-one path and
    // each lane instruction set must reproduce it.
    const literal::Choice expected = literal::ChooseSegments(partitions);
    ExpectSameChoice(Choose(partitions, SegmentScoring::kOneByOne), expected.entries, expected.segments, what + " one by one");
    for (LaneInstructions instructions : SupportedInstructions())
        ExpectSameChoice(Choose(partitions, SegmentScoring::kLanes, instructions), expected.entries, expected.segments,
                         what + " lanes " + LaneChordScorer::NameOf(instructions));
}

// The number of segments before neighbours of equal name are joined.
int CutsBeforeMerging(const PartitionList& partitions)
{
    const ChordSegmentChoice choice = Choose(partitions);
    int cuts = 0;
    // Follows back links from the last entry until -1. For example, an entry 5 whose back is 2,
    // and an entry 2 whose back is -1, give 2 cuts. With no partitions, t starts at -1 and the
    // count is 0.
    for (int t = choice.GetPartitionCount() - 1; t >= 0; t = choice.GetEntries()[static_cast<std::size_t>(t)].back)
        ++cuts;
    return cuts;
}

// n partitions, about one in silentOneIn silent, bins drawn by draw.
template <typename Draw>
PartitionList RandomSong(std::mt19937& random, int n, int silentOneIn, Draw draw)
{
    PartitionList partitions;
    for (int i = 0; i < n; ++i)
    {
        // A silentOneIn of 0 turns silence off; otherwise each partition is silent with a chance
        // of 1 in silentOneIn.
        if (silentOneIn > 0 && std::uniform_int_distribution<int>(0, silentOneIn - 1)(random) == 0)
        {
            partitions.push_back(Silent(i));
            continue;
        }
        sonora::PitchClassProfile profile(sonora::PITCH_CLASS_DIVISION_12);
        // Every bin is drawn in order, so a seed always gives the same song.
        for (double& bin : profile)
            bin = draw(random);
        partitions.push_back(Harmonic(i, profile));
    }
    return partitions;
}

struct PerformanceEvents
{
    std::vector<unsigned> times;
    std::vector<const harmokit::ChordClass*> chords;
};

PerformanceEvents EventsOf(const HarmonicPerformance& performance)
{
    PerformanceEvents events;
    for (Event* event : performance.GetEvents())
    {
        events.times.push_back(event->GetTimestamp());
        // The static_cast relies on every event of the track being a ChordEvent.
        events.chords.push_back(static_cast<ChordEvent*>(event)->GetChord());
    }
    return events;
}

// Runs the whole choice with progress on these partitions and keeps the chord track.
class SegmentChoiceTest : public ::testing::Test
{
protected:
    // The language is loaded before each test, because the analysis names its task from it (see
    // the "Processing" label checked below).
    void SetUp() override { fixtures::LoadTestLanguage(); }
    void TearDown() override
    {
        // The track's events are released through the performance whenever a test has run one.
        if (performance_)
            performance_->DeleteEvents();
    }

    HarmonicPerformance& Run(PartitionList partitions)
    {
        // ComputeCandidates returns a new performance, which this fixture owns until the next Run
        // or the end of the test.
        HarmonicAnalyzer::Instance()->SetPartitions(std::move(partitions));
        performance_.reset(HarmonicAnalyzer::Instance()->ComputeCandidates());
        return *performance_;
    }

    // The default services know all 108 recognisable names, so any chord found can be looked up.
    fixtures::TestServices services_{fixtures::AllRecognisedNames()};
    std::unique_ptr<HarmonicPerformance> performance_;
};

} // namespace

TEST(SegmentChoiceReference, LiteralScoreAndBestChordAreTheSharedOnes)
{
    std::mt19937 random(11);
    std::uniform_real_distribution<double> bin(0.0, 1.5);
    for (int round = 0; round < 300; ++round)
    {
        sonora::PitchClassProfile profile(sonora::PITCH_CLASS_DIVISION_12);
        for (double& value : profile)
            value = bin(random);
        // All 9 types on all 12 roots: 108 templates per profile.
        for (int type = 0; type < 9; ++type)
            for (int root = 0; root < 12; ++root)
            {
                const ChordTemplate& t = *ChordTemplateBank::Instance()->GetTemplate(type, root);
                ASSERT_TRUE(SameBits(TemplateScore(profile, t), literal::TemplateScore(profile, t)));
            }
        // The shared best-chord search must give the literal loops' score bit for bit, and the
        // same name.
        const ChordCandidate shared = FindBestChord(profile);
        const ChordCandidate reference = literal::FindBestChord(profile);
        ASSERT_TRUE(SameBits(shared.score, reference.score));
        ASSERT_EQ(shared.name, reference.name);
    }
}

TEST(SegmentChoiceReference, ProfilesWithInfinitiesOrNaNsAndUnevenTemplatesScoreAsTheLiteralLoops)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The profiles include infinity, NaN, minus infinity, both signs of the largest double,
    // negative zeros and an all-positive ramp.
    const sonora::PitchClassProfile profiles[] = {
        Profile({1, 0, 0, 0, inf, 0, 0, 1}), Profile({1, 0, 0, 0, 1, 0, 0, nan}), Profile({-inf, 0, 1}),
        Profile({-1.7976931348623157e308, 0, 0, 0, 1.7976931348623157e308}), Profile({-0.0, 0, 0, 0, -0.0}),
        Profile({1, 2, 3})};
    // The weights on bins 0, 4 and 7 are unequal and come from no bank template, so the score
    // cannot rely on equal weights.
    ChordTemplate::Weights uneven{};
    uneven[0] = 0.5;
    uneven[4] = 1.0;
    uneven[7] = 2.0;
    const ChordTemplate templates[] = {*ChordTemplateBank::Instance()->GetTemplate(0, 0),
                                       *ChordTemplateBank::Instance()->GetTemplate(8, 7), ChordTemplate("odd", uneven)};
    for (const sonora::PitchClassProfile& profile : profiles)
        for (const ChordTemplate& t : templates)
            EXPECT_TRUE(SameBits(TemplateScore(profile, t), literal::TemplateScore(profile, t)))
                << TemplateScore(profile, t) << " vs " << literal::TemplateScore(profile, t);
}

TEST(SegmentChoiceReference, MatchesTheLiteralTablesOnRandomSongs)
{
    std::mt19937 random(2024);
    std::uniform_real_distribution<double> bin(0.0, 1.0);
    for (int round = 0; round < 150; ++round)
    {
        // n cycles through 0 to 23, so the empty song is also compared.
        const int n = round % 24;
        // Every third round has no silence; the other rounds have about one silent partition in
        // six.
        const PartitionList partitions = RandomSong(random, n, round % 3 == 0 ? 0 : 6, [&](std::mt19937& r) { return bin(r); });
        ExpectSameAsLiteral(partitions, "random round " + std::to_string(round));
    }
}

TEST(SegmentChoiceReference, MatchesTheLiteralTablesOnTieHeavySongs)
{
    // Few distinct bin values, many repeated profiles: equal scores, equal totals and equal
    // names everywhere, so every tie rule and every merge is exercised.
    std::mt19937 random(77);
    std::uniform_int_distribution<int> level(0, 2);
    const sonora::PitchClassProfile shapes[] = {Notes({0, 4, 7}), Notes({9, 0, 4}), Notes({0, 7}), Notes({2, 8}), Profile({})};
    std::uniform_int_distribution<int> shape(0, 4);
    int mergingRounds = 0;
    for (int round = 0; round < 200; ++round)
    {
        // n cycles through 1 to 20.
        const int n = 1 + round % 20;
        PartitionList partitions;
        if (round % 2 == 0)
        {
            // Even rounds draw bins from {0, 0.5, 1}; odd rounds reuse the fixed shapes.
            partitions = RandomSong(random, n, 5, [&](std::mt19937& r) { return level(r) * 0.5; });
        }
        else
        {
            for (int i = 0; i < n; ++i)
            {
                const int s = shape(random);
                // The all-zero shape becomes silence when i is a multiple of 3.
                if (s == 4 && i % 3 == 0)
                    partitions.push_back(Silent(i));
                else
                    partitions.push_back(Harmonic(i, shapes[s]));
            }
        }
        ExpectSameAsLiteral(partitions, "tie round " + std::to_string(round));
        // Fewer chosen segments than cuts means that equal neighbours were joined.
        if (static_cast<int>(Choose(partitions).ChooseSegments().size()) < CutsBeforeMerging(partitions))
            ++mergingRounds;
    }
    EXPECT_GT(mergingRounds, 0) << "the songs must exercise the joining of equal neighbours";
}

TEST(SegmentChoiceLanes, TheLaneScorerFindsTheOneByOneBestChordBitForBit)
{
    // Smooth bins, bins of three levels (equal scores across roots and types, so the first
    // strictly best lane must be the one kept), long sums, and profiles that must take the
    // full loops (not finite, or a spread that overflows).
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double huge = std::numeric_limits<double>::max();
    std::vector<sonora::PitchClassProfile> profiles = {
        Profile({}), Profile({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}), Profile({-0.0, 0, -0.0, 0, 0, 0, 0, -0.0}),
        Profile({-1, -2, -0.5, -1, -3, -0.5}), Profile({1e-310, 0, 0, 0, 1e-310, 0, 0, 2e-310}),
        Profile({1, 0, 0, 0, inf, 0, 0, 1}), Profile({1, 0, 0, 0, 1, 0, 0, nan}), Profile({-huge, 0, 0, 0, huge}),
        Profile({huge, huge, huge, 0, huge, 0, 0, huge, 0, 0, huge})};
    std::mt19937 random(19);
    std::uniform_real_distribution<double> smooth(0.0, 1.5);
    std::uniform_int_distribution<int> level(0, 2);
    for (int round = 0; round < 3000; ++round)
    {
        sonora::PitchClassProfile profile(sonora::PITCH_CLASS_DIVISION_12);
        // Every third round multiplies the bins by a constant. Even rounds draw smooth bins and
        // odd rounds draw three levels, so every pairing of scale and kind occurs.
        const double scale = round % 3 == 2 ? 977.0 : 1.0;
        for (double& bin : profile)
            bin = scale * (round % 2 == 0 ? smooth(random) : level(random) * 0.5);
        profiles.push_back(profile);
    }

    for (LaneInstructions instructions : SupportedInstructions())
    {
        // Each supported instruction set gets a fresh lane scorer, checked against the one-by-one
        // ChordScorer on every profile.
        LaneChordScorer lanes(instructions);
        ChordScorer oneByOne;
        for (std::size_t p = 0; p < profiles.size(); ++p)
        {
            const ScoredChord expected = oneByOne.FindBestChord(profiles[p]);
            // The lane scorer takes the raw bin array of the profile.
            const ScoredChord actual = lanes.FindBestChord(profiles[p].data());
            ASSERT_TRUE(SameBits(actual.score, expected.score))
                << LaneChordScorer::NameOf(instructions) << " profile " << p << ": " << actual.score << " vs " << expected.score;
            // Type and root must match too, so ties are broken in the same way.
            ASSERT_EQ(actual.type, expected.type) << LaneChordScorer::NameOf(instructions) << " profile " << p;
            ASSERT_EQ(actual.root, expected.root) << LaneChordScorer::NameOf(instructions) << " profile " << p;
        }
    }
}

TEST(SegmentChoiceLanes, ALongTieHeavySongMatchesTheOneByOnePath)
{
    // Thousands of partitions of a few shapes and levels, nearly all without silence: running
    // sums that grow large and equal, with equal scores, totals and names everywhere.
    std::mt19937 random(1919);
    const sonora::PitchClassProfile shapes[] = {Notes({0, 4, 7}), Notes({9, 0, 4}), Notes({0, 4, 7, 10}),
                                                Notes({2, 5, 8, 11}), Notes({0, 7}),
                                                Profile({1, 0.5, 0, 0.5, 1, 0, 0.5, 1, 0, 0, 0.5, 0})};
    std::uniform_int_distribution<int> shape(0, 5);
    PartitionList partitions;
    for (int i = 0; i < 2500; ++i)
    {
        // A single silent partition falls at 1800 of 2500.
        if (i == 1800)
            partitions.push_back(Silent(i));
        else
            partitions.push_back(Harmonic(i, shapes[(i / 7) % 3 == 0 ? (i / 7) % 6 : shape(random)]));
    }
    const ChordSegmentChoice expected = Choose(partitions, SegmentScoring::kOneByOne);
    // More than ten segments show that the song was really split.
    ASSERT_GT(expected.ChooseSegments().size(), 10u);
    for (LaneInstructions instructions : SupportedInstructions())
        ExpectSameChoice(Choose(partitions, SegmentScoring::kLanes, instructions), expected.GetEntries(),
                         expected.ChooseSegments(), std::string("lanes ") + LaneChordScorer::NameOf(instructions));
}

TEST(SegmentChoiceLanes, AProfileOfAnotherDivisionMovesTheSongToTheOneByOnePath)
{
    // A finer profile in mid-song: the open sums move over unchanged, and the song goes on
    // exactly as it would have one by one.
    sonora::PitchClassProfile fine(sonora::PITCH_CLASS_DIVISION_24);
    // A 24-bin profile at index 6 (600 to 700 ms); every other partition has 12 bins.
    fine[0] = 1.0;
    fine[8] = 0.7;
    fine[14] = 0.9;
    PartitionList partitions;
    for (int i = 0; i < 12; ++i)
        partitions.push_back(i == 6 ? std::make_unique<HarmonicPartition>(600, 700, &fine)
                                    : Harmonic(i, i < 4 ? Notes({0, 4, 7}) : Notes({9, 0, 4})));
    const ChordSegmentChoice expected = Choose(partitions, SegmentScoring::kOneByOne);
    // Choose defaults to lanes on the widest instruction set.
    ExpectSameChoice(Choose(partitions), expected.GetEntries(), expected.ChooseSegments(), "mixed divisions");
}

TEST_F(SegmentChoiceTest, NoPartitionsGiveAnEmptyTrackAndEndTheTask)
{
    std::vector<ProgressTask> openWhilePumping;
    // Records the tasks open while the analysis pumps, then returns false.
    fixtures::PumpHook pump([&] {
        openWhilePumping = ProgressManager::Instance()->GetTasks();
        return false;
    });
    HarmonicPerformance& track = Run({});
    EXPECT_TRUE(track.GetEvents().empty());
    ASSERT_EQ(openWhilePumping.size(), 1u);
    EXPECT_EQ(openWhilePumping[0].label, "Processing");
    // The task for an empty list has a total of 0.
    EXPECT_EQ(openWhilePumping[0].total, 0);
    // The task is ended even though there was nothing to process.
    EXPECT_TRUE(ProgressManager::Instance()->GetTasks().empty());
}

TEST_F(SegmentChoiceTest, OnlySilenceGivesOneEventWithoutAChordAtTheStart)
{
    PartitionList partitions;
    for (int i = 0; i < 4; ++i)
        partitions.push_back(Silent(i));
    const PerformanceEvents events = EventsOf(Run(std::move(partitions)));
    // Silence alone gives a single event at 0 with no chord.
    EXPECT_EQ(events.times, std::vector<unsigned>{0});
    EXPECT_EQ(events.chords, std::vector<const harmokit::ChordClass*>{nullptr});
}

TEST_F(SegmentChoiceTest, SilenceKeepsEqualChordsApart)
{
    PartitionList partitions;
    partitions.push_back(Harmonic(0, Notes({0, 4, 7})));
    partitions.push_back(Harmonic(1, Notes({0, 4, 7})));
    partitions.push_back(Silent(2));
    partitions.push_back(Harmonic(3, Notes({0, 4, 7})));
    const PerformanceEvents events = EventsOf(Run(std::move(partitions)));
    // Partitions 0 and 1 form one C event at 0, the silence starts at 200, and the C at 300 stays
    // apart from the first C.
    ASSERT_EQ(events.times, (std::vector<unsigned>{0, 200, 300}));
    ASSERT_NE(events.chords[0], nullptr);
    EXPECT_EQ(events.chords[0]->GetName(), "C");
    EXPECT_EQ(events.chords[1], nullptr);
    ASSERT_NE(events.chords[2], nullptr);
    EXPECT_EQ(events.chords[2]->GetName(), "C");
}

TEST_F(SegmentChoiceTest, AChordChangeGivesTwoEventsAtTheRightStarts)
{
    PartitionList partitions;
    for (int i = 0; i < 3; ++i)
        partitions.push_back(Harmonic(i, Notes({0, 4, 7})));
    for (int i = 3; i < 5; ++i)
        partitions.push_back(Harmonic(i, Notes({9, 0, 4})));
    const PerformanceEvents events = EventsOf(Run(std::move(partitions)));
    // The change falls at partition 3, which starts at 300 ms.
    ASSERT_EQ(events.times, (std::vector<unsigned>{0, 300}));
    EXPECT_EQ(events.chords[0]->GetName(), "C");
    EXPECT_EQ(events.chords[1]->GetName(), "Am");
}

TEST_F(SegmentChoiceTest, SegmentsOfTheSameNameOnEitherSideOfACutMerge)
{
    // Two partitions that each score best as Gm, but whose sum puts other roots ahead of G
    // and scores far lower (as A#dim): the choice cuts between them, and the track joins the
    // two Gm segments again.
    PartitionList partitions;
    partitions.push_back(Harmonic(0, Profile({0, 1.5, 1.0, 0, 0, 0, 0.5, 1.0, 0.5, 0, 1.0, 0})));
    partitions.push_back(Harmonic(1, Profile({0, 0.5, 1.0, 0, 0, 0, 0, 1.0, 0, 0, 1.5, 0})));
    const ChordSegmentChoice choice = Choose(partitions);
    // A back of 0 at entry 1 means the last segment is partition 1 alone, after a segment ending
    // at partition 0.
    ASSERT_EQ(choice.GetEntries()[1].back, 0) << "the best split cuts between the partitions";
    ASSERT_EQ(choice.GetEntries()[0].name, "Gm");
    ASSERT_EQ(choice.GetEntries()[1].name, "Gm");

    const PerformanceEvents events = EventsOf(Run(std::move(partitions)));
    // Both segments are named Gm, so the track keeps a single event at 0.
    EXPECT_EQ(events.times, std::vector<unsigned>{0});
}

TEST_F(SegmentChoiceTest, EqualTotalsKeepTheLongestLastSegment)
{
    // Zero profiles score -1 for every chord: the whole stretch as one segment scores -1 and
    // any split scores less, so build the tie through the entries instead: search tie-heavy
    // songs for an entry whose best total is reached by two splits, and check the earliest
    // split (the longest last segment) is the one kept.
    std::mt19937 random(5);
    std::uniform_int_distribution<int> level(0, 2);
    int ties = 0;
    for (int round = 0; round < 400 && ties < 5; ++round)
    {
        // Six partitions, no silence, with bins in {0, 0.75, 1.5}.
        const PartitionList partitions = RandomSong(random, 6, 0, [&](std::mt19937& r) { return level(r) * 0.75; });
        const ChordSegmentChoice choice = Choose(partitions);
        for (int i = 1; i < 6; ++i)
        {
            const SegmentEntry& entry = choice.GetEntries()[static_cast<std::size_t>(i)];
            int firstBest = -2;
            // k is the end of the previous segment; k = -1 means a single segment covers
            // partitions 0 through i.
            for (int k = -1; k < i; ++k)
            {
                // Sums the profiles of partitions k + 1 through i, the last segment.
                auto sum = std::make_unique<sonora::PitchClassProfile>(*partitions[static_cast<std::size_t>(k + 1)]->GetProfile());
                for (int j = k + 2; j <= i; ++j)
                    *sum += *partitions[static_cast<std::size_t>(j)]->GetProfile();
                double total = FindBestChord(*sum).score;
                // Adds the best total of everything up to k.
                if (k >= 0)
                    total = total + choice.GetEntries()[static_cast<std::size_t>(k)].score;
                // Only totals exactly equal to the entry's score count.
                if (total == entry.score)
                {
                    // -2 marks that no split has matched yet. The first k that matches is the
                    // earliest split, with the longest last segment; each later match counts as a
                    // tie.
                    if (firstBest == -2)
                        firstBest = k;
                    else
                        ++ties;
                }
            }
            // The kept back link must be that earliest split.
            ASSERT_EQ(entry.back, firstBest) << "round " << round << " entry " << i;
        }
    }
    EXPECT_GT(ties, 0) << "no equal totals were met";
}

TEST_F(SegmentChoiceTest, BhalfDimIsLookedUpUnchanged)
{
    // Services whose database holds just this one name, installed over the fixture's services
    // while they live.
    fixtures::TestServices onlyHalfDiminished({"Bhalf-dim"});
    PartitionList partitions;
    partitions.push_back(Harmonic(0, Profile({0, 0, 1, 0, 0, 1, 0, 0, 0, 1, 0, 1.5})));
    // Bins 11, 2, 5 and 9 are B, D, F and A, with B the strongest.
    EXPECT_EQ(HarmonicAnalyzer::FindBestChord(*partitions[0]->GetProfile()).name, "Bhalf-dim");
    const PerformanceEvents events = EventsOf(Run(std::move(partitions)));
    ASSERT_EQ(events.chords.size(), 1u);
    ASSERT_NE(events.chords[0], nullptr) << "the database entry named Bhalf-dim is found";
    harmokit::ChordClass* entry = onlyHalfDiminished.GetChordDatabase()->GetChordByIndex(0);
    // The event's chord must be the database entry itself, matched by chord id.
    EXPECT_EQ(events.chords[0]->GetChordId(), entry->GetChordId());
}

TEST_F(SegmentChoiceTest, ANameTheDatabaseLacksGivesNoChord)
{
    fixtures::TestServices onlyMinor({"Am"});
    PartitionList partitions;
    // The C major notes are best named C, which a database holding only Am lacks, so the event has
    // no chord.
    partitions.push_back(Harmonic(0, Notes({0, 4, 7})));
    const PerformanceEvents events = EventsOf(Run(std::move(partitions)));
    EXPECT_EQ(events.chords, std::vector<const harmokit::ChordClass*>{nullptr});
}

TEST_F(SegmentChoiceTest, RangeProfileSumsInOrder)
{
    PartitionList partitions;
    partitions.push_back(Harmonic(0, Notes({0})));
    partitions.push_back(Harmonic(1, Notes({0, 4})));
    partitions.push_back(Silent(2));
    HarmonicAnalyzer::Instance()->SetPartitions(std::move(partitions));
    // RangeProfile sums partitions 0 through 1 inclusive.
    auto sum = HarmonicAnalyzer::Instance()->RangeProfile(0, 1);
    ASSERT_TRUE(sum);
    const double peak = sonora::PitchClassProfile::NormalizedPeak();
    // The expected values are NormalizedPeak, not the 1.0 that Notes wrote, so bin 0, present in
    // both partitions, sums to twice the peak.
    EXPECT_EQ((*sum)[0], peak + peak);
    EXPECT_EQ((*sum)[4], peak);
    // A reversed range gives nullptr, and so does a range that reaches the silent partition 2.
    EXPECT_EQ(HarmonicAnalyzer::Instance()->RangeProfile(1, 0), nullptr);
    EXPECT_EQ(HarmonicAnalyzer::Instance()->RangeProfile(0, 3), nullptr);
}

TEST_F(SegmentChoiceTest, EventTimesAreTheLowThirtyTwoBitsOfTheStarts)
{
    // Starts past 2^32 ms wrap instead of saturating: the event keeps the start's low bits.
    const std::int64_t wrap = std::int64_t{1} << 32;
    const sonora::PitchClassProfile cMajor = Notes({0, 4, 7});
    const sonora::PitchClassProfile aMinor = Notes({9, 0, 4});
    PartitionList partitions;
    partitions.push_back(std::make_unique<HarmonicPartition>(wrap - 100, wrap, &cMajor));
    partitions.push_back(std::make_unique<HarmonicPartition>(wrap, wrap + 100, &aMinor));
    partitions.push_back(std::make_unique<SilentPartition>(wrap + 100, wrap + 200));
    const PerformanceEvents events = EventsOf(Run(std::move(partitions)));
    // 2^32 - 100 keeps its low 32 bits as 0xFFFFFF9C, 2^32 becomes 0, and 2^32 + 100 (the silence)
    // becomes 100.
    EXPECT_EQ(events.times, (std::vector<unsigned>{0xFFFFFF9Cu, 0u, 100u}));
}
