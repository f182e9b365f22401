#pragma once
// Qv7Common: the vocabulary of the chord document file format, shared by the importer and the
// exporter, and the encoding of texts that XML cannot carry as they are.
//
// Layout (UTF-8):
//   <chorddocument>
//     <version>2.0</version>
//     <chord><id>..</id><timestamp>..</timestamp><name>..</name></chord>   (leaves in tree order)
//     <lyrics><verse><time>..</time><text>..</text></verse>...</lyrics>
//   </chorddocument>
// Texts are element content. A text holding a character that XML 1.0 cannot carry, or a
// carriage return (which XML readers turn into a line feed), is stored as the hexadecimal
// digits of its UTF-8 bytes, marked with encoding="hex".

#include <optional>
#include <string>

#include <wx/string.h>

class wxXmlNode;

class Qv7Common {
public:
    Qv7Common() = delete;

    static const char* const RootTag;
    static const char* const VersionTag;
    static const char* const ChordTag;
    static const char* const IdTag;
    static const char* const TimestampTag;
    static const char* const NameTag;
    static const char* const LyricsTag;
    static const char* const VerseTag;
    static const char* const VerseTimeTag;
    static const char* const VerseTextTag;
    static const char* const EncodingAttribute;
    static const char* const HexEncoding;

    // A new element node named tag whose content is text (encoded when needed).
    static wxXmlNode* NewTextElement(const wxString& tag, const wxString& text);
    // The text of an element made by NewTextElement, from its content (UTF-8) and the value of
    // its encoding attribute, if it has one; false when the content is not a valid encoding
    // (bad hex digits, not UTF-8).
    static bool DecodeText(const std::string& content, const std::optional<std::string>& encoding,
                           wxString& text);

    // True when every character of text can stand in XML content as it is.
    static bool IsPlainXmlText(const wxString& text);
    static std::string ToHex(const std::string& bytes);
    static bool FromHex(const std::string& hex, std::string& bytes);
};
