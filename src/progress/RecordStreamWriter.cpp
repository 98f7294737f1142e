/*
 * Appends encoded objects to one growing byte buffer, in the field order that RecordStreamReader
 * expects. Repeated writeStream calls put streams back to back, and take hands over the buffer at
 * the end.
 */
#include "progress/RecordStreamWriter.h"

#include <stdexcept>
#include <string>

namespace {
// Each id is written twice per stream, where it is declared and where it is used; the reader
// refuses a stream in which the two differ.
constexpr int32_t kRootId = 1;
constexpr int32_t kLibraryId = 2;
} // namespace

void RecordStreamWriter::little(uint64_t v, size_t size) {
    for (size_t i = 0; i < size; ++i) byte(static_cast<uint8_t>(v >> (8 * i)));
}

void RecordStreamWriter::lengthPrefixed(std::string_view s) {
    uint64_t n = s.size();
    // The loop runs at least once, so an empty string still gets its length byte 0. A length of
    // 300 is written as AC 02: the low seven bits, 44, with the continue bit set, then 2.
    do {
        const auto group = static_cast<uint8_t>(n & 0x7F);
        n >>= 7;
        byte(n ? static_cast<uint8_t>(group | 0x80) : group);
    } while (n);
    bytes_.insert(bytes_.end(), s.begin(), s.end());
}

void RecordStreamWriter::writeStream(const RecordObject& object) {
    // All members are checked before the first byte goes out, so a refused object leaves the
    // streams already in the buffer unchanged.
    for (const auto& m : object.members) {
        if (primitiveSize(static_cast<uint8_t>(m.type)) == 0) {
            throw std::invalid_argument("member '" + m.name + "' is not a fixed-size primitive");
        }
    }
    byte(static_cast<uint8_t>(RecordType::SerializationHeader));
    int32(kRootId);
    int32(-1); // header id
    int32(1);  // major version
    int32(0);  // minor version

    byte(static_cast<uint8_t>(RecordType::BinaryLibrary));
    int32(kLibraryId);
    lengthPrefixed(object.libraryName);

    byte(static_cast<uint8_t>(RecordType::ClassWithMembersAndTypes));
    int32(kRootId);
    lengthPrefixed(object.className);
    int32(static_cast<int32_t>(object.members.size()));
    for (const auto& m : object.members) lengthPrefixed(m.name);
    for (size_t i = 0; i < object.members.size(); ++i) byte(static_cast<uint8_t>(BinaryType::Primitive));
    for (const auto& m : object.members) byte(static_cast<uint8_t>(m.type));
    int32(kLibraryId);

    // Uses the same size table as the reader, so a Boolean takes one byte and an Int32 four; bits
    // above that size are dropped.
    for (const auto& m : object.members) little(m.bits, primitiveSize(static_cast<uint8_t>(m.type)));
    byte(static_cast<uint8_t>(RecordType::MessageEnd));
}
