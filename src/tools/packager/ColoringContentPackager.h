#pragma once
// Turns an artist's source folder (ContentFolder/<address>: "segments.png", optional
// "outline.svg" and "details.png") into a colour-by-number picture: cuts the flat-colour image
// into segments, joins those too small to tap, finds each number's place, builds the palette and
// the key of every segment, widens the segments over the outline, softens the outline's edge and
// bakes the key texture. PackPreparedContent then writes the package (PackagedFolder/<address>).
//
// One preparation at a time; its result stays in memory until ClearMemory or the next one.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/ContentAppConstants.h"
#include "core/files/IFilesLoader.h"
#include "engine/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/time/Clock.h"
#include "tools/packager/IContentPackager.h"
#include "tools/packager/PackagerPreview.h"
#include "tools/packager/RawSegmentData.h"
#include "tools/packager/TexturePixelsData.h"

namespace Tintora::Tools::Packager {

struct PackagerOptions {
    bool jointSmallSegments = true;
    bool unjointedSmallMakeOutline = true;
    bool makeSegmentsWider = true;
    bool pixelOutline = true;
    bool makeOutlineAntialising = true;
};

class ColoringContentPackager final : public Engine::Component, public IContentPackager {
    TINTORA_BINDABLE(Tintora::Tools::Packager::ColoringContentPackager)
public:
    static constexpr const char* SegmentsFileName = "segments.png";
    static constexpr const char* OutlineFileName = "outline.svg";
    static constexpr const char* DetailsFileName = "details.png";
    static constexpr const char* DetailsPackedName = "details.jpg";
    static constexpr std::string_view PreviewFileName = ContentApp::ContentAppConstants::FilePreview;
    static constexpr const char* MetaFileName = "meta";
    static constexpr std::string_view ManifestFileName = ContentApp::ContentAppConstants::FileManifest;

    // Binds itself in the service locator, finds the files loader there unless one was set, and
    // makes the preview scene and material.
    void Init() override;
    Engine::Task<bool> PrepareContent(std::string address, std::shared_ptr<Engine::CancellationTokenSource> cancellation,
                                      ProgressCallback progress, PrepareErrorCallback error) override;
    Engine::Task<Engine::OperationResult> PackPreparedContent() override;
    void SetDebugMode(bool debugMode) override { _debugMode = debugMode; }
    bool GetDebugMode() const override { return _debugMode; }
    void ClearMemory() override;

    // Each package is written in a staging folder beside the packages first; a packing that was
    // killed leaves it behind. This puts back an old package that was moved aside and not yet
    // replaced, then removes the staging folder. The pack command calls it before it packs.
    static Engine::OperationResult ClearStagingLeftovers();

    void SetFilesLoader(Core::Files::IFilesLoader* filesLoader) { _filesLoader = filesLoader; }
    PackagerOptions& Options() { return _options; }

    // The result of the last preparation.
    const std::string& ContentAddress() const { return _contentAddress; }
    const std::shared_ptr<Engine::Texture2D>& SourceSegmentsTexture() const { return _sourceSegmentsTexture; }
    const std::shared_ptr<Engine::Texture2D>& SourceDetailsTexture() const { return _sourceDetailsTexture; }
    const std::optional<Core::Files::FileBytes>& SourceOutlineBytes() const { return _sourceOutlineBytes; }
    const std::optional<TexturePixelsData>& PixelsData() const { return _pixelsData; }
    const std::vector<RawSegmentData>& Segments() const { return _segments; }
    const RawSegmentData& OutlineSegment() const { return _outlineSegment; }
    const std::vector<Engine::Color32>& SourcePalletColors() const { return _sourcePalletColors; }
    const std::shared_ptr<Engine::Texture2D>& SegmentsTexture() const { return _segmentsTexture; }
    const PackagerPreview& Preview() const { return _preview; }
    const std::shared_ptr<Engine::Material>& PreviewMaterialInstance() const { return _previewMaterialInstance; }

private:
    struct PrepareRun;

    Engine::Task<bool> PrepareLoaded(PrepareRun& run);
    Engine::Task<bool> LoadSources(PrepareRun& run);
    // The file's bytes through the files loader; `path` is a checked source path.
    Engine::Task<std::optional<Core::Files::FileBytes>> LoadSourceFile(PrepareRun& run, std::string path);
    Engine::Task<void> ScanSegments(const ProgressCallback& progress);
    Engine::Task<void> WidenSegments(const ProgressCallback& progress);
    void FindNumberPlaces();
    void BakeSegmentsTexture();
    bool Fail(PrepareRun& run, const std::string& message, std::optional<Engine::Color32> color = std::nullopt);
    void StartStep();
    void EndStep(const char* format);
    void LogInfo(const std::string& message);

    Engine::OperationResult PackInto(const std::string& folder);
    Engine::OperationResult WritePreview(const std::string& folder);

    PackagerOptions _options;
    bool _debugMode = false;
    Core::Files::IFilesLoader* _filesLoader = nullptr;
    PackagerPreview _preview;
    std::shared_ptr<Engine::Material> _previewMaterialInstance;

    std::string _contentAddress;
    std::shared_ptr<Engine::Texture2D> _sourceSegmentsTexture;
    std::shared_ptr<Engine::Texture2D> _sourceDetailsTexture;
    std::optional<Core::Files::FileBytes> _sourceOutlineBytes;
    std::optional<TexturePixelsData> _pixelsData;
    std::vector<RawSegmentData> _segments;
    RawSegmentData _outlineSegment;
    std::vector<Engine::Color32> _sourcePalletColors;
    std::shared_ptr<Engine::Texture2D> _segmentsTexture;
    bool _preparing = false;

    Engine::Stopwatch _stopwatch;
    Engine::Stopwatch _stopwatchStep;
};

}  // namespace Tintora::Tools::Packager
