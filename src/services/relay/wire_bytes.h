#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The two directions of the relay's wire format, with the same operations, so that one list of a message's fields
// serves both. Whole numbers take seven bits a byte, the lowest first; the rest is little-endian.

namespace kelmar::services {

class WireWriter {
public:
    static constexpr bool READS = false;

    void Unsigned(uint32_t value);
    void Signed(int value);
    void Fixed(uint32_t value, int byteCount);
    void Float(float value);
    /// Of a list. The limit is the reader's; a longer list makes the writer fail.
    void Count(size_t count, size_t limit);
    void Text(const std::string& text, size_t maxBytes);

    void Fail() { failed = true; }
    bool Failed() const { return failed; }

    std::string bytes;

private:
    bool failed = false;
};

/// The only code that touches bytes from a peer. Once anything is missing or out of range it has failed for good, and
/// all further reads give zero or nothing.
class WireReader {
public:
    static constexpr bool READS = true;

    explicit WireReader(std::string_view bytes) : rest(bytes) {}

    void Unsigned(uint32_t& value);
    void Signed(int& value);
    void Fixed(uint32_t& value, int byteCount);
    void Float(float& value);
    /// Never more than the bytes that are left, so that a short packet cannot ask for much memory.
    void Count(size_t& count, size_t limit);
    void Text(std::string& text, size_t maxBytes);

    void Fail();
    bool Failed() const { return failed; }
    bool AtEnd() const { return rest.empty(); }

private:
    uint8_t Byte();

    std::string_view rest;
    bool failed = false;
};

} // namespace kelmar::services
