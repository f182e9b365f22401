#pragma once
// XmlEventReader: reads the bytes of an XML file as a stream of events (an element starts, an
// element ends, some text) through expat, without building a tree. Made for untrusted files:
//   - nesting deeper than MaxDepth elements stops the read at once, so a file nested hundreds
//     of thousands deep costs no more than a sane one;
//   - a document type declaration is refused: chord documents have none, and its entities
//     are the way to blow a few bytes up into gigabytes.
// Encodings are those expat knows (UTF-8, UTF-16, ISO-8859-1, US-ASCII); events carry UTF-8.

#include <string>

namespace persistence {

// What a read is told. Depth 1 is the root element. Returning false stops the read as damaged.
class XmlEventListener {
public:
    virtual ~XmlEventListener() = default;
    // attributes: name, value, name, value, ..., null.
    virtual bool StartElement(int depth, const char* name, const char** attributes) = 0;
    virtual bool EndElement(int depth) = 0;
    // Text directly inside the element at depth; one text may come in several pieces.
    virtual bool Text(int depth, const char* data, int length) = 0;
};

class XmlEventReader {
public:
    static constexpr int MaxDepth = 64;

    // True when bytes are one whole, well-formed document and the listener took all of it.
    // An exception of the listener stops the read and gives false.
    static bool Read(const std::string& bytes, XmlEventListener& listener);
};

}
