/*
 * Describes one local song file to an effect as an IWMPMedia: path and duration are fixed at
 * construction, the name can be changed through put_name, and attribute queries are answered by a
 * case-insensitive lookup over five names. FormatPlayTime turns seconds into the clock text that
 * both the medium's duration string and the core's position string use. Objects count their own
 * references and delete themselves at zero.
 */
#include "platform/player/PlayerMedia.h"

#include <cstdio>
#include <filesystem>

namespace wmp {

namespace {

// The order here is the index getAttributeName reports; Attribute must know each of these names in
// lower case.
const char* const kAttributes[] = {"MediaType", "SourceURL", "Title", "Duration", "FileType"};
constexpr LONG kAttributeCount = sizeof kAttributes / sizeof kAttributes[0];

std::string LowerAscii(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

} // namespace

std::string FormatPlayTime(double seconds)
{
    // Negative, zero and NaN times all show as 0; fractions are cut, so 59.9 gives "00:59".
    const long total = seconds > 0 ? static_cast<long>(seconds) : 0;
    char text[32];
    // From an hour on, minutes wrap at 60: 3725 seconds gives "1:02:05".
    if (total >= 3600)
        std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", total / 3600, (total / 60) % 60, total % 60);
    else
        std::snprintf(text, sizeof text, "%02ld:%02ld", total / 60, total % 60);
    return text;
}

PlayerMedia::PlayerMedia(std::string path, double durationSeconds, std::string title)
    : m_path(std::move(path)), m_name(std::move(title)), m_duration(durationSeconds)
{
    // With no tag title the name is the file name without folder or extension, e.g.
    // "/music/a.b.mp3" gives "a.b".
    if (m_name.empty()) m_name = std::filesystem::path(m_path).stem().string();
}

HRESULT PlayerMedia::QueryInterface(REFIID riid, void** object)
{
    if (!object) return E_POINTER;
    if (riid == IID_IUnknown || riid == IID_IDispatch || riid == IID_IWMPMedia) {
        *object = static_cast<IWMPMedia*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG PlayerMedia::AddRef() { return m_refs.Increment(); }

ULONG PlayerMedia::Release()
{
    const ULONG left = m_refs.Decrement();
    if (left == 0) delete this;
    return left;
}

HRESULT PlayerMedia::get_isIdentical(IWMPMedia* other, VARIANT_BOOL* identical)
{
    if (!identical) return E_POINTER;
    *identical = VARIANT_FALSE;
    if (!other) return S_OK;
    com::Bstr url;
    // Identity is an exact, case-sensitive match of the other medium's URL with this path; a
    // failing get_sourceURL leaves the answer false.
    if (SUCCEEDED(other->get_sourceURL(url.Out())) && url.Utf8() == m_path) *identical = VARIANT_TRUE;
    return S_OK;
}

HRESULT PlayerMedia::get_sourceURL(BSTR* url) { return com::ReturnBstr(m_path, url); }
HRESULT PlayerMedia::get_name(BSTR* name) { return com::ReturnBstr(m_name, name); }

HRESULT PlayerMedia::put_name(BSTR name)
{
    m_name = com::Utf8FromBstr(name);
    return S_OK;
}

HRESULT PlayerMedia::get_duration(double* seconds)
{
    if (!seconds) return E_POINTER;
    *seconds = m_duration;
    return S_OK;
}

HRESULT PlayerMedia::get_durationString(BSTR* text) { return com::ReturnBstr(FormatPlayTime(m_duration), text); }

HRESULT PlayerMedia::get_attributeCount(LONG* count)
{
    if (!count) return E_POINTER;
    *count = kAttributeCount;
    return S_OK;
}

HRESULT PlayerMedia::getAttributeName(LONG index, BSTR* name)
{
    if (!name) return E_POINTER;
    *name = nullptr;
    // Nulled first so an out-of-range index leaves no stale string behind.
    if (index < 0 || index >= kAttributeCount) return E_INVALIDARG;
    return com::ReturnBstr(kAttributes[index], name);
}

std::string PlayerMedia::Attribute(const std::string& name) const
{
    const std::string key = LowerAscii(name);
    if (key == "mediatype") return "audio";
    if (key == "sourceurl") return m_path;
    if (key == "title") return m_name;
    if (key == "duration") {
        char text[32];
        // Seconds with three decimals, e.g. 215.5 gives "215.500".
        std::snprintf(text, sizeof text, "%.3f", m_duration);
        return text;
    }
    if (key == "filetype") {
        const std::string extension = std::filesystem::path(m_path).extension().string();
        // The extension without its dot, lower-cased: "Song.MP3" gives "mp3"; a file with no
        // extension gives an empty string.
        return LowerAscii(extension.empty() ? extension : extension.substr(1));
    }
    // Any unknown name gives an empty string.
    return std::string();
}

HRESULT PlayerMedia::getItemInfo(BSTR name, BSTR* value)
{
    if (!value) return E_POINTER;
    return com::ReturnBstr(Attribute(com::Utf8FromBstr(name)), value);
}

HRESULT PlayerMedia::setItemInfo(BSTR, BSTR) { return E_NOTIMPL; }

HRESULT PlayerMedia::isReadOnlyItem(BSTR, VARIANT_BOOL* readOnly)
{
    if (!readOnly) return E_POINTER;
    *readOnly = VARIANT_TRUE;
    return S_OK;
}

} // namespace wmp
