/*
 * Decodes a byte span into RecordObjects, one stream per readStream call, by moving the single
 * cursor pos_ forward. The small readers check that enough bytes remain before they take any, and
 * faults leave through fail as a RecordStreamError carrying an offset. A throw does not rewind the
 * cursor, so a caller that wants to continue must seek first, as SaveDeath::parseLog does. Names,
 * kinds, types and values lie in separate runs in the stream, so readStream gathers them by member
 * index.
 */
#include "progress/RecordStreamReader.h"

#include <limits>
#include <map>
#include <vector>

void RecordStreamReader::fail(size_t at, const std::string& what) const {
    throw RecordStreamError("byte " + std::to_string(at) + ": " + what);
}

// Compares against what is left instead of adding count to pos_, so a huge count cannot wrap round
// and pass.
void RecordStreamReader::need(size_t count, const char* what) const {
    if (count > left()) {
        fail(pos_, std::string("the file ends inside ") + what + " (" + std::to_string(count) + " bytes needed, " +
                       std::to_string(left()) + " left)");
    }
}

uint8_t RecordStreamReader::byte(const char* what) {
    need(1, what);
    return bytes_[pos_++];
}

// Shifting makes the result independent of the host's byte order: 2C 01 00 00 gives 0x2C + (0x01
// << 8) = 300. The size may be 8 at most, the width of the result.
uint64_t RecordStreamReader::little(size_t size, const char* what) {
    need(size, what);
    uint64_t v = 0;
    for (size_t i = 0; i < size; ++i) v |= static_cast<uint64_t>(bytes_[pos_ + i]) << (8 * i);
    pos_ += size;
    return v;
}

int32_t RecordStreamReader::int32(const char* what) {
    return static_cast<int32_t>(static_cast<uint32_t>(little(4, what)));
}

// Faults in the length are reported at `at`, where the length begins, not where the cursor has got
// to.
std::string RecordStreamReader::lengthPrefixed(const char* what) {
    const size_t at = pos_;
    // Length in 7-bit groups, low group first, at most five bytes.
    uint64_t length = 0;
    // The high bit of a byte says that another follows. AC 02 gives 0x2C + (2 << 7) = 300.
    for (int i = 0;; ++i) {
        if (i == 5) fail(at, std::string("the length of ") + what + " runs past five bytes");
        const uint8_t b = byte(what);
        length |= static_cast<uint64_t>(b & 0x7F) << (7 * i);
        if ((b & 0x80) == 0) break;
    }
    // Five groups hold 35 bits, so the sum can exceed the int32 range; that is why it is built in
    // 64 bits.
    if (length > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) {
        fail(at, std::string("the length of ") + what + " is out of range");
    }
    // Tested before the string is built, so a damaged length cannot cause a large allocation.
    if (length > left()) {
        fail(at, std::string(what) + " of " + std::to_string(length) + " bytes runs past the end of the file (" +
                     std::to_string(left()) + " bytes left)");
    }
    std::string s(reinterpret_cast<const char*>(bytes_.data() + pos_), static_cast<size_t>(length));
    pos_ += static_cast<size_t>(length);
    return s;
}

std::string RecordStreamReader::recordName(uint8_t type) const {
    switch (type) {
    case 0: return "the serialization header (record type 0)";
    case 5: return "a class record (record type 5)";
    case 11: return "the message end (record type 11)";
    case 12: return "a library record (record type 12)";
    default: return "record type " + std::to_string(type);
    }
}

