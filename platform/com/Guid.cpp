/*
 * Compares GUIDs and converts them to and from the 38-character braced text form. GuidToString
 * always writes upper-case hexadecimal. ParseGuid first checks the length, the braces and the dash
 * positions, then reads each field with ReadHex. It writes *out only once every field has been
 * read.
 */
#include "platform/com/Guid.h"

#include <cstdio>
#include <cstring>

bool operator==(const GUID& a, const GUID& b)
{
    // Each field is compared on its own, and Data4's eight bytes are compared together with
    // memcmp.
    return a.Data1 == b.Data1 && a.Data2 == b.Data2 && a.Data3 == b.Data3 &&
           std::memcmp(a.Data4, b.Data4, sizeof a.Data4) == 0;
}

bool operator!=(const GUID& a, const GUID& b) { return !(a == b); }

namespace com {

namespace {

int HexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads `digits` hexadecimal digits at text[at]; false on any other character.
bool ReadHex(const std::string& text, std::size_t at, int digits, std::uint32_t* value)
{
    std::uint32_t result = 0;
    for (int i = 0; i < digits; ++i) {
        // text[at + i] is not bounds-checked here; ParseGuid's exact length check of 38 keeps
        // every offset it passes inside the string.
        const int digit = HexValue(text[at + i]);
        if (digit < 0) return false;
        // Each digit shifts in four bits: "1A" gives (1 << 4) | 10 = 26.
        result = (result << 4) | static_cast<std::uint32_t>(digit);
    }
    *value = result;
    return true;
}

} // namespace

std::string GuidToString(const GUID& g)
{
    // 38 characters plus the terminating null.
    char text[39];
    std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                  g.Data1, g.Data2, g.Data3, g.Data4[0], g.Data4[1], g.Data4[2], g.Data4[3],
                  g.Data4[4], g.Data4[5], g.Data4[6], g.Data4[7]);
    return text;
}

bool ParseGuid(const std::string& text, GUID* out)
{
    // {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}
    if (text.size() != 38 || text[0] != '{' || text[37] != '}' || text[9] != '-' ||
        text[14] != '-' || text[19] != '-' || text[24] != '-')
        return false;
    GUID g{};
    std::uint32_t value = 0;
    if (!ReadHex(text, 1, 8, &value)) return false;
    g.Data1 = value;
    if (!ReadHex(text, 10, 4, &value)) return false;
    g.Data2 = static_cast<std::uint16_t>(value);
    if (!ReadHex(text, 15, 4, &value)) return false;
    g.Data3 = static_cast<std::uint16_t>(value);
    // Data4's first two bytes come before the dash at 24, and the other six follow it in steps of
    // two, from 25 to 35.
    static const std::size_t byteAt[8] = {20, 22, 25, 27, 29, 31, 33, 35};
    for (int i = 0; i < 8; ++i) {
        if (!ReadHex(text, byteAt[i], 2, &value)) return false;
        g.Data4[i] = static_cast<std::uint8_t>(value);
    }
    *out = g;
    // Every early return above leaves *out unchanged, so a partly valid string never gives a
    // half-filled GUID.
    return true;
}

} // namespace com
