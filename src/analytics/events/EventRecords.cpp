/*
 * Converts between texts and length-prefixed records, byte by byte so that the result doesn't
 * depend on the machine's byte order. Encode builds one record, and Read walks a run of them up to
 * the first it can't accept. Both must agree on the length field, since a wrong length loses the
 * place of the records after it.
 */
#include "analytics/events/EventRecords.h"

#include <algorithm>

namespace Tintora::TintoraDL::EventRecords {

void Encode(std::string_view text, std::vector<uint8_t>& record) {
    const uint32_t length = static_cast<uint32_t>(text.size());
    record.resize(LengthFieldBytes + text.size());
    // The lowest byte goes first: 300 is 0x12C and is stored as 2C 01 00 00.
    for (size_t i = 0; i < LengthFieldBytes; ++i) record[i] = static_cast<uint8_t>(length >> (8 * i));
    std::copy(text.begin(), text.end(), record.begin() + LengthFieldBytes);
}

namespace {

int32_t LengthAt(std::span<const uint8_t> bytes, size_t at) {
    uint32_t length = 0;
    for (size_t i = 0; i < LengthFieldBytes; ++i) length |= uint32_t(bytes[at + i]) << (8 * i);
    return static_cast<int32_t>(length);
}

}  // namespace

Scan Read(std::span<const uint8_t> bytes, bool keepTexts) {
    Scan scan;
    size_t at = 0;
    while (at < bytes.size()) {
        if (bytes.size() - at < LengthFieldBytes) {
            scan.fault = Fault::BadLength;
            break;
        }
        const int32_t length = LengthAt(bytes, at);
        if (length < 1 || static_cast<size_t>(length) > MaxRecordBytes) {
            scan.fault = Fault::BadLength;
            break;
        }
        const size_t textAt = at + LengthFieldBytes;
        if (bytes.size() - textAt < static_cast<size_t>(length)) {
            scan.fault = Fault::ShortText;
            break;
        }
        if (keepTexts) scan.texts.emplace_back(reinterpret_cast<const char*>(bytes.data() + textAt), size_t(length));
        at = textAt + static_cast<size_t>(length);
    }
    // After a fault, at still points to the start of the refused record: a 14-byte record followed
    // by 3 stray bytes gives 14.
    scan.wholeBytes = at;
    return scan;
}

}  // namespace Tintora::TintoraDL::EventRecords
