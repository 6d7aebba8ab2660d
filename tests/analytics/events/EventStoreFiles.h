/*
 * Lets tests look at the event store from both sides: through its own calls, and through the bytes
 * on disk. StoreFolder redirects the persistent folder when it is constructed, so it has to exist
 * before a store is opened. Its reads and writes go round the store, which lets a test plant
 * damaged files and check what is left. Valid records come from the library's encoder, while bare
 * length fields can hold lengths it would not write.
 */
#pragma once
// Helpers for the event store's tests: a persistent folder of the test's own, the store's files
// in it written and read byte by byte, and records in the store's format.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/events/EventRecords.h"
#include "engine/io/PersistentFolder.h"
#include "support/TestPaths.h"

namespace Tintora::AnalyticsTests {

// Has to match the folder the library's default settings lead to, as tests look here for files of
// stores made from them.
constexpr std::string_view EventsFolder = "tdlsdk/events";

using Bytes = std::vector<uint8_t>;

// The length is made unsigned before shifting, so negative ones work too: 10 gives 0A 00 00 00 and
// -1 gives four FF bytes.
inline Bytes LengthField(int32_t length) {
    const auto value = static_cast<uint32_t>(length);
    return {uint8_t(value), uint8_t(value >> 8), uint8_t(value >> 16), uint8_t(value >> 24)};
}

inline Bytes Record(std::string_view text) {
    Bytes record;
    TintoraDL::EventRecords::Encode(text, record);
    return record;
}

inline Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

class StoreFolder {
public:
    StoreFolder() { Engine::PersistentFolder::Set(_root.Path()); }

    std::filesystem::path Folder() const { return _root.Path() / EventsFolder; }
    std::filesystem::path File(std::string_view name) const { return Folder() / name; }

    void Write(std::string_view name, const Bytes& bytes) const {
        std::filesystem::create_directories(Folder());
        std::ofstream out(File(name), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    // A missing file reads as empty, since a stream that didn't open yields no characters; callers
    // can't tell the two apart.
    Bytes Read(std::string_view name) const {
        std::ifstream in(File(name), std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const TestSupport::TempDir& Root() const { return _root; }

private:
    TestSupport::TempDir _root;
};

}  // namespace Tintora::AnalyticsTests
