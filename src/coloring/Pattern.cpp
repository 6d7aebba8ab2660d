/*
 * Turns the picture's stored files into the data that colouring works with: the meta, the outline,
 * the player's progress and the segment key map. Init reads the meta before the progress, because
 * the progress is set up against the meta. The key map takes another path: it is kept as a digest
 * beside the key texture, made while the texture is decoded, handed in through KeepSegmentKeys, or
 * built on demand by EnsureSegmentKeys.
 */
#include "coloring/Pattern.h"

#include "coloring/outline/SvgImport.h"
#include "engine/Log.h"
#include "engine/render/Texture2D.h"

namespace Tintora::Coloring {
namespace {

// A view, not a copy: the bytes must outlive it. The length comes from the size, so no closing
// zero is needed.
std::string_view TextOf(const ContentApp::FileBytes& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// The segment key map as the key texture's digest: made from the decoded key, or given.
class SegmentKeysDigest final : public ContentApp::TextureDigest {
public:
    // Holds no map until Read is given the decoded pixels, so Keys can return null.
    SegmentKeysDigest() = default;
    explicit SegmentKeysDigest(std::shared_ptr<const SegmentKeyMap> keys) : _keys(std::move(keys)) {}
    void Read(const Engine::Image& pixels) override {
        _keys = std::make_shared<const SegmentKeyMap>(SegmentKeyMap::FromImage(pixels));
    }
    const std::shared_ptr<const SegmentKeyMap>& Keys() const { return _keys; }

private:
    std::shared_ptr<const SegmentKeyMap> _keys;
};

}  // namespace

// The meta object exists from the start and is replaced rather than cleared, so the colour queries
// can use it without a null check even before Init.
Pattern::Pattern(std::string id) : PatternContent(std::move(id)), _metaData(std::make_unique<PatternMetaData>()) {}

Pattern::~Pattern() = default;

// The first call reads everything; a later one does nothing unless reinit is true, and then renews
// the base content and the progress but keeps the meta and the outline. If the meta fails, _inited
// stays false, so the next call tries the whole reading again.
void Pattern::Init(bool reinit) {
    const bool wasInited = _inited;
    if (reinit || !wasInited) {
        Engine::Log::Info("Pattern : " + ID() + " : Init : reinit=" + (reinit ? "True" : "False"));
        ContentApp::Content::Init(reinit);
    }
    if (!wasInited && !ParseMeta()) return;
    if (reinit || !wasInited) {
        ParseProgress();
        _inited = true;
        Engine::Log::Info("Pattern : " + ID() + " : Init completed");
    }
}

bool Pattern::ParseMeta() {
    _metaData = std::make_unique<PatternMetaData>();
    const ContentApp::FileBytes* meta = GetBinary(ColoringConstants::Meta);
    if (!meta) {
        Engine::Log::Error("Pattern : " + ID() + " : Init : the picture holds no \"meta\"");
        return false;
    }
    if (Engine::OperationResult read = _metaData->ReadFromText(TextOf(*meta)); !read) {
        Engine::Log::Error("Pattern : " + ID() + " : Init : \"meta\" can't be used: " + read.error);
        // A failed read may leave the object half filled, so an empty one takes its place.
        _metaData = std::make_unique<PatternMetaData>();
        return false;
    }
    _metaData->Init();
    const ContentApp::FileBytes* outline = GetBinary(ColoringConstants::OutlineSvg);
    // The outline is optional: a missing or empty file gives null and the picture still opens.
    _spritesOutline = outline && !outline->empty() ? MakePatternOutline(*outline, ID()) : nullptr;
    return true;
}

void Pattern::ParseProgress() {
    _progressMetaData.Reset();
    // Stays empty when there is no progress file, so a picture not yet started can be told from
    // one whose progress couldn't be read.
    _progressMetaProblem.clear();
    if (const ContentApp::FileBytes* progress = GetBinary(ColoringConstants::ProgressMeta)) {
        if (Engine::OperationResult read = _progressMetaData.ReadFromText(TextOf(*progress)); !read) {
            Engine::Log::Error("Pattern : " + ID() + " : Init : \"progressmeta\" can't be read, the progress starts afresh: " +
                               read.error);
            _progressMetaProblem = read.error;
        }
    }
    // Runs whether the progress was read, missing or unreadable, so the progress is matched to
    // this picture's meta in each case.
    _progressMetaData.Init(*_metaData);
}

std::vector<ContentApp::FileProperties> Pattern::ProgressFiles() const {
    using File = ContentApp::FileProperties;
    return {File(std::string(ColoringConstants::ProgressMeta), File::FileFormat::Binary, File::DownloadPriority::Critical, true),
            File(std::string(ColoringConstants::TextureProgress), File::FileFormat::Texture,
                 File::DownloadPriority::Critical, true)};
}

std::vector<StickersData> Pattern::StickersAddedToPattern() const { return _progressMetaData.Stickers(); }

void Pattern::AddedStickersToPattern(const std::vector<StickersData>& stickers) { _progressMetaData.SetStickers(stickers); }

// An empty answer means no problem was found, which is also the answer for files not checked here.
// The meta is read into a temporary object, so the open picture's own meta isn't touched.
std::string Pattern::CheckFileBytes(std::string_view fileName, const ContentApp::FileBytes& bytes) const {
    if (fileName == ColoringConstants::Meta) {
        PatternMetaData meta;
        const Engine::OperationResult read = meta.ReadFromText(TextOf(bytes));
        return read ? std::string() : read.error;
    }
    if (fileName == ColoringConstants::OutlineSvg) return CheckSvgText(TextOf(bytes));
    return {};
}

// The progress is matched to the meta only by a completed Init, so 0 is reported until then.
float Pattern::GetProgress() const { return _inited ? _progressMetaData.GetSegmentsColoredPercent() : 0.0f; }

ContentApp::TexturePtr Pattern::TextureSegments() const { return GetTexture(ColoringConstants::TextureSegments); }

std::shared_ptr<const SegmentKeyMap> Pattern::SegmentKeys() const {
    const auto digest = std::dynamic_pointer_cast<const SegmentKeysDigest>(GetTextureDigest(ColoringConstants::TextureSegments));
    // Null when the texture has no digest of this type, or when the digest has not read any pixels
    // yet.
    return digest ? digest->Keys() : nullptr;
}

void Pattern::KeepSegmentKeys(std::shared_ptr<const SegmentKeyMap> keys, const Engine::Texture2D& madeOf) {
    // A map may be finished after the key texture was replaced, as when a worker builds it.
    // Comparing the texture objects keeps a map of old pixels from being stored for the new
    // texture.
    if (!keys || TextureSegments().get() != &madeOf) return;
    KeepTextureDigest(ColoringConstants::TextureSegments, std::make_shared<const SegmentKeysDigest>(std::move(keys)));
}

// Returns the kept map at once; otherwise it reads the whole key texture on the calling thread and
// keeps the result for later calls. Null when there is no key texture or its pixels can't be read
// from memory.
std::shared_ptr<const SegmentKeyMap> Pattern::EnsureSegmentKeys() {
    if (std::shared_ptr<const SegmentKeyMap> keys = SegmentKeys()) return keys;
    const ContentApp::TexturePtr key = TextureSegments();
    if (!key || !key->IsReadable() || !key->HasCpuCopy()) return nullptr;
    auto keys = std::make_shared<const SegmentKeyMap>(SegmentKeyMap::FromImage(key->Rows()));
    // Passed as a copy of the pointer, so the map can still be returned below.
    KeepSegmentKeys(keys, *key);
    return keys;
}

std::shared_ptr<ContentApp::TextureDigest> Pattern::MakeTextureDigest(std::string_view fileName) const {
    // Only the key texture gets a digest; null means none for the other files.
    if (fileName != ColoringConstants::TextureSegments) return nullptr;
    return std::make_shared<SegmentKeysDigest>();
}

bool Pattern::KeepsPixelsAsRuns(std::string_view fileName) const { return fileName == ColoringConstants::TextureProgress; }

ContentApp::TexturePtr Pattern::TextureSavedProgress() const { return GetTexture(ColoringConstants::TextureProgress); }
ContentApp::TexturePtr Pattern::TextureDetails() const { return GetTexture(ColoringConstants::TextureDetails); }

std::string Pattern::PatternProgressMetaDataFileName() const { return std::string(ColoringConstants::ProgressMeta); }

// Written from the progress in memory, so it includes changes made since the file was read.
ContentApp::FileBytes Pattern::GetProgressMetaDataBytes() const {
    const std::string text = _progressMetaData.ToJsonText();
    return {text.begin(), text.end()};
}

int Pattern::GetSegmentsColoredCount(int colorIndex) const { return _progressMetaData.GetSegmentsColoredCount(colorIndex); }
int Pattern::GetSegmentsInColorCount(int colorIndex) const { return _metaData->GetSegmentsCount(colorIndex); }
bool Pattern::IsAllSegmentsOfColorColored(int colorIndex) const {
    return _progressMetaData.IsAllSegmentsOfColorColored(colorIndex);
}
Engine::Color32 Pattern::GetColorByIndex(int colorIndex) const { return _metaData->GetColorByIndex(colorIndex); }
int Pattern::GetColorsCount() const { return static_cast<int>(_metaData->SortedColors().size()); }

}  // namespace Tintora::Coloring
