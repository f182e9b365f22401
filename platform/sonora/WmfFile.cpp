/*
 * Checks an ASF file for rights protection by walking the children of its header object for either
 * content-encryption GUID. MP3 and WMA songs are loaded through LoadDecodedFile with their
 * container name. A protected WMA is refused before any decoding.
 */
#include "platform/sonora/WmfFile.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "platform/sonora/HeaderReader.h"

namespace sonora {

namespace {

using Guid = std::array<unsigned char, 16>;

// GUIDs as they lie in an ASF file (first three fields little-endian).
constexpr Guid kHeaderObject = {0x30, 0x26, 0xB2, 0x75, 0x8E, 0x66, 0xCF, 0x11,
                                0xA6, 0xD9, 0x00, 0xAA, 0x00, 0x62, 0xCE, 0x6C};
constexpr Guid kContentEncryptionObject = {0xFB, 0xB3, 0x11, 0x22, 0x23, 0xBD, 0xD2, 0x11,
                                           0xB4, 0xB7, 0x00, 0xA0, 0xC9, 0x55, 0xFC, 0x6E};
constexpr Guid kExtendedContentEncryptionObject = {0x14, 0xE6, 0x8A, 0x29, 0x22, 0x26, 0x17, 0x4C,
                                                   0xB9, 0x35, 0xDA, 0xE0, 0x7E, 0xE9, 0x28, 0x9C};

// Least significant byte first: bytes 4E 00 read with count 2 give 78.
std::uint64_t ReadLittleEndian(const unsigned char* bytes, int count) {
    std::uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[i];
    return value;
}

}  // namespace

int WmfFile::IsDRMProtected(std::string path) {
    const HeaderReader file(path);
    unsigned char header[30];
    // The 30 bytes are the header object's GUID, its 64-bit size, its 32-bit child count and two
    // reserved bytes. A shorter or unreadable file counts as unprotected.
    if (!file.ReadAt(0, header, sizeof header)) return 0;
    if (std::memcmp(header, kHeaderObject.data(), 16) != 0) return 0;
    const std::uint64_t headerSize = ReadLittleEndian(header + 16, 8);
    const std::uint64_t objectCount = ReadLittleEndian(header + 24, 4);
    std::uint64_t offset = sizeof header;
    // Walk the header's child objects. Every step moves forward and stays inside the header,
    // so a hostile size (one that would wrap the offset around) cannot make the walk cycle.
    for (std::uint64_t index = 0; index < objectCount && offset <= headerSize && headerSize - offset >= 24; ++index) {
        unsigned char object[24];
        if (!file.ReadAt(offset, object, sizeof object)) return 0;
        if (std::memcmp(object, kContentEncryptionObject.data(), 16) == 0 ||
            std::memcmp(object, kExtendedContentEncryptionObject.data(), 16) == 0)
            return 1;
        const std::uint64_t size = ReadLittleEndian(object + 16, 8);
        // A child under 24 bytes cannot hold its own GUID and size, and one larger than what
        // remains of the header ends the check as unprotected. For example, a child of 2^64 - 24
        // bytes at offset 54 of a 78-byte header stops here.
        if (size < 24 || size > headerSize - offset) return 0;
        offset += size;
    }
    return 0;
}

EErrorCode Mp3File::LoadFromFile(std::string path, int samplesPerBuffer, bool forAnalysis) {
    return LoadDecodedFile(path, "mp3", samplesPerBuffer, forAnalysis);
}

EErrorCode WmaFile::LoadFromFile(std::string path, int samplesPerBuffer, bool forAnalysis) {
    if (IsDRMProtected(path)) {
        // The path is recorded even though nothing is decoded.
        SetFilename(path);
        return Fail(EC_CANNOT_OPEN, AUDIO_DRM_PROTECTED);
    }
    return LoadDecodedFile(path, "asf", samplesPerBuffer, forAnalysis);
}

}  // namespace sonora
