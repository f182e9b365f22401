/*
 * Checks the string and value helpers of the COM layer in isolation. GUIDs print as braced
 * upper-case hexadecimal and parse back in either case, while malformed text fails and leaves the
 * target untouched. BSTRs carry their own length, treat null as empty and convert to and from
 * UTF-8, replacing bad bytes. Dispatch names match without regard to case, VariantClear frees a
 * held BSTR, and the HRESULT macros sort success from failure.
 */
#include "platform/com/Com.h"

#include <gtest/gtest.h>

namespace {

TEST(Guid, RoundTripsThroughText)
{
    // The expected text shows the layout: Data1 as eight digits, Data2 and Data3 as four, then the
    // first two bytes of Data4, a hyphen, and its last six.
    const GUID velorin = {0xC8C43901, 0x73CA, 0x4F91, {0xB4, 0x00, 0x6F, 0x1D, 0x3B, 0x78, 0x0F, 0x11}};
    const std::string text = com::GuidToString(velorin);
    EXPECT_EQ("{C8C43901-73CA-4F91-B400-6F1D3B780F11}", text);
    GUID back{};
    ASSERT_TRUE(com::ParseGuid(text, &back));
    EXPECT_EQ(velorin, back);
    // Lower case reads the same.
    ASSERT_TRUE(com::ParseGuid("{c8c43901-73ca-4f91-b400-6f1d3b780f11}", &back));
    EXPECT_EQ(velorin, back);
    // This value has a zero byte inside Data4, which prints as 00, so every byte keeps both of its
    // digits.
    EXPECT_EQ("{19A6627B-DA9E-47C1-BB23-00B5E668236A}", com::GuidToString(GUID{0x19A6627B, 0xDA9E, 0x47C1, {0xBB, 0x23, 0x00, 0xB5, 0xE6, 0x68, 0x23, 0x6A}}));
}

TEST(Guid, RejectsMalformedText)
{
    const char* bad[] = {
        "",
        "C8C43901-73CA-4F91-B400-6F1D3B780F11",       // no braces
        "{C8C43901-73CA-4F91-B400-6F1D3B780F1}",      // one digit short
        "{C8C43901-73CA-4F91-B400-6F1D3B780F111}",    // one digit long
        "{C8C43901+73CA-4F91-B400-6F1D3B780F11}",     // wrong separator
        "{C8C4390G-73CA-4F91-B400-6F1D3B780F11}",     // not hexadecimal
        "{C8C43901-73CA-4F91-B4 0-6F1D3B780F11}",     // blank inside
    };
    for (const char* text : bad) {
        // Each rejected text must leave the GUID exactly as it was, not partly filled.
        GUID untouched = {1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}};
        const GUID before = untouched;
        EXPECT_FALSE(com::ParseGuid(text, &untouched)) << text;
        EXPECT_EQ(before, untouched) << text;
    }
}

TEST(Bstr, AllocatesCountedStrings)
{
    BSTR text = SysAllocString(u"#FF0000");
    ASSERT_NE(nullptr, text);
    EXPECT_EQ(7u, SysStringLen(text));
    EXPECT_EQ(std::u16string(u"#FF0000"), std::u16string(text));
    SysFreeString(text);

    // A counted string may hold a 0 unit; its length is the count, not the first 0.
    const OLECHAR withZero[] = {u'a', 0, u'b'};
    BSTR counted = SysAllocStringLen(withZero, 3);
    EXPECT_EQ(3u, SysStringLen(counted));
    // The allocation holds a terminating 0 one unit past the count, so counted[3] is readable even
    // though withZero has no terminator.
    EXPECT_EQ(0, counted[3]);
    SysFreeString(counted);

    // A null BSTR behaves as empty: allocating from null gives null, its length is 0 and freeing
    // it is allowed.
    EXPECT_EQ(nullptr, SysAllocString(nullptr));
    EXPECT_EQ(0u, SysStringLen(nullptr));
    SysFreeString(nullptr);

    // An empty string still gives a non-null BSTR, unlike the null case above.
    BSTR empty = SysAllocString(u"");
    ASSERT_NE(nullptr, empty);
    EXPECT_EQ(0u, SysStringLen(empty));
    SysFreeString(empty);

    BSTR target = SysAllocString(u"old");
    // Reallocates through the variable's address; the length follows the new text, from 3 to 5
    // units.
    EXPECT_TRUE(SysReAllocString(&target, u"newer"));
    EXPECT_EQ(5u, SysStringLen(target));
    SysFreeString(target);
}

