/*
 * Runs the preparation of one picture as a chain of coroutines, from reading the source files to
 * the baked key texture. PrepareContent admits one run at a time and turns exceptions into a
 * reported failure, while PrepareLoaded calls the steps. The steps hand their work on through
 * `_pixelsData`, `_segments` and `_outlineSegment` and not through return values, so their order
 * can't be changed freely. Progress is awaited between steps and inside the long loops, and
 * failures go through Fail, which logs them and calls the run's error callback.
 */
#include "tools/packager/ColoringContentPackager.h"

#include <malloc.h>

#include <exception>

#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/SceneObject.h"
#include "engine/io/Files.h"
#include "engine/render/RenderService.h"
#include "engine/tasks/Cancellation.h"
#include "engine/text/Format.h"
#include "tools/packager/NumberPlaces.h"
#include "tools/packager/OutlineWidening.h"
#include "tools/packager/PackagerConstants.h"
#include "tools/packager/PackagerPaths.h"
#include "tools/packager/PaletteKeys.h"
#include "tools/packager/SegmentScan.h"
#include "tools/packager/SmallSegments.h"
#include "tools/packager/SourceImageCheck.h"

namespace Tintora::Tools::Packager {

// The arguments of one preparation, kept in PrepareContent's coroutine frame. The inner steps hold
// it by reference across their waits, which works because PrepareContent awaits them before its
// own frame ends.
struct ColoringContentPackager::PrepareRun {
    std::string address;
    std::shared_ptr<Engine::CancellationTokenSource> cancellation;
    ProgressCallback progress;
    PrepareErrorCallback error;
};

namespace {

constexpr int RefreshProgressStep = 4;
// Decimal megabytes; the integer division drops the remainder, so 2999999 bytes are logged as 2
// MB.
constexpr size_t BytesPerMegabyte = 1000000;

// What the allocator holds from the system: its arenas and its mapped blocks.
size_t ReservedMemoryBytes() {
    // The fields of mallinfo2 are size_t, while the int fields of the older mallinfo wrap on large
    // heaps.
    const struct mallinfo2 info = mallinfo2();
    return info.arena + info.hblkhd;
}

}  // namespace

// Binds the same object under the interface and under the class, so it can be looked up either
// way. The checks keep a files loader that was set beforehand and an already made material or
// preview.
void ColoringContentPackager::Init() {
    Core::ServiceLocator::Bind<IContentPackager>(this);
    Core::ServiceLocator::Bind<ColoringContentPackager>(this);
    if (!_filesLoader) _filesLoader = Core::ServiceLocator::Get<Core::Files::IFilesLoader>();
    if (!_previewMaterialInstance) {
        // A copy, so that the name set below does not land on the default sprite material.
        _previewMaterialInstance = std::make_shared<Engine::Material>(*OwnerLoop().Render().DefaultSpriteMaterial());
        _previewMaterialInstance->SetName("ColoringContentPackager previewMaterial");
    }
    if (!_preview.IsCreated()) _preview.Create(GameObject());
}

void ColoringContentPackager::LogInfo(const std::string& message) { Engine::Log::Info(message, &GameObject()); }

void ColoringContentPackager::StartStep() { _stopwatchStep.Restart(); }

// All steps share one stopwatch, so a step started inside another would reset the outer one's
// time. The format gets seconds: 1500 ms are passed as 1.5.
void ColoringContentPackager::EndStep(const char* format) {
    LogInfo(Engine::Format(format, static_cast<double>(_stopwatchStep.ElapsedMilliseconds()) / 1000.0));
    _stopwatchStep.Stop();
}

// Returns false in every case, so that a step can report its failure and end in one statement. The
// colour is handed to the callback as it is; the palette step is the one that supplies it.
bool ColoringContentPackager::Fail(PrepareRun& run, const std::string& message, std::optional<Engine::Color32> color) {
    Engine::Log::Error(message, &GameObject());
    if (run.error) run.error(message, color);
    return false;
}

Engine::Task<bool> ColoringContentPackager::PrepareContent(std::string address,
                                                           std::shared_ptr<Engine::CancellationTokenSource> cancellation,
                                                           ProgressCallback progress, PrepareErrorCallback error) {
    PrepareRun run{std::move(address), std::move(cancellation), std::move(progress), std::move(error)};
    // The refused call leaves the flag as it is, since it belongs to the run under way, and
    // touches none of that run's data.
    if (_preparing) {
        co_return Fail(run, std::string(LogPrefix) + "a preparation is running already; " + run.address + " was not started");
    }
    _preparing = true;
    bool prepared = false;
    std::string failure;
    try {
        Engine::Task<bool> preparation = PrepareLoaded(run);
        prepared = co_await preparation;
    } catch (const Engine::OperationCanceledException&) {
        failure = std::string(LogPrefix) + "PrepareContentProcess cancelled for: " + run.address;
    } catch (const std::exception& exception) {
        failure = std::string(LogPrefix) + "PrepareContentProcess failed for: " + run.address + ": " + exception.what();
    }
    // Also reached after a caught cancellation or exception; a flag left set would make later
    // preparations be refused. The failure is reported after this, so the error callback of these
    // two cases already finds the packager free.
    _preparing = false;
    if (!failure.empty()) prepared = Fail(run, failure);
    co_return prepared;
}

Engine::Task<std::optional<Core::Files::FileBytes>> ColoringContentPackager::LoadSourceFile(PrepareRun& run,
                                                                                          std::string path) {
    Engine::Task<std::optional<Core::Files::FileBytes>> load =
        _filesLoader->GetFileFromLocal(std::move(path), "", run.cancellation, {}, {});
    co_return co_await load;
}

// The segments image is required, while the outline and the details are optional: if a file is
// missing, its member stays empty as PrepareLoaded left it, but a file that exists and can't be
// read fails the run.
Engine::Task<bool> ColoringContentPackager::LoadSources(PrepareRun& run) {
    const std::optional<std::string> segmentsPath = SourcePath(run.address, SegmentsFileName);
    if (!segmentsPath) co_return Fail(run, std::string(LogPrefix) + ContentAddressProblem(run.address));
    if (!_filesLoader) co_return Fail(run, std::string(LogPrefix) + "no files loader to read " + *segmentsPath);

    Engine::Task<std::optional<Core::Files::FileBytes>> segmentsLoad = LoadSourceFile(run, *segmentsPath);
    const std::optional<Core::Files::FileBytes> segmentsBytes = co_await segmentsLoad;
    if (!segmentsBytes) co_return Fail(run, std::string(LogPrefix) + "can't read " + *segmentsPath);
    // The check works on the raw bytes, so an image refused here is not decoded at all.
    const std::string problem = CheckSourceSegmentsImage(*segmentsBytes);
    if (!problem.empty()) co_return Fail(run, std::string(LogPrefix) + *segmentsPath + ": " + problem);
    auto segments = Engine::Texture2D::FromImageBytes(*segmentsBytes, run.address + " " + SegmentsFileName);
    if (!segments) {
        co_return Fail(run, std::string(LogPrefix) + *segmentsPath + ": not a readable PNG image");
    }
    _sourceSegmentsTexture = std::move(segments);

    // The address already gave a path for the segments file, and the dereferences of this path and
    // of the details path rest on that.
    const std::optional<std::string> outlinePath = SourcePath(run.address, OutlineFileName);
    if (Engine::Files::Exists(*outlinePath)) {
        Engine::Task<std::optional<Core::Files::FileBytes>> outlineLoad = LoadSourceFile(run, *outlinePath);
        std::optional<Core::Files::FileBytes> outline = co_await outlineLoad;
        if (!outline) co_return Fail(run, std::string(LogPrefix) + "can't read " + *outlinePath);
        // Kept as the file's bytes; unlike the two images, the outline is not decoded here.
        _sourceOutlineBytes = std::move(outline);
    }

    const std::optional<std::string> detailsPath = SourcePath(run.address, DetailsFileName);
    if (Engine::Files::Exists(*detailsPath)) {
        Engine::Task<std::optional<Core::Files::FileBytes>> detailsLoad = LoadSourceFile(run, *detailsPath);
        const std::optional<Core::Files::FileBytes> detailsBytes = co_await detailsLoad;
        if (!detailsBytes) co_return Fail(run, std::string(LogPrefix) + "can't read " + *detailsPath);
        auto details = Engine::Texture2D::FromImageBytes(*detailsBytes, run.address + " " + DetailsFileName);
        if (!details) {
            co_return Fail(run, std::string(LogPrefix) + *detailsPath + ": not a readable image");
        }
        _sourceDetailsTexture = std::move(details);
    }
    co_return true;
}

Engine::Task<void> ColoringContentPackager::ScanSegments(const ProgressCallback& progress) {
    StartStep();
    TexturePixelsData& pixels = *_pixelsData;
    SegmentScan scan(pixels, _outlineSegment);
    const int height = pixels.Height();
    for (int y = height - 1; y >= 0; --y) {
        scan.ScanRow(y);
        // The rows run downwards from height - 1, so height - y counts the finished ones: 1 after
        // the first row and height after row 0. The scan fills the first half of the progress.
        Engine::Task<void> report = RefreshProgress(progress, 0.0, 0.5, height - y, RefreshProgressStep, height);
        co_await report;
    }
    _segments = scan.Finish();
    LogInfo(Engine::Format("ColoringByNumbersPackager : PrepareContentProcess : Founded {0} segments", _segments.size()));
    EndStep("ColoringByNumbersPackager : segments : {0} sec");
}

void ColoringContentPackager::FindNumberPlaces() {
    for (size_t i = 0; i < _segments.size(); ++i) {
        // A segment's label is its index in `_segments`, so the list must keep its order as long
        // as the pixels carry these labels. A search that gave up is logged and does not stop the
        // run.
        if (FindNumberPlace(*_pixelsData, _segments[i], static_cast<SegmentLabel>(i)) == NumberPlaceSearch::GaveUp) {
            Engine::Log::Error("ColoringByNumbersPackager : segment has no big parts for center position", &GameObject());
        }
    }
}

Engine::Task<void> ColoringContentPackager::WidenSegments(const ProgressCallback& progress) {
    StartStep();
    if (_options.makeSegmentsWider) {
        OutlineWidening widening(*_pixelsData, _outlineSegment, _options.pixelOutline);
        while (!widening.IsComplete()) {
            // A sweep that recolours nothing can't bring the loop nearer to completion, so it has
            // to end here. With 40 of 100 outline texels recoloured by then, the warning says that
            // 60 of 100 keep the outline key.
            if (widening.RunSweep() == 0) {
                Engine::Log::Warning(Engine::Format("ColoringByNumbersPackager : shift segments : no segment texel "
                                                    "borders the outline; {0} of {1} outline texels keep the outline key",
                                                    widening.OutlineCount() - widening.RecoloredCount(),
                                                    widening.OutlineCount()),
                                     &GameObject());
                break;
            }
            // The number of sweeps isn't known ahead, so progress is measured by recoloured
            // outline texels.
            Engine::Task<void> report = RefreshProgress(progress, 0.8, 0.99, widening.RecoloredCount(), 1,
                                                        widening.OutlineCount());
            co_await report;
        }
    }
    EndStep("ColoringByNumbersPackager : shift segments : {0} sec");
}

void ColoringContentPackager::BakeSegmentsTexture() {
    StartStep();
    const TexturePixelsData& pixels = *_pixelsData;
    auto texture = std::make_shared<Engine::Texture2D>(pixels.Width(), pixels.Height(), Engine::PixelFormat::RGB24, false,
                                                       _contentAddress + " SegmentsTexture");
    // The colours are segment keys: smoothing between two neighbours would give values that are
    // the key of neither.
    texture->SetFilter(Engine::TextureFilter::Point);
    texture->SetPixels32(pixels.GetPixelMatrix());
    texture->Apply(false);
    _segmentsTexture = std::move(texture);
    EndStep("ColoringByNumbersPackager : bake texture: {0} sec");
}

Engine::Task<bool> ColoringContentPackager::PrepareLoaded(PrepareRun& run) {
    LogInfo("ColoringByNumbersPackager : PrepareContentProcess started for:" + run.address);
    _contentAddress = run.address;
    // Dropped before anything is loaded, so a failed run does not leave the previous picture's
    // result behind, and a picture without outline or details does not inherit them.
    _sourceSegmentsTexture.reset();
    _sourceDetailsTexture.reset();
    _sourceOutlineBytes.reset();
    _segmentsTexture.reset();
    _segments.clear();
    _sourcePalletColors.clear();
    _pixelsData.reset();
    _outlineSegment = RawSegmentData(ColoringConstants::ColorOutlineSource, -1);
    _outlineSegment.isOutline = true;
    _stopwatch.Restart();

    Engine::Task<bool> load = LoadSources(run);
    // LoadSources has already reported its failure through Fail, so a second report here would
    // reach the callback twice.
    if (!co_await load) co_return false;

    _pixelsData.emplace(_sourceSegmentsTexture->Pixels());
    const ProgressCallback& progress = run.progress;

    Engine::Task<void> scan = ScanSegments(progress);
    co_await scan;

    StartStep();
    JoinSmallSegments(*_pixelsData, _segments, _outlineSegment,
                      {_options.jointSmallSegments, _options.unjointedSmallMakeOutline});
    // The fixed values continue the scan's 0.5: joining ends at 0.6, number places at 0.7, keys at
    // 0.8, and widening fills the range up to 0.99. A new step needs a value between its
    // neighbours, or the progress would jump back.
    Engine::Task<void> joined = RefreshProgress(progress, 0.6);
    co_await joined;
    LogInfo(Engine::Format("ColoringByNumbersPackager : PrepareContentProcess : Optimized to {0} segments", _segments.size()));
    EndStep("ColoringByNumbersPackager : joint small segments : {0} sec");

    StartStep();
    // Joining changes the list of segments, so boundaries calculated before it would describe
    // segments that no longer exist.
    _pixelsData->CalculateAllBoundaries(_segments);
    EndStep("ColoringByNumbersPackager : Calculate segments boundaries : {0} sec");

    StartStep();
    FindNumberPlaces();
    Engine::Task<void> placed = RefreshProgress(progress, 0.7);
    co_await placed;
    EndStep("ColoringByNumbersPackager : find center of segments : {0} sec");

    StartStep();
    const PaletteKeysResult keys = AssignPaletteAndKeys(*_pixelsData, _segments, _outlineSegment, _sourcePalletColors);
    if (!keys.ok) co_return Fail(run, keys.error, keys.color);
    Engine::Task<void> keyed = RefreshProgress(progress, 0.8);
    co_await keyed;
    EndStep("ColoringByNumbersPackager : recolor segments : {0} sec");

    Engine::Task<void> widen = WidenSegments(progress);
    co_await widen;

    // With pixelOutline off, makeOutlineAntialising has no effect.
    if (_options.pixelOutline) {
        StartStep();
        if (_options.makeOutlineAntialising) SoftenOutline(*_pixelsData);
        Engine::Task<void> softened = RefreshProgress(progress, 1.0);
        co_await softened;
        EndStep("ColoringByNumbersPackager : antialising: {0} sec");
    }

    if (_debugMode) {
        for (const RawSegmentData& segment : _segments) {
            // Painted after the steps that work on the pixels, so none of them meets the marker
            // colour, and before the baking, so the markers show in the texture. Segments without
            // a number place are skipped.
            if (segment.centerPixel != NoTexel) _pixelsData->SetColor(segment.centerPixel, DebugCenterMarker);
        }
    }

    BakeSegmentsTexture();
    LogInfo(Engine::Format("ColoringByNumbersPackager : Completed : {0} for {1} sec", _contentAddress,
                           static_cast<double>(_stopwatch.ElapsedMilliseconds()) / 1000.0));
    _stopwatch.Stop();
    LogInfo("ColoringByNumbersPackager : PrepareContentProcess : " + _contentAddress + " SUCCESS");
    co_return true;
}

// Meant for the time between preparations: a suspended step would go on with `_pixelsData` and the
// textures that are dropped here.
void ColoringContentPackager::ClearMemory() {
    LogInfo(Engine::Format("ColoringByNumbersPackager : CleanMemory before {0} MB", ReservedMemoryBytes() / BytesPerMegabyte));
    _segments = {};
    _sourcePalletColors = {};
    _pixelsData.reset();
    _outlineSegment = RawSegmentData();
    for (auto* texture : {&_sourceSegmentsTexture, &_sourceDetailsTexture, &_segmentsTexture}) {
        // The accessors hand out shared pointers, so dropping this one need not free the texture;
        // Destroy is therefore called explicitly first.
        if (*texture) (*texture)->Destroy();
        texture->reset();
    }
    if (_preview.Camera()) _preview.Camera()->ResetPreviewTexture();
    // Hands freed pages back to the system, as a full collection would.
    malloc_trim(0);
    // Measured again after the trim, so the two log lines together show how much memory went back
    // to the system.
    LogInfo(Engine::Format("ColoringByNumbersPackager : CleanMemory after {0} MB", ReservedMemoryBytes() / BytesPerMegabyte));
}

}  // namespace Tintora::Tools::Packager
