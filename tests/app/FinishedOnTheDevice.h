#pragma once
// A packed picture of the build's local CDN copied into a data folder as the device's copy of a
// finished picture: its published files, a progress that coloured every segment in the order of
// the meta's flat list, the manifest naming that progress, and the completed marker.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "PackedPictures.h"
#include "coloring/format/PatternMetaData.h"
#include "engine/io/Files.h"

namespace AppTests {

inline void FinishOnTheDevice(const std::filesystem::path& dataDir, const std::string& id) {
    const std::filesystem::path from = PackedPictures() / id;
    const std::filesystem::path to = dataDir / "content" / id;
    std::filesystem::create_directories(to);
    for (const char* file : {"segments.png", "meta", "preview.jpg"}) {
        std::filesystem::copy_file(from / file, to / file, std::filesystem::copy_options::overwrite_existing);
    }
    Tintora::Coloring::PatternMetaData meta;
    ASSERT_TRUE(meta.ReadFromText(Engine::Files::ReadText(from / "meta").value));
    meta.Init();
    nlohmann::json colored = nlohmann::json::array();
    nlohmann::json history = nlohmann::json::array();
    for (const auto& list : meta.AllSegments()) {
        nlohmann::json ids = nlohmann::json::array();
        for (size_t i = 0; i < list.Segments.size(); ++i) ids.push_back(i);
        colored.push_back({{"SegmentsID", ids}});
    }
    for (size_t i = 0; i < meta.SegmentsFlatList().size(); ++i) history.push_back(i);
    const nlohmann::json progress = {{"_segmentsColored", colored}, {"_segmentsColoredHistory", history},
                                     {"_coloredMinutes", 3},      {"_boosterUsedCount", 0},
                                     {"_protectedColors", nlohmann::json::array()},
                                     {"_misscoloredPixels", nlohmann::json::array()}};
    ASSERT_TRUE(Engine::Files::WriteTextAtomic(to / "progressmeta", progress.dump()));
    nlohmann::json manifest = nlohmann::json::parse(Engine::Files::ReadText(from / "manifest").value);
    manifest["_filesList"].push_back({{"FileName", "progressmeta"}, {"Format", 0}, {"Priority", 0}, {"ProgressFile", true}});
    ASSERT_TRUE(Engine::Files::WriteTextAtomic(to / "manifest", manifest.dump()));
    ASSERT_TRUE(Engine::Files::WriteTextAtomic(to / "completed", "done"));
}

}  // namespace AppTests
