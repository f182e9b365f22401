#pragma once
// Counted strings handed across the player/plug-in boundary. A BSTR points at UTF-16 code
// units (char16_t) ending in a 0 unit, preceded by a 32-bit byte count, like the platform
// string the interfaces were designed with. Whoever receives a BSTR through an out-parameter
// owns it and frees it with SysFreeString; an [in] BSTR stays the caller's. A null BSTR is an
// empty string for every function here.
//
// Texts of this system are UTF-8 (std::string); the converters below turn them into BSTRs
// and back, replacing invalid sequences with U+FFFD.

#include "platform/com/Types.h"

#include <cstddef>
#include <string>

using OLECHAR = char16_t;
using BSTR = OLECHAR*;
using LPOLESTR = OLECHAR*;
using LPCOLESTR = const OLECHAR*;

// A copy of a 0-terminated string (null text gives null).
BSTR SysAllocString(const OLECHAR* text);
// A string of length units copied from text, or uninitialised (but terminated) when text is null.
BSTR SysAllocStringLen(const OLECHAR* text, UINT length);
void SysFreeString(BSTR text);
// The length in UTF-16 units (0 for null).
UINT SysStringLen(BSTR text);
// Replaces *target by a copy of text; false (target unchanged) when out of memory.
BOOL SysReAllocString(BSTR* target, const OLECHAR* text);

namespace com {

// A new BSTR holding the UTF-8 text (never null, even for an empty text, unless out of memory).
BSTR BstrFromUtf8(const std::string& text);
// The UTF-8 form of a BSTR, at most maxUnits UTF-16 units of it (never cutting a surrogate pair).
std::string Utf8FromBstr(const OLECHAR* text, std::size_t maxUnits = std::string::npos);
// The usual end of a get_ method returning text: E_POINTER for a null out, E_OUTOFMEMORY, or
// S_OK with a new BSTR for the caller in *out.
HRESULT ReturnBstr(const std::string& text, BSTR* out);
std::u16string Utf16FromUtf8(const std::string& text);
std::string Utf8FromUtf16(const std::u16string& text);

// Owns one BSTR and frees it on destruction. Use Out() to receive a string from a call.
class Bstr {
public:
    Bstr() = default;
    explicit Bstr(const std::string& utf8) : m_text(BstrFromUtf8(utf8)) {}
    explicit Bstr(const OLECHAR* text) : m_text(SysAllocString(text)) {}
    ~Bstr() { SysFreeString(m_text); }
    Bstr(const Bstr&) = delete;
    Bstr& operator=(const Bstr&) = delete;
    Bstr(Bstr&& other) noexcept : m_text(other.Detach()) {}
    Bstr& operator=(Bstr&& other) noexcept;

    BSTR Get() const { return m_text; }
    // Frees what it holds and gives the address for a call that returns a new BSTR.
    BSTR* Out();
    // Hands the string over to the caller, who then frees it.
    BSTR Detach();
    UINT Length() const { return SysStringLen(m_text); }
    std::string Utf8() const { return Utf8FromBstr(m_text); }

private:
    BSTR m_text = nullptr;
};

} // namespace com