TEST(Bstr, ConvertsUtf8BothWays)
{
    struct Case { std::string utf8; std::u16string utf16; };
    // Each case is checked both ways. The last is one code point above the BMP: four UTF-8 bytes
    // become a surrogate pair of two UTF-16 units.
    const Case cases[] = {
        {"Velorin2", u"Velorin2"},
        {"can\xC3\xA7\xC3\xB5" "es", u"can\u00E7\u00F5es"},          // Portuguese accents
        {"A\xC2\xBA", u"A\u00BA"},                                     // the chord token º
        {"\xF0\x9D\x84\x9E", u"\U0001D11E"},                           // outside the BMP
    };
    for (const Case& c : cases) {
        com::Bstr text(c.utf8);
        EXPECT_EQ(c.utf16, std::u16string(text.Get(), text.Length())) << c.utf8;
        EXPECT_EQ(c.utf8, text.Utf8());
    }
    // Invalid UTF-8 becomes replacement characters instead of being dropped or crashing.
    EXPECT_EQ(u"a\uFFFDb", com::Utf16FromUtf8("a\xFF" "b"));
    EXPECT_EQ(u"\uFFFD", com::Utf16FromUtf8("\xE2\x82"));  // cut short at the end
    // A limit never splits a surrogate pair.
    com::Bstr clef(std::string("x\xF0\x9D\x84\x9E"));
    // clef holds x plus a two-unit pair, 3 units in all; a limit of 2 would end between the pair's
    // halves, so only x comes back.
    EXPECT_EQ("x", com::Utf8FromBstr(clef.Get(), 2));
    EXPECT_EQ("", com::Utf8FromBstr(nullptr));
}

TEST(Bstr, OwnerFreesAndHandsOver)
{
    com::Bstr owner(std::string("title"));
    // Even though the owner held title, Out gives a slot that is already null, so a callee can
    // fill it and the owner then holds the new string.
    BSTR* out = owner.Out();
    EXPECT_EQ(nullptr, *out);
    *out = SysAllocString(u"given");
    EXPECT_EQ("given", owner.Utf8());
    // Detach hands the string out and empties the owner, so the caller must free it.
    BSTR detached = owner.Detach();
    EXPECT_EQ(nullptr, owner.Get());
    SysFreeString(detached);
}

TEST(Dispatch, LooksUpNamesWithoutCase)
{
    const com::DispatchName table[] = {{"foregroundColor", 1}};
    std::u16string known = u"FOREGROUNDCOLOR";
    std::u16string unknown = u"backgroundColor";
    LPOLESTR names[] = {known.data(), unknown.data()};
    DISPID ids[2] = {0, 0};
    // With two names every id is still filled, DISPID_UNKNOWN for the miss, and the call reports
    // DISP_E_UNKNOWNNAME; with only the first name it returns S_OK.
    EXPECT_EQ(DISP_E_UNKNOWNNAME, com::LookUpDispatchNames(table, 1, names, 2, ids));
    EXPECT_EQ(1, ids[0]);
    EXPECT_EQ(DISPID_UNKNOWN, ids[1]);
    EXPECT_EQ(S_OK, com::LookUpDispatchNames(table, 1, names, 1, ids));
    EXPECT_EQ(E_POINTER, com::LookUpDispatchNames(table, 1, nullptr, 1, ids));

    VARIANT value;
    VariantInit(&value);
    value.vt = VT_BSTR;
    value.bstrVal = SysAllocString(u"freed by VariantClear");
    // VariantClear is expected to free the BSTR and reset the type to VT_EMPTY.
    EXPECT_EQ(S_OK, VariantClear(&value));
    EXPECT_EQ(VT_EMPTY, value.vt);
}

TEST(Hresult, SuccessAndFailure)
{
    EXPECT_TRUE(SUCCEEDED(S_OK));
    EXPECT_TRUE(SUCCEEDED(S_FALSE));
    EXPECT_TRUE(FAILED(E_FAIL));
    EXPECT_TRUE(FAILED(E_POINTER));
    // S_FALSE counts as success even though it differs from S_OK.
    EXPECT_FALSE(FAILED(S_FALSE));
}

} // namespace
