#pragma once
// 128-bit identifiers of classes and interfaces, and their registry text form
// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" (upper-case hexadecimal when written; either case
// read). Data4 holds the last eight bytes in text order.

#include "platform/com/Types.h"

#include <string>

struct GUID {
    std::uint32_t Data1;
    std::uint16_t Data2;
    std::uint16_t Data3;
    std::uint8_t Data4[8];
};

using IID = GUID;
using CLSID = GUID;
using REFGUID = const GUID&;
using REFIID = const IID&;
using REFCLSID = const CLSID&;

bool operator==(const GUID& a, const GUID& b);
bool operator!=(const GUID& a, const GUID& b);
inline bool IsEqualGUID(REFGUID a, REFGUID b) { return a == b; }

constexpr GUID GUID_NULL = {0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}};

namespace com {

// "{C8C43901-73CA-4F91-B400-6F1D3B780F11}" form, always 38 characters.
std::string GuidToString(const GUID& guid);
// Reads the braced form (braces required, hexadecimal digits of either case). False, and
// *out untouched, for anything else; out may not be null.
bool ParseGuid(const std::string& text, GUID* out);

} // namespace com
