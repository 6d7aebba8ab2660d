#pragma once
// A colour-by-number picture: a content whose files describe a key texture cutting the picture
// into segments ("segments.png"), a palette with the segments of each colour ("meta"), an
// optional outline ("outline.svg") and detail art ("details.jpg"), and the player's progress
// ("progressmeta", "progress.png").
//
// Init parses the files into the model once; Init(true) keeps the parsed meta and the outline
// and starts the progress afresh from what the content now holds (the content loader does this
// after deleting the progress files). A "meta" that can't be read, or that breaks the model's
// bounds, is logged and leaves the picture not inited; nothing then reads its segments.
//
// The key texture is read on the CPU only through its segment key map (SegmentKeyMap.h): the
// content loader has the map made as the key is decoded, and the texture keeps no CPU copy. A key
// added with its pixels instead has its map made from them by the colouring's opening.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "coloring/IColoringPattern.h"
#include "coloring/PatternContent.h"
#include "coloring/PatternOutline.h"
#include "coloring/SegmentKeyMap.h"
#include "coloring/format/PatternMetaData.h"
#include "coloring/format/PatternProgressMetaData.h"

namespace Tintora::Coloring {

class Pattern : public PatternContent, public IColoringPattern {
public:
    explicit Pattern(std::string id);
    ~Pattern() override;

    void Init(bool reinit) override;
    // Finished colours over all colours; 0 until inited.
    float GetProgress() const override;
    // "progressmeta" and "progress.png", as the colouring saves them.
    std::vector<ContentApp::FileProperties> ProgressFiles() const override;
    // "meta" must read as a picture's meta and "outline.svg" pass the outline reader's checks;
    // other files are taken as they are.
    std::string CheckFileBytes(std::string_view fileName, const ContentApp::FileBytes& bytes) const override;
    bool IsInited() const { return _inited; }
    // Why the held "progressmeta" could not be read at the last Init that parsed it (the progress
    // then started afresh), once: the problem is forgotten as it is taken. Empty when it was
    // read, there was none, or the problem was taken already.
    std::string TakeProgressMetaProblem() { return std::exchange(_progressMetaProblem, {}); }

    const PatternMetaData& MetaData() const { return *_metaData; }
    PatternProgressMetaData& ProgressMetaData() { return _progressMetaData; }
    const PatternProgressMetaData& ProgressMetaData() const { return _progressMetaData; }

    // The held textures "segments.png", "progress.png" and "details.jpg", or null.
    ContentApp::TexturePtr TextureSegments() const;
    // The segment key map of the held key texture; null when it has none yet (or no key).
    std::shared_ptr<const SegmentKeyMap> SegmentKeys() const;
    // Keeps a map made of the pixels of `madeOf` for a key that came without one, while that
    // is still the held key texture.
    void KeepSegmentKeys(std::shared_ptr<const SegmentKeyMap> keys, const Engine::Texture2D& madeOf);
    // The map, made now of the held key texture's pixels when it has none; null without a key
    // that has either.
    std::shared_ptr<const SegmentKeyMap> EnsureSegmentKeys();
    ContentApp::TexturePtr TextureSavedProgress() const;
    ContentApp::TexturePtr TextureDetails() const;
    // Null when the picture has no outline drawing.
    const std::shared_ptr<PatternOutline>& SpritesOutline() const { return _spritesOutline; }

    // ---- PatternContent ----
    const std::string& Category() const override { return _category; }
    void SetCategory(std::string category) override { _category = std::move(category); }
    // The stickers kept in the progress ("progressmeta"): gone with it when the picture starts
    // afresh. An empty list keeps none.
    std::vector<StickersData> StickersAddedToPattern() const override;
    void AddedStickersToPattern(const std::vector<StickersData>& stickers) override;
    std::string PatternProgressMetaDataFileName() const override;
    int PreviewLocalTextureSize() const override { return ColoringConstants::PreviewLocalTextureSize; }
    ContentApp::FileBytes GetProgressMetaDataBytes() const override;
    // "segments.png" comes with its segment key map.
    std::shared_ptr<ContentApp::TextureDigest> MakeTextureDigest(std::string_view fileName) const override;
    // "progress.png", flat colours on black, keeps its CPU copy as runs.
    bool KeepsPixelsAsRuns(std::string_view fileName) const override;

    // ---- IColoringPattern ----
    int GetSegmentsColoredCount(int colorIndex) const override;
    int GetSegmentsInColorCount(int colorIndex) const override;
    bool IsAllSegmentsOfColorColored(int colorIndex) const override;
    Engine::Color32 GetColorByIndex(int colorIndex) const override;
    int GetColorsCount() const override;

private:
    bool ParseMeta();
    void ParseProgress();

    std::unique_ptr<PatternMetaData> _metaData;
    PatternProgressMetaData _progressMetaData;
    std::shared_ptr<PatternOutline> _spritesOutline;
    std::string _category;
    std::string _progressMetaProblem;
    bool _inited = false;
};

}  // namespace Tintora::Coloring
