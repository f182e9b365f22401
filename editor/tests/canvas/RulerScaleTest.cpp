// Where the time ruler puts its ticks and what the major ones say.

#include <gtest/gtest.h>

#include "editor/core/RulerScale.h"

namespace {

// One expected tick: its x in view pixels, whether it is major, and its label, which is empty for
// minor ticks.
struct Expected {
    int x;
    bool major;
    const char* label;
};

// Traced for the second case: at 0.147 px/ms, majors fall every 148 px, so the first inside offset
// 1000 is 1036, shown at x 36. 1036 px is about 7047 ms, labelled 00:07. A minor tick sits
// halfway, 74 px on. In the third case, 100 px is about 3745 ms, labelled 00:03.
TEST(RulerScale, TicksAndLabelsAtCommonZooms) {
    const struct Case {
        const char* what;
        long long offset;
        int width;
        float pixelsPerMs;
        std::vector<Expected> ticks;
    } cases[] = {
        // 44100 Hz at 300 samples per pixel: 147 pixels per second, ticks 148 apart.
        {"147 px/s from the start", 0, 300, 44100.0f / 300.0f / 1000.0f,
         {{0, true, "00:00"}, {74, false, ""}, {148, true, "00:01"}, {222, false, ""}, {296, true, "00:02"}}},
        {"147 px/s far on, labels rounded", 1000, 200, 44100.0f / 300.0f / 1000.0f,
         {{36, true, "00:07"}, {110, false, ""}, {184, true, "00:08"}}},
        // 8000 Hz at 300: 26.7 pixels per second, ticks held 50 apart, labels truncated.
        {"under 50 px/s", 0, 160, 8000.0f / 300.0f / 1000.0f,
         {{0, true, "00:00"}, {25, false, ""}, {50, true, "00:01"}, {75, false, ""}, {100, true, "00:03"},
          {125, false, ""}, {150, true, "00:05"}}},
        {"minutes", 88000, 10, 1.0f, {{0, true, "01:28"}}},
    };
    for (const Case& c : cases) {
        const std::vector<RulerTick> ticks = RulerScale::Ticks(c.offset, c.width, c.pixelsPerMs);
        ASSERT_EQ(ticks.size(), c.ticks.size()) << c.what;
        for (std::size_t i = 0; i < ticks.size(); ++i) {
            EXPECT_EQ(ticks[i].x, c.ticks[i].x) << c.what << " #" << i;
            EXPECT_EQ(ticks[i].major, c.ticks[i].major) << c.what << " #" << i;
            EXPECT_EQ(ticks[i].label, c.ticks[i].label) << c.what << " #" << i;
        }
    }
}

// Traced cases: 147 px per second becomes a spacing of 148, and 100.1 becomes 100. A zero or tiny
// scale is held at 50. A zero width yields no ticks at all.
TEST(RulerScale, SpacingIsEvenAndAtLeastFifty) {
    const struct {
        float pixelsPerMs;
        int spacing;
    } cases[] = {{0.147f, 148}, {0.0267f, 50}, {0.0f, 50}, {0.294f, 294}, {4.41f, 4410}, {0.1001f, 100}};
    for (const auto& c : cases) EXPECT_EQ(RulerScale::TickSpacing(c.pixelsPerMs), c.spacing) << c.pixelsPerMs;
    EXPECT_TRUE(RulerScale::Ticks(0, 0, 0.147f).empty());
}

} // namespace
