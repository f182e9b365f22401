/*
 * Implements BSTRs on malloc: each block holds a 32-bit byte count, then the UTF-16 units, then a
 * 0 unit. The functions find the count by stepping back kPrefix bytes from the BSTR, so only
 * pointers made by SysAllocStringLen may be measured or freed. The UTF-8 converters decode and
 * encode by hand and turn each invalid sequence or lone surrogate into U+FFFD. Bstr owns one such
 * pointer.
 */
#include "platform/com/Bstr.h"

#include <cstdlib>
#include <cstring>
#include <limits>

// Layout of a BSTR allocation: [uint32 byte count][units...][0 unit]; the BSTR points at the
// first unit.

namespace {

constexpr std::size_t kPrefix = sizeof(std::uint32_t);

std::size_t UnitsOf(const OLECHAR* text)
{
    std::size_t n = 0;
    while (text[n] != 0) ++n;
    return n;
}

} // namespace

BSTR SysAllocStringLen(const OLECHAR* text, UINT length)
{
    const std::size_t bytes = std::size_t{length} * sizeof(OLECHAR);
    // The count must fit in 32 bits with room for the prefix and the terminator: 0x7FFFFFFF units
    // is 0xFFFFFFFE bytes and gives null.
    if (bytes > std::numeric_limits<std::uint32_t>::max() - kPrefix - sizeof(OLECHAR)) return nullptr;
    auto* block = static_cast<unsigned char*>(std::malloc(kPrefix + bytes + sizeof(OLECHAR)));
    if (!block) return nullptr;
    const std::uint32_t count = static_cast<std::uint32_t>(bytes);
    std::memcpy(block, &count, kPrefix);
    BSTR result = reinterpret_cast<BSTR>(block + kPrefix);
    // Null text leaves the units uninitialised; the terminator is written either way.
    if (text) std::memcpy(result, text, bytes);
    result[length] = 0;
    return result;
}

BSTR SysAllocString(const OLECHAR* text)
{
    if (!text) return nullptr;
    const std::size_t units = UnitsOf(text);
    if (units > std::numeric_limits<UINT>::max()) return nullptr;
    return SysAllocStringLen(text, static_cast<UINT>(units));
}

void SysFreeString(BSTR text)
{
    if (text) std::free(reinterpret_cast<unsigned char*>(text) - kPrefix);
}

UINT SysStringLen(BSTR text)
{
    if (!text) return 0;
    std::uint32_t bytes = 0;
    std::memcpy(&bytes, reinterpret_cast<unsigned char*>(text) - kPrefix, kPrefix);
    // Converts bytes to units: a count of 10 gives 5.
    return bytes / sizeof(OLECHAR);
}

BOOL SysReAllocString(BSTR* target, const OLECHAR* text)
{
    if (!target) return 0;
    // The copy is made before *target is freed, so a failed allocation leaves *target intact. Null
    // text is not a failure and sets *target to null.
    BSTR copy = SysAllocString(text);
    if (text && !copy) return 0;
    SysFreeString(*target);
    *target = copy;
    return 1;
}

namespace com {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one UTF-8 sequence at text[i], advancing i; invalid bytes give U+FFFD.
char32_t DecodeUtf8(const std::string& text, std::size_t& i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    int extra = 0;
    char32_t code = 0;
    char32_t minimum = 0;
    if (lead < 0x80) { ++i; return lead; }
    // The lead byte's high bits give the number of continuation bytes. minimum rejects overlong
    // forms: C0 80 decodes to 0, which is below 0x80, and gives U+FFFD.
    if ((lead & 0xE0) == 0xC0) { extra = 1; code = lead & 0x1F; minimum = 0x80; }
    else if ((lead & 0xF0) == 0xE0) { extra = 2; code = lead & 0x0F; minimum = 0x800; }
    else if ((lead & 0xF8) == 0xF0) { extra = 3; code = lead & 0x07; minimum = 0x10000; }
    else { ++i; return kReplacement; }
    for (int k = 1; k <= extra; ++k) {
        // A sequence cut short counts as one bad character, lead and continuations together.
        if (i + k >= text.size() || (byte(i + k) & 0xC0) != 0x80) { i += k; return kReplacement; }
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    i += extra + 1;
    // Surrogate code points are rejected even when well formed: ED A0 80 decodes to D800.
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return kReplacement;
    return code;
}

void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool IsHighSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLowSurrogate(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

std::string Utf8FromUnits(const OLECHAR* units, std::size_t count)
{
    std::string out;
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const char16_t u = units[i];
        if (IsHighSurrogate(u) && i + 1 < count && IsLowSurrogate(units[i + 1])) {
            // A pair combines into one code point: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200
            // = 0x1F600, written as four bytes.
            AppendUtf8(out, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(units[i + 1]) - 0xDC00));
            ++i;
        } else if (IsHighSurrogate(u) || IsLowSurrogate(u)) {
            AppendUtf8(out, kReplacement);
        } else {
            AppendUtf8(out, u);
        }
    }
    return out;
}

} // namespace

std::u16string Utf16FromUtf8(const std::string& text)
{
    std::u16string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const char32_t c = DecodeUtf8(text, i);
        // Splits back into a pair: 0x1F600 - 0x10000 = 0xF600, whose top ten bits 0x3D give D83D
        // and whose low ten bits 0x200 give DE00.
        if (c >= 0x10000) {
            out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
    }
    return out;
}

std::string Utf8FromUtf16(const std::u16string& text) { return Utf8FromUnits(text.data(), text.size()); }

BSTR BstrFromUtf8(const std::string& text)
{
    const std::u16string units = Utf16FromUtf8(text);
    return SysAllocStringLen(units.data(), static_cast<UINT>(units.size()));
}

HRESULT ReturnBstr(const std::string& text, BSTR* out)
{
    if (!out) return E_POINTER;
    *out = BstrFromUtf8(text);
    // Null here means only that the allocation failed; an empty text still gives a BSTR.
    return *out ? S_OK : E_OUTOFMEMORY;
}

std::string Utf8FromBstr(const OLECHAR* text, std::size_t maxUnits)
{
    if (!text) return std::string();
    std::size_t count = 0;
    while (count < maxUnits && text[count] != 0) ++count;
    // Never keep half of a surrogate pair that the limit cut.
    if (count > 0 && count == maxUnits && IsHighSurrogate(text[count - 1]) && IsLowSurrogate(text[count]))
        --count;
    return Utf8FromUnits(text, count);
}

Bstr& Bstr::operator=(Bstr&& other) noexcept
{
    // Without the check, a self-move would free the string and then detach the freed pointer.
    if (this != &other) {
        SysFreeString(m_text);
        m_text = other.Detach();
    }
    return *this;
}

BSTR* Bstr::Out()
{
    // The old string is freed first, so a callee that writes a new string through the pointer does
    // not leak the previous one.
    SysFreeString(m_text);
    m_text = nullptr;
    return &m_text;
}

BSTR Bstr::Detach()
{
    BSTR text = m_text;
    m_text = nullptr;
    return text;
}

} // namespace com
