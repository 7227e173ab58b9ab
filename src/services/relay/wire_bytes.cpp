/*
 * Turns numbers and text into bytes and back. Each write is mirrored by a read, and both sides
 * must call them in the same order, since nothing in the bytes tells one kind of field from
 * another. A fault is only recorded, so a caller can run through all fields and ask Failed once at
 * the end.
 */
#include "services/relay/wire_bytes.h"

#include <bit>

namespace kelmar::services {
namespace {

constexpr uint32_t MORE_BYTES = 0x80;
constexpr int BITS_PER_DIGIT = 7;
constexpr int MAX_DIGITS = 5;

} // namespace

void WireWriter::Unsigned(uint32_t value) {
    // 300 becomes 0xAC 0x02: the low seven bits, 44, with the top bit set because more follows,
    // then 2.
    for (; value >= MORE_BYTES; value >>= BITS_PER_DIGIT) bytes.push_back(static_cast<char>(value | MORE_BYTES));
    bytes.push_back(static_cast<char>(value));
}

void WireWriter::Signed(int value) {
    // The sign goes into the lowest bit, which keeps small negative numbers short.
    const uint32_t doubled = static_cast<uint32_t>(value) << 1;
    // So 3 becomes 6 and -3 becomes 5.
    Unsigned(value < 0 ? ~doubled : doubled);
}

void WireWriter::Fixed(uint32_t value, int byteCount) {
    for (int i = 0; i < byteCount; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

void WireWriter::Float(float value) {
    Fixed(std::bit_cast<uint32_t>(value), sizeof value);
}

void WireWriter::Count(size_t count, size_t limit) {
    if (count > limit) Fail();
    Unsigned(static_cast<uint32_t>(count));
}

void WireWriter::Text(const std::string& text, size_t maxBytes) {
    Count(text.size(), maxBytes);
    bytes += text;
}

void WireReader::Fail() {
    failed = true;
    // With nothing left, later reads fail too. AtEnd is then true as well, so it does not prove
    // success.
    rest = {};
}

uint8_t WireReader::Byte() {
    if (rest.empty()) {
        Fail();
        return 0;
    }
    const auto byte = static_cast<uint8_t>(rest.front());
    rest.remove_prefix(1);
    return byte;
}

void WireReader::Unsigned(uint32_t& value) {
    uint64_t wide = 0;
    uint8_t byte = MORE_BYTES;
    for (int digit = 0; digit < MAX_DIGITS && (byte & MORE_BYTES); ++digit) {
        byte = Byte();
        wide |= uint64_t{byte & ~MORE_BYTES} << (digit * BITS_PER_DIGIT);
    }
    // Five digits carry 35 bits, so the last one can overflow 32, or ask for a sixth.
    if ((byte & MORE_BYTES) || wide > UINT32_MAX) Fail();
    value = failed ? 0 : static_cast<uint32_t>(wide);
}

void WireReader::Signed(int& value) {
    uint32_t folded = 0;
    Unsigned(folded);
    value = static_cast<int>((folded & 1) ? ~(folded >> 1) : folded >> 1);
}

void WireReader::Fixed(uint32_t& value, int byteCount) {
    value = 0;
    for (int i = 0; i < byteCount; ++i) value |= uint32_t{Byte()} << (8 * i);
    if (failed) value = 0;
}

void WireReader::Float(float& value) {
    uint32_t bits = 0;
    Fixed(bits, sizeof value);
    value = std::bit_cast<float>(bits);
}

void WireReader::Count(size_t& count, size_t limit) {
    uint32_t claimed = 0;
    Unsigned(claimed);
    if (claimed > limit || claimed > rest.size()) Fail();
    count = failed ? 0 : claimed;
}

void WireReader::Text(std::string& text, size_t maxBytes) {
    size_t size = 0;
    Count(size, maxBytes);
    // Count has kept the size within the rest, or made it zero, so neither call can go past the
    // end.
    text = rest.substr(0, size);
    rest.remove_prefix(size);
}

} // namespace kelmar::services
