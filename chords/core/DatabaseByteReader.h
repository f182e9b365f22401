#pragma once

// Byte-wise reading of the binary chord database files. Every read reports whether it got
// all its bytes; none of them reads past what it was asked for.

#include <cstdint>
#include <istream>
#include <string>

namespace harmokit {

class DatabaseByteReader
{
public:
    explicit DatabaseByteReader(std::istream& stream) : m_stream(stream) {}

    bool ReadByte(unsigned char& byte)
    {
        const int value = m_stream.get();
        if (value == std::char_traits<char>::eof())
            return false;
        byte = static_cast<unsigned char>(value);
        return true;
    }

    // The bytes up to the separator, which is consumed; false when the file ends first.
    bool ReadUntil(char separator, std::string& text)
    {
        text.clear();
        unsigned char byte = 0;
        while (ReadByte(byte))
        {
            if (byte == static_cast<unsigned char>(separator))
                return true;
            text.push_back(static_cast<char>(byte));
        }
        return false;
    }

    // byteCount bytes, least significant first.
    bool ReadLittleEndian(int byteCount, std::uint64_t& value)
    {
        value = 0;
        for (int i = 0; i < byteCount; ++i)
        {
            unsigned char byte = 0;
            if (!ReadByte(byte))
                return false;
            value |= static_cast<std::uint64_t>(byte) << (8 * i);
        }
        return true;
    }

    bool ReadBytes(unsigned char* bytes, std::size_t count)
    {
        for (std::size_t i = 0; i < count; ++i)
            if (!ReadByte(bytes[i]))
                return false;
        return true;
    }

private:
    std::istream& m_stream;
};

} // namespace harmokit
