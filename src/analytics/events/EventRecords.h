#pragma once
// The record format of the event store's files: each record is a 4-byte signed little-endian
// length (1 to MaxRecordBytes) followed by that many bytes of UTF-8 text; records follow each
// other to the end of the file, with no header, separator or checksum.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tintora::TintoraDL::EventRecords {

constexpr size_t LengthFieldBytes = 4;
constexpr size_t MaxFileBytes = 1'048'576;
// The largest length a record may hold; a longer (or an empty) one reads as corruption.
constexpr size_t MaxRecordBytes = MaxFileBytes - LengthFieldBytes;

enum class Fault { None, BadLength, ShortText };

struct Scan {
    std::vector<std::string> texts;
    // Bytes of the whole records before the first fault (all bytes when there is none).
    size_t wholeBytes = 0;
    Fault fault = Fault::None;
};

// Replaces `record` with the length field and the text.
void Encode(std::string_view text, std::vector<uint8_t>& record);
// Reads the records in order up to the first fault. With keepTexts false only checks them.
Scan Read(std::span<const uint8_t> bytes, bool keepTexts);

}  // namespace Tintora::TintoraDL::EventRecords
