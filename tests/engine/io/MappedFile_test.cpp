// A file mapped read-only: its bytes as they are on disk, an empty file as no bytes, and a file
// that can't be mapped refused with the reason.

#include <gtest/gtest.h>

#include <vector>

#include "engine/Log.h"
#include "engine/io/Files.h"
#include "engine/io/MappedFile.h"
#include "support/TestPaths.h"

namespace {

using Engine::MappedFile;

// The mapping is compared with the bytes that were written, so a wrong length or shifted content
// shows in every case.
TEST(MappedFile, MapsAFilesBytesAsTheyAreOnDisk) {
    TestSupport::TempDir dir;
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    // This makes 12305 bytes, which is no multiple of 4096. With pages of that size the last one
    // is partly filled, and Bytes() must end at the file's size, not at the end of the page.
    std::vector<uint8_t> large(3 * 4096 + 17);
    for (size_t i = 0; i < large.size(); ++i) large[i] = static_cast<uint8_t>(i * 7);
    const Case cases[] = {{"empty", {}}, {"small", {0, 1, 2, 255}}, {"over several pages", large}};
    for (const Case& c : cases) {
        ASSERT_TRUE(Engine::Files::WriteBytesAtomic(dir / c.name, c.bytes).ok) << c.name;
        Engine::FileRead<MappedFile> mapped = MappedFile::Open(dir / c.name);
        ASSERT_TRUE(mapped) << c.name;
        const std::span<const uint8_t> bytes = mapped.value.Bytes();
        EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.end()), c.bytes) << c.name;
        // Moved, the mapping goes along.
        const MappedFile moved = std::move(mapped.value);
        EXPECT_EQ(moved.Bytes().size(), c.bytes.size()) << c.name;
        // The moved-from object is read on purpose: it must give no bytes, so that a single object
        // holds the mapping.
        EXPECT_TRUE(mapped.value.Bytes().empty()) << c.name;
    }
}

TEST(MappedFile, WhatCanNotBeMappedIsRefusedWithTheReason) {
    TestSupport::TempDir dir;
    const struct {
        std::filesystem::path path;
        // The system's own text for the error, as Linux words it.
        const char* reason;
    } cases[] = {{dir / "missing.ttf", "No such file or directory"}, {dir.Path(), "Is a directory"}};
    for (const auto& c : cases) {
        // A fresh capture for each path, so a message from the case before can't satisfy the
        // check.
        Engine::LogCapture log;
        const Engine::FileRead<MappedFile> mapped = MappedFile::Open(c.path);
        EXPECT_FALSE(mapped) << c.path;
        EXPECT_TRUE(log.ContainsSubstring("Files: can't map " + c.path.string() + ": " + c.reason)) << c.path;
    }
}

}  // namespace
