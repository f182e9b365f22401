// The plug-in's settings in the registry: defaults, round trip, and the rules that make
// Load keep the defaults. Each test runs in its own process with its own registry folder.

#include <gtest/gtest.h>

#include "platform/win/Registry.h"
#include "plugin/PluginSettings.h"

namespace {

using win::Registry;
using win::RegistryRoot;

const char* const kKey = "Software\\Norvane\\Velorin2";
// Value names in the order Load reads them; Store and the range cases write the first n names, so
// a short list leaves the later values missing.
const char* const kNames[] = {"FretPos", "FretLabelType", "KeybLabelType", "ChordLevel", "SelectedInstrument", "PluginEnabled"};

// Writes the values to the names in order and expects at most six. ASSERT_TRUE only returns from
// this helper, so a failed write does not stop the calling test.
void Store(std::initializer_list<std::uint32_t> values)
{
    int i = 0;
    for (std::uint32_t value : values)
        ASSERT_TRUE(Registry::SetDword(RegistryRoot::CurrentUser, kKey, kNames[i++], value));
}

// Used after a failed Load to show that Load left every field at its default, not partly updated.
void ExpectDefaults(const PluginSettings& settings)
{
    EXPECT_EQ(settings.IsReady(), 0);
    EXPECT_EQ(settings.GetFretPos(), 1);
    EXPECT_EQ(settings.GetFretLabelType(), 0);
    EXPECT_EQ(settings.GetKeybLabelType(), 0);
    EXPECT_EQ(settings.GetChordLevel(), 2);
    EXPECT_EQ(settings.GetSelectedInstrument(), 0);
    EXPECT_EQ(settings.IsPluginEnabled(), 1);
}

} // namespace

TEST(PluginSettings, StartsAtTheDefaults)
{
    ExpectDefaults(PluginSettings());
}

TEST(PluginSettings, WithoutAKeyLoadFailsCreatesTheKeyAndKeepsTheDefaults)
{
    Registry::DeleteKey(RegistryRoot::CurrentUser, kKey);
    PluginSettings settings;
    // Load fails on a missing key, yet it still creates the key with no values in it.
    EXPECT_FALSE(settings.Load());
    EXPECT_TRUE(Registry::KeyExists(RegistryRoot::CurrentUser, kKey));
    EXPECT_TRUE(Registry::GetValueNames(RegistryRoot::CurrentUser, kKey).empty());
    ExpectDefaults(settings);
}

// Each setter returns true and stores the value; a fresh object then reads every value back.
TEST(PluginSettings, SettersWriteEveryValueAndLoadReadsThemBack)
{
    PluginSettings written;
    EXPECT_TRUE(written.SetFretPos(3));
    EXPECT_TRUE(written.SetFretLabelType(2));
    EXPECT_TRUE(written.SetKeybLabelType(1));
    EXPECT_TRUE(written.SetSelectedInstrument(1));
    EXPECT_TRUE(written.SetPluginEnabled(0));
    EXPECT_TRUE(written.SetReady(1));
    EXPECT_TRUE(written.SetChordLevel(0));

    PluginSettings read;
    ASSERT_TRUE(read.Load());
    EXPECT_EQ(read.GetFretPos(), 3);
    EXPECT_EQ(read.GetFretLabelType(), 2);
    EXPECT_EQ(read.GetKeybLabelType(), 1);
    EXPECT_EQ(read.GetChordLevel(), 0);
    EXPECT_EQ(read.GetSelectedInstrument(), 1);
    EXPECT_EQ(read.IsPluginEnabled(), 0);
    // SetReady(1) succeeds, but the flag never reaches the registry, so a reload shows 0.
    EXPECT_EQ(read.IsReady(), 0) << "the ready flag is never stored";
}

TEST(PluginSettings, OneSetterWritesAllSixValues)
{
    Registry::DeleteKey(RegistryRoot::CurrentUser, kKey);
    PluginSettings settings;
    EXPECT_TRUE(settings.SetChordLevel(1));
    // The defaults, except ChordLevel, which is 1: one setter stores every field the object holds,
    // not just its own.
    const std::uint32_t expected[] = {1, 0, 0, 1, 0, 1};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Registry::GetDword(RegistryRoot::CurrentUser, kKey, kNames[i]), expected[i]) << kNames[i];
    // Exactly six names, so no ready value is written.
    EXPECT_EQ(Registry::GetValueNames(RegistryRoot::CurrentUser, kKey).size(), 6u);
}

TEST(PluginSettings, AMissingPluginEnabledSwitchesThePluginOff)
{
    Registry::DeleteKey(RegistryRoot::CurrentUser, kKey);
    // Five values, so PluginEnabled is absent. Load still succeeds but gives 0, where the default
    // is 1.
    Store({2, 1, 1, 0, 1});
    PluginSettings settings;
    ASSERT_TRUE(settings.Load());
    EXPECT_EQ(settings.IsPluginEnabled(), 0);
    EXPECT_EQ(settings.GetFretPos(), 2);
    EXPECT_EQ(settings.GetSelectedInstrument(), 1);
}

TEST(PluginSettings, AnyValueOutOfRangeOrMissingKeepsEveryDefault)
{
    struct Case
    {
        std::vector<std::uint32_t> values;  // in reading order; fewer than five: later ones missing
        const char* why;
    };
    // Each case raises one value one past its highest accepted value: 3 for FretPos, 2 for the
    // label types and ChordLevel, 1 for the last two.
    const Case cases[] = {
        {{4, 2, 2, 2, 1, 1}, "FretPos 4"},
        {{3, 3, 2, 2, 1, 1}, "FretLabelType 3"},
        {{3, 2, 3, 2, 1, 1}, "KeybLabelType 3"},
        {{3, 2, 2, 3, 1, 1}, "ChordLevel 3"},
        {{3, 2, 2, 2, 2, 1}, "SelectedInstrument 2"},
        {{3, 2, 2, 2, 1, 2}, "PluginEnabled 2"},
        {{0xFFFFFFFFu, 2, 2, 2, 1, 1}, "a negative FretPos, compared unsigned"},
        {{3, 2, 2, 2}, "SelectedInstrument missing"},
    };
    for (const Case& c : cases)
    {
        // Clears the values of the previous case so that only this case's values are read.
        Registry::DeleteKey(RegistryRoot::CurrentUser, kKey);
        for (std::size_t i = 0; i < c.values.size(); ++i)
            Registry::SetDword(RegistryRoot::CurrentUser, kKey, kNames[i], c.values[i]);
        PluginSettings settings;
        EXPECT_FALSE(settings.Load()) << c.why;
        ExpectDefaults(settings);
    }
}

TEST(PluginSettings, SettersDoNotCheckRanges)
{
    PluginSettings settings;
    EXPECT_TRUE(settings.SetFretPos(9));
    EXPECT_EQ(settings.GetFretPos(), 9);
    EXPECT_EQ(Registry::GetDword(RegistryRoot::CurrentUser, kKey, "FretPos"), 9u);
    PluginSettings reread;
    // FretPos 9 is above the limit of 3 that Load enforces, so the value the setter accepted is
    // rejected on reload.
    EXPECT_FALSE(reread.Load());
}
