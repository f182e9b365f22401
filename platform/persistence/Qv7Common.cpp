/*
 * Defines the tag and attribute names of the chord document format and the text encoding that both
 * reading and writing use. NewTextElement writes a text as plain element content when
 * IsPlainXmlText accepts every character of it. Otherwise it writes the ToHex digits of the text's
 * UTF-8 bytes and marks the element with the encoding attribute. DecodeText reverses this on
 * reading, through FromHex and a UTF-8 conversion.
 */
#include "platform/persistence/Qv7Common.h"

#include <wx/xml/xml.h>

const char* const Qv7Common::RootTag = "chorddocument";
const char* const Qv7Common::VersionTag = "version";
const char* const Qv7Common::ChordTag = "chord";
const char* const Qv7Common::IdTag = "id";
const char* const Qv7Common::TimestampTag = "timestamp";
const char* const Qv7Common::NameTag = "name";
const char* const Qv7Common::LyricsTag = "lyrics";
const char* const Qv7Common::VerseTag = "verse";
const char* const Qv7Common::VerseTimeTag = "time";
const char* const Qv7Common::VerseTextTag = "text";
const char* const Qv7Common::EncodingAttribute = "encoding";
const char* const Qv7Common::HexEncoding = "hex";

namespace {
std::string Utf8Bytes(const wxString& text)
{
    wxScopedCharBuffer buffer = text.utf8_str();
    return std::string(buffer.data(), buffer.length());
}

// The value of one hexadecimal digit in either case, or -1 for any other character, which FromHex
// takes as a bad encoding.
int HexDigitValue(char digit)
{
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'a' && digit <= 'f')
        return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F')
        return digit - 'A' + 10;
    return -1;
}
}

wxXmlNode* Qv7Common::NewTextElement(const wxString& tag, const wxString& text)
{
    auto* element = new wxXmlNode(wxXML_ELEMENT_NODE, tag);
    // An empty text gets no text node at all, so a reader sees empty content and decodes it to an
    // empty text.
    if (text.empty())
        return element;
    if (IsPlainXmlText(text)) {
        element->AddChild(new wxXmlNode(wxXML_TEXT_NODE, wxString(), text));
    } else {
        element->AddAttribute(EncodingAttribute, HexEncoding);
        element->AddChild(
            new wxXmlNode(wxXML_TEXT_NODE, wxString(), wxString::FromUTF8(ToHex(Utf8Bytes(text)))));
    }
    return element;
}

bool Qv7Common::DecodeText(const std::string& content, const std::optional<std::string>& encoding,
                           wxString& text)
{
    // Texts may be megabytes long: each is converted once and handed over without a copy.
    if (!encoding) {
        wxString::FromUTF8(content.data(), content.size()).swap(text);
        return true;
    }
    std::string bytes;
    if (*encoding != HexEncoding || !FromHex(content, bytes))
        return false;
    wxString decoded = wxString::FromUTF8(bytes.data(), bytes.size());
    // FromUTF8 gives an empty string for bytes that are not valid UTF-8, so an empty result from
    // non-empty bytes marks a bad encoding.
    if (decoded.empty() && !bytes.empty())
        return false;
    text.swap(decoded);
    return true;
}

bool Qv7Common::IsPlainXmlText(const wxString& text)
{
    for (wxUniChar character : text) {
        wxUint32 code = character.GetValue();
        // These are the characters XML 1.0 allows. A carriage return (0xD), the other control
        // characters, surrogates and 0xFFFE/0xFFFF fall outside, so a text holding any of them is
        // hex-encoded.
        bool allowed = code == 0x9 || code == 0xA || (code >= 0x20 && code <= 0xD7FF) ||
                       (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
        if (!allowed)
            return false;
    }
    return true;
}

std::string Qv7Common::ToHex(const std::string& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (unsigned char byte : bytes) {
        // The high nibble comes first, in lower-case digits, so byte 0xC3 becomes "c3" and the hex
        // text is always twice as long as the bytes.
        hex += digits[byte >> 4];
        hex += digits[byte & 0x0F];
    }
    return hex;
}

bool Qv7Common::FromHex(const std::string& hex, std::string& bytes)
{
    if (hex.size() % 2 != 0)
        return false;
    std::string decoded;
    decoded.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        int high = HexDigitValue(hex[i]);
        int low = HexDigitValue(hex[i + 1]);
        // One bad digit refuses the whole text, and bytes is assigned only on success, so a failed
        // decode leaves it as it was. For example, "4A" gives 4 * 16 + 10 = 74.
        if (high < 0 || low < 0)
            return false;
        decoded += static_cast<char>(high * 16 + low);
    }
    bytes = std::move(decoded);
    return true;
}
