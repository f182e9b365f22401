/*
 * Feeds a whole document to expat in one call and forwards its element and text events to a
 * listener, together with the nesting depth of each. Reading carries the parser, the depth and
 * whether the read was stopped. A stop can come from a false return by the listener, a thrown
 * exception, excess depth or a document type declaration. It ends the parse with an error, so Read
 * returns false.
 */
#include "platform/persistence/XmlEventReader.h"

#include <expat.h>

#include <climits>
#include <memory>

namespace persistence {

namespace {

class Reading {
public:
    Reading(XML_Parser parser, XmlEventListener& listener) : m_parser(parser), m_listener(listener) {}

    static void XMLCALL OnStart(void* self, const XML_Char* name, const XML_Char** attributes)
    {
        auto& reading = *static_cast<Reading*>(self);
        if (reading.m_stopped)
            return;
        // The depth is counted before the check, so the root is depth 1 and an element at MaxDepth
        // + 1 stops the read.
        if (++reading.m_depth > XmlEventReader::MaxDepth)
            return reading.Stop();
        reading.Pass([&] { return reading.m_listener.StartElement(reading.m_depth, name, attributes); });
    }

    static void XMLCALL OnEnd(void* self, const XML_Char*)
    {
        auto& reading = *static_cast<Reading*>(self);
        reading.Pass([&] { return reading.m_listener.EndElement(reading.m_depth); });
        // Decrementing after the event gives EndElement the same depth that its StartElement had.
        --reading.m_depth;
    }

    static void XMLCALL OnText(void* self, const XML_Char* data, int length)
    {
        auto& reading = *static_cast<Reading*>(self);
        reading.Pass([&] { return reading.m_listener.Text(reading.m_depth, data, length); });
    }

    static void XMLCALL OnDoctype(void* self, const XML_Char*, const XML_Char*, const XML_Char*, int)
    {
        // Any document type declaration refuses the file, so nothing it declares is used.
        static_cast<Reading*>(self)->Stop();
    }

private:
    // No exception may cross expat's C frames: it stops the read instead.
    // Expat may still deliver an event or two after a stop (the end of an empty element): the
    // listener hears nothing more.
    template <typename Event>
    void Pass(Event event)
    {
        if (m_stopped)
            return;
        bool taken = false;
        try {
            taken = event();
        } catch (...) {
        }
        if (!taken)
            Stop();
    }

    void Stop()
    {
        if (!m_stopped)
            XML_StopParser(m_parser, XML_FALSE);
        m_stopped = true;
    }

    XML_Parser m_parser;
    XmlEventListener& m_listener;
    int m_depth = 0;
    bool m_stopped = false;
};

}

bool XmlEventReader::Read(const std::string& bytes, XmlEventListener& listener)
{
    // XML_Parse takes an int length, so a larger input is refused rather than cut short.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX))
        return false;
    std::unique_ptr<XML_ParserStruct, void (*)(XML_Parser)> parser(XML_ParserCreate(nullptr), XML_ParserFree);
    if (!parser)
        return false;
    Reading reading(parser.get(), listener);
    XML_SetUserData(parser.get(), &reading);
    XML_SetElementHandler(parser.get(), Reading::OnStart, Reading::OnEnd);
    XML_SetCharacterDataHandler(parser.get(), Reading::OnText);
    XML_SetStartDoctypeDeclHandler(parser.get(), Reading::OnDoctype);
    // XML_TRUE marks the buffer as the whole document, and a stop makes XML_Parse return an error
    // status.
    return XML_Parse(parser.get(), bytes.data(), static_cast<int>(bytes.size()), XML_TRUE) == XML_STATUS_OK;
}

}