RecordObject RecordStreamReader::readStream() {
    const size_t start = pos_;
    // Position 0 means there was nothing at all; a later position means the caller asked for
    // another stream at the end of the buffer.
    if (left() == 0) fail(pos_, start == 0 ? "the file is empty" : "a stream was expected here");

    uint8_t type = byte("the serialization header");
    if (type != static_cast<uint8_t>(RecordType::SerializationHeader)) {
        fail(start, "expected the serialization header, found " + recordName(type));
    }
    // Kept to be compared with the class record's object id further down.
    const int32_t rootId = int32("the serialization header");
    int32("the serialization header"); // header id: names no object we read
    const size_t versionAt = pos_;
    const int32_t major = int32("the serialization header");
    const int32_t minor = int32("the serialization header");
    if (major != 1 || minor != 0) {
        fail(versionAt, "format version " + std::to_string(major) + "." + std::to_string(minor) + " is not 1.0");
    }

    // Libraries may precede the class that names them.
    std::map<int32_t, std::string> libraries;
    // Leaves the loop with the class record's type byte already consumed, so the next read is its
    // object id.
    for (;;) {
        const size_t at = pos_;
        type = byte("the record after the header");
        if (type == static_cast<uint8_t>(RecordType::ClassWithMembersAndTypes)) break;
        if (type != static_cast<uint8_t>(RecordType::BinaryLibrary)) {
            fail(at, "expected a class record, found " + recordName(type));
        }
        const int32_t id = int32("a library record");
        // The id sits one byte after the record type, hence at + 1.
        if (id <= 0) fail(at + 1, "library id " + std::to_string(id) + " is not positive");
        if (libraries.count(id)) fail(at + 1, "library id " + std::to_string(id) + " is repeated");
        libraries[id] = lengthPrefixed("the library name");
    }

    RecordObject object;
    const size_t idAt = pos_;
    const int32_t objectId = int32("the class record");
    if (objectId != rootId) {
        fail(idAt, "object id " + std::to_string(objectId) + " is not the root id " + std::to_string(rootId));
    }
    object.className = lengthPrefixed("the class name");

    const size_t countAt = pos_;
    const int32_t memberCount = int32("the member count");
    // Each member takes at least a name length byte and a type byte.
    if (memberCount < 0 || static_cast<uint64_t>(memberCount) * 2 > left()) {
        fail(countAt, "member count " + std::to_string(memberCount) + " does not fit the " + std::to_string(left()) +
                          " bytes left");
    }
    const auto count = static_cast<size_t>(memberCount);
    object.members.resize(count);
    for (auto& m : object.members) m.name = lengthPrefixed("a member name");

    // Index i ties a member's name, kind, type and value together across the separate loops.
    std::vector<uint8_t> binaryTypes(count);
    for (size_t i = 0; i < count; ++i) {
        const size_t at = pos_;
        binaryTypes[i] = byte("the member kinds");
        if (binaryTypes[i] > static_cast<uint8_t>(BinaryType::PrimitiveArray)) {
            fail(at, "member " + quotedName(object.members[i].name) + " has unknown kind " +
                         std::to_string(binaryTypes[i]));
        }
    }
    // Stays 0 for kinds that carry no type byte; the value loop refuses those members before
    // looking at it.
    std::vector<uint8_t> primitives(count, 0);
    for (size_t i = 0; i < count; ++i) {
        const auto kind = static_cast<BinaryType>(binaryTypes[i]);
        const size_t at = pos_;
        if (kind == BinaryType::Primitive || kind == BinaryType::PrimitiveArray) {
            primitives[i] = byte("the member types");
            const uint8_t p = primitives[i];
            // Null and String, 17 and 18, are rejected here too, although the enum names them.
            // Char and Decimal pass and are refused later for having no fixed size.
            if (p == 0 || p == 4 || p > static_cast<uint8_t>(PrimitiveType::UInt64)) {
                fail(at, "member " + quotedName(object.members[i].name) + " has invalid type " + std::to_string(p));
            }
        } else if (kind == BinaryType::SystemClass) {
            // Read and dropped just to keep the cursor in step with the stream; the member itself
            // is refused at its value.
            lengthPrefixed("a member's class name");
        } else if (kind == BinaryType::Class) {
            lengthPrefixed("a member's class name");
            int32("a member's library id");
        }
    }
    const size_t libraryAt = pos_;
    const int32_t libraryId = int32("the class record's library id");
    // Resolved after the member tables because the id follows them in the stream.
    const auto library = libraries.find(libraryId);
    if (library == libraries.end()) {
        fail(libraryAt, "library id " + std::to_string(libraryId) + " names no library");
    }
    object.libraryName = library->second;

    for (size_t i = 0; i < count; ++i) {
        RecordMember& m = object.members[i];
        const size_t at = pos_;
        // Refusing here, after the tables are parsed, lets the message give both the member's name
        // and its kind.
        if (binaryTypes[i] != static_cast<uint8_t>(BinaryType::Primitive)) {
            fail(at, "member " + quotedName(m.name) + " is not a primitive value (kind " +
                         std::to_string(binaryTypes[i]) + ")");
        }
        const size_t size = primitiveSize(primitives[i]);
        if (size == 0) {
            fail(at, "member " + quotedName(m.name) + " has type " + primitiveTypeName(primitives[i]) +
                         ", which is not read here");
        }
        m.type = static_cast<PrimitiveType>(primitives[i]);
        m.bits = little(size, "the member values");
        // Rejecting other values means a Boolean's bits are exactly 0 or 1, the same form
        // RecordMember::boolean produces.
        if (m.type == PrimitiveType::Boolean && m.bits > 1) {
            fail(at, "member " + quotedName(m.name) + " holds " + std::to_string(m.bits) + ", not a boolean 0 or 1");
        }
    }

    // Consuming the end marker leaves the cursor on the first byte of the next stream, which is
    // what lets parseLog call again directly.
    const size_t endAt = pos_;
    type = byte("the message end");
    if (type != static_cast<uint8_t>(RecordType::MessageEnd)) {
        fail(endAt, "expected the message end, found " + recordName(type));
    }
    return object;
}
