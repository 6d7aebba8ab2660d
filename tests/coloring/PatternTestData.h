#pragma once
// Pictures for the colouring tests: "meta" texts built from the segment areas of each colour,
// and pictures (contents) holding them.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "coloring/Pattern.h"
#include "coloring/format/PatternMetaData.h"
#include "coloring/format/PatternProgressMetaData.h"
#include "content/ContentManifest.h"
#include "engine/io/Files.h"

namespace ColoringTests {

using Tintora::Coloring::MetaColor;
using Tintora::Coloring::Pattern;
using Tintora::Coloring::PatternMetaData;
using Tintora::Coloring::SegmentModel;
using Tintora::ContentApp::FileBytes;
using Tintora::ContentApp::FileProperties;

// One list of segment areas per colour; colour c is (10 c, 20, 30) and segment i of it has its
// number at (i, c) with radius 3.
inline std::string MetaText(const std::vector<std::vector<int>>& areasPerColor, std::string id = "test_picture") {
    std::vector<MetaColor> colors;
    std::vector<PatternMetaData::SegmentsList> lists;
    for (size_t c = 0; c < areasPerColor.size(); ++c) {
        colors.push_back({static_cast<uint8_t>(10 * c), 20, 30, 255});
        PatternMetaData::SegmentsList list;
        for (size_t i = 0; i < areasPerColor[c].size(); ++i) {
            const Engine::Color32 key{static_cast<uint8_t>(c + 1), static_cast<uint8_t>(i), 0, 0};
            list.Segments.emplace_back(key, areasPerColor[c][i], static_cast<int>(i), static_cast<int>(c), 3);
        }
        lists.push_back(std::move(list));
    }
    return PatternMetaData(std::move(id), std::move(colors), std::move(lists), 1, false).ToJsonText();
}

inline FileBytes Bytes(std::string_view text) { return {text.begin(), text.end()}; }
inline std::string Text(const FileBytes& bytes) { return {bytes.begin(), bytes.end()}; }

inline const FileProperties MetaFile{"meta", FileProperties::FileFormat::Binary, FileProperties::DownloadPriority::Critical,
                                     false};
inline const FileProperties ProgressMetaFile{"progressmeta", FileProperties::FileFormat::Binary,
                                             FileProperties::DownloadPriority::Critical, true};

// A picture holding the meta text (and a progress text when given), not yet inited.
inline std::shared_ptr<Pattern> MakePattern(const std::string& metaText, const std::string& progressText = {},
                                            std::string id = "test_picture") {
    auto pattern = std::make_shared<Pattern>(std::move(id));
    pattern->OverrideManifest(Tintora::ContentApp::ContentManifest(1));
    pattern->AddBinaryToContent(Bytes(metaText), MetaFile);
    if (!progressText.empty()) pattern->AddBinaryToContent(Bytes(progressText), ProgressMetaFile);
    return pattern;
}

// The coloured segments a picture folder's "progressmeta" lists; -1 when it has none that reads.
inline int ColouredSegmentsOnDevice(const std::filesystem::path& folder) {
    const auto saved = Engine::Files::ReadText(folder / "progressmeta");
    Tintora::Coloring::PatternProgressMetaData progress;
    if (!saved || !progress.ReadFromText(saved.value).ok) return -1;
    return static_cast<int>(progress.Stored()._segmentsColoredHistory.size());
}

}  // namespace ColoringTests
