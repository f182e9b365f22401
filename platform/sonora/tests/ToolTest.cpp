// Peak, silence test, windows, time conversion and the profile's own operations.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/sonora/Sonora.h"

namespace sonora {
namespace {

// The buffer's contents are replaced by count copies of value.
AudioBuffer ConstantBuffer(std::size_t count, short value) {
    AudioBuffer buffer(11025, 0.0);
    buffer.assign(count, value);
    return buffer;
}

TEST(AudioToolTest, PeakOfATrackCoversEveryBufferAndNegativeSamples) {
    // Buffers hold at most 4 samples, so 9 samples fill buffers of 4, 4 and 1.
    AudioTrack track(AudioInfo(11025, 16), 4);
    const short samples[] = {1, -2, 3, 4, 5, -32768, 7, 8, 9};
    track.AppendSamples(samples, 9);
    EXPECT_EQ(3, track.GetBufferCount());
    EXPECT_EQ(1u, track.GetBuffer(2).size());
    EXPECT_EQ(9u, track.GetSampleCount());
    // The -32768 sample has magnitude 32768, but the expected peak is capped at 32767.
    EXPECT_EQ(32767, AudioTool::Instance()->GetMaxAmplitude(track));
    // A track with no samples has a peak of 0.
    EXPECT_EQ(0, AudioTool::Instance()->GetMaxAmplitude(AudioTrack(AudioInfo(11025, 16), 4)));
}

TEST(AudioToolTest, SilenceIsJudgedAgainstThePeak) {
    AudioTool& tool = *AudioTool::Instance();
    const double threshold = std::pow(10.0, AudioTool::SilenceThresholdDb() / 20.0);  // -40 dB: 1/100
    // With the threshold at 1/100 of a 20000 peak (200), the loud buffer holds 240 and the quiet
    // one 160.
    AudioBuffer loud = ConstantBuffer(1000, static_cast<short>(20000 * threshold * 1.2));
    AudioBuffer quiet = ConstantBuffer(1000, static_cast<short>(20000 * threshold * 0.8));
    EXPECT_FALSE(tool.IsDirty(loud, 20000));
    EXPECT_TRUE(tool.IsDirty(quiet, 20000));
    // The same quiet buffer is music in a quiet song.
    EXPECT_FALSE(tool.IsDirty(quiet, 1000));
    AudioBuffer empty = ConstantBuffer(0, 0);
    // An empty buffer counts as silence.
    EXPECT_TRUE(tool.IsDirty(empty, 20000));
    // A zero peak makes even the loud buffer count as silence.
    EXPECT_TRUE(tool.IsDirty(loud, 0));
}

TEST(AudioToolTest, WindowShapes) {
    struct Case {
        EWindowingFunction function;
        double edge;
        double middle;
    };
    // Expected gain at both ends and at the centre for each window; the Hamming window keeps 0.08
    // at its ends.
    for (const Case& c : {Case{WINDOW_RECTANGULAR, 1.0, 1.0}, Case{WINDOW_HAMMING, 0.08, 1.0},
                          Case{WINDOW_HANN, 0.0, 1.0}, Case{WINDOW_BLACKMAN, 0.0, 1.0}}) {
        AudioBuffer buffer = ConstantBuffer(101, 10000);
        AudioTool::Instance()->ApplyWindowing(buffer, c.function);
        // A tolerance of 1 allows for rounding to whole samples.
        EXPECT_NEAR(10000 * c.edge, buffer.front(), 1) << c.function;
        EXPECT_NEAR(10000 * c.edge, buffer.back(), 1) << c.function;
        EXPECT_NEAR(10000 * c.middle, buffer[50], 1) << c.function;
        // With 101 samples, index 50 is the exact centre and indexes 10 and 90 mirror each other.
        EXPECT_EQ(buffer[10], buffer[90]) << c.function;  // symmetric
    }
    AudioBuffer one = ConstantBuffer(1, 500);
    AudioTool::Instance()->ApplyWindowing(one, WINDOW_HANN);
    // A one-sample buffer is left unchanged by the Hann window.
    EXPECT_EQ(500, one[0]);
}

TEST(AudioUtilTest, TimesInSixtyFourBits) {
    const AudioUtil& util = *AudioUtil::Instance();
    struct Case {
        int rate;
        std::uint64_t samples;
        std::int64_t milliseconds;
    };
    // Milliseconds are truncated: 44099 samples give 999 ms, 4096/11025 s = 0.3715 s gives 371,
    // and 12288/11025 s = 1.1146 s gives 1114. The 30-hour case has 4,762,800,000 samples, more
    // than 2^32. A rate of 0 gives 0 instead of dividing by zero.
    const Case cases[] = {
        {44100, 0, 0},
        {44100, 44100, 1000},
        {44100, 44099, 999},
        {11025, 4096, 371},
        {11025, 3ull * 4096, 1114},
        {44100, 44100ull * 3600 * 30, 1000ll * 3600 * 30},  // beyond 32 bits of samples
        {0, 1000, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.milliseconds, util.GetTimeInMilliSeconds(AudioInfo(c.rate, 16), c.samples)) << c.rate << " " << c.samples;
    EXPECT_EQ(44100u, util.GetSampleCount(AudioInfo(44100, 16), 1000));
    // A negative duration gives 0 samples.
    EXPECT_EQ(0u, util.GetSampleCount(AudioInfo(44100, 16), -5));
}

TEST(AudioInfoTest, Equality) {
    EXPECT_TRUE(AudioInfo(44100, 16) == AudioInfo(44100, 16));
    EXPECT_TRUE(AudioInfo(44100, 16) != AudioInfo(48000, 16));
    EXPECT_TRUE(AudioInfo(44100, 16) != AudioInfo(44100, 8));
    // A copy keeps the rate, and a default AudioInfo has rate 0.
    AudioInfo copy(AudioInfo(22050, 16));
    EXPECT_EQ(22050, copy.GetSampleRate());
    EXPECT_EQ(0, AudioInfo().GetSampleRate());
}

TEST(AudioTrackTest, TuningReachesEveryBuffer) {
    AudioTrack track(AudioInfo(11025, 16), 2);
    const short samples[] = {1, 2, 3, 4, 5};
    track.AppendSamples(samples, 5);
    // The tuning is set after the samples are in place, and it must reach all 3 buffers that 5
    // samples at 2 per buffer fill.
    track.SetTuningCents(-23.5);
    for (int i = 0; i < track.GetBufferCount(); ++i) {
        EXPECT_EQ(-23.5, track.GetBuffer(i).GetTuningCents());
        EXPECT_EQ(11025, track.GetBuffer(i).GetSampleRate());
    }
}

TEST(PitchClassProfileTest, SumNormalisationAndOrder) {
    PitchClassProfile a;
    ASSERT_EQ(12u, a.size());
    EXPECT_EQ(PITCH_CLASS_DIVISION_12, a.GetDivision());
    PitchClassProfile b;
    a[0] = 2.0;
    a[7] = 1.0;
    b[7] = 1.0;
    b[4] = 0.5;
    // Addition is bin by bin.
    const PitchClassProfile sum = a + b;
    EXPECT_EQ(2.0, sum[0]);
    EXPECT_EQ(2.0, sum[7]);
    EXPECT_EQ(0.5, sum[4]);
    EXPECT_EQ(0.0, b[0]);  // operands untouched

    const PitchClassProfile normalized = sum.CreateNormalizedPCP();
    // Normalising scales the largest bin (2.0) to NormalizedPeak, so bin 4, at 0.5, becomes a
    // quarter of it.
    EXPECT_DOUBLE_EQ(PitchClassProfile::NormalizedPeak(), normalized[0]);
    EXPECT_DOUBLE_EQ(PitchClassProfile::NormalizedPeak() / 4.0, normalized[4]);

    // Equal values keep the lower bin first.
    const auto pairs = sum.GetSortedValueIndexes();
    ASSERT_EQ(12u, pairs.size());
    EXPECT_EQ(0, pairs[0].second);
    EXPECT_EQ(7, pairs[1].second);
    EXPECT_EQ(4, pairs[2].second);
    // After the three non-zero bins, the zero bins follow in bin order, starting with bin 1.
    EXPECT_EQ(1, pairs[3].second);
    EXPECT_EQ(0.0, pairs[3].first);

    // An all-zero profile stays all zeros instead of dividing by a zero peak.
    const PitchClassProfile zero = PitchClassProfile().CreateNormalizedPCP();
    for (double value : zero) EXPECT_EQ(0.0, value);
    EXPECT_EQ(24u, PitchClassProfile(PITCH_CLASS_DIVISION_24).size());
}

}  // namespace
}  // namespace sonora
