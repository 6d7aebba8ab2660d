// Writing a prepared picture as a package. The files go to a staging folder first; the old
// package folder is replaced only once the new one is complete, so a failed packing leaves the
// previous good package in place.

#include <exception>
#include <filesystem>
#include <system_error>

#include "coloring/format/PatternMetaData.h"
#include "content/ContentAppConstants.h"
#include "content/ContentManifest.h"
#include "engine/Log.h"
#include "engine/io/Files.h"
#include "engine/records/Record.h"
#include "tools/packager/ColoringContentPackager.h"
#include "tools/packager/PackageFiles.h"
#include "tools/packager/PackagerConstants.h"
#include "tools/packager/PackagerPaths.h"

namespace Tintora::Tools::Packager {
namespace {

using ContentApp::FileProperties;
using Engine::OperationResult;

// Beside the package folder (not in it, so no address can name it).
std::string StagingRoot() { return ContentApp::ContentAppConstants::PackagedFolder() + "-staging"; }
// The address is joined on unchecked, so it must already have passed the address rule. That rule
// excludes '.', so cat.previous can never be the staging folder of another picture.
std::string StagingFolder(const std::string& address) { return StagingRoot() + "/" + address; }
// Where ReplaceFolder keeps the old package until the new one is in its place.
constexpr std::string_view PreviousSuffix = ".previous";

std::string InFolder(const std::string& folder, std::string_view fileName) { return folder + "/" + std::string(fileName); }

OperationResult WriteText(const std::string& text, const std::string& path) {
    return SaveFile(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), path);
}

// Groups the segments by palette colour: list i of the meta holds the segments whose colorOrigin
// equals palette[i]. A colour without segments keeps an empty list, so colours and lists share
// their indices.
std::string BuildMetaText(const std::string& address, const std::vector<Engine::Color32>& palette,
                          const std::vector<RawSegmentData>& segments, const TexturePixelsData& pixels, bool details) {
    std::vector<Coloring::MetaColor> colors;
    colors.reserve(palette.size());
    for (const Engine::Color32 color : palette) colors.push_back({color.r, color.g, color.b, color.a});
    std::vector<Coloring::PatternMetaData::SegmentsList> segmentsList(palette.size());
    for (const RawSegmentData& segment : segments) {
        // The first equal entry wins, so a colour that stands twice in the palette collects its
        // segments at the earlier position. A segment whose colour is not in the palette is left
        // out of the meta.
        const auto found = std::find(palette.begin(), palette.end(), segment.colorOrigin);
        if (found == palette.end()) continue;
        // NoTexel has no coordinates to look up; such a segment is written with its centre at 0,
        // 0.
        const int x = segment.centerPixel == NoTexel ? 0 : pixels.GetCoordinateX(segment.centerPixel);
        const int y = segment.centerPixel == NoTexel ? 0 : pixels.GetCoordinateY(segment.centerPixel);
        segmentsList[static_cast<size_t>(found - palette.begin())].Segments.emplace_back(
            segment.colorKey, segment.GetPixelCount(), x, y, segment.centerRadius);
    }
    const Coloring::PatternMetaData meta(address, std::move(colors), std::move(segmentsList), FormatVersion, details);
    return meta.ToJsonText();
}

// Puts the staged folder in the package's place; the old package stays until that succeeded.
OperationResult ReplaceFolder(const std::string& staged, const std::string& package) {
    // For the address cat this is cat.previous beside the staged folder cat, the name
    // RestoreMovedAsidePackage looks for after a kill.
    const std::string previous = staged + std::string(PreviousSuffix);
    // Frees the name for the move below. A package that a kill left here is lost at this point, so
    // ClearStagingLeftovers has to run before the packing if it is to be put back.
    if (OperationResult cleared = Engine::Files::DeleteDirectory(previous); !cleared) return cleared;
    const bool hadPackage = Engine::Files::DirectoryExists(package);
    if (hadPackage) {
        // From here until the staged folder is moved, the package exists only under its .previous
        // name.
        if (OperationResult moved = Engine::Files::Move(package, previous); !moved) return moved;
    } else if (OperationResult made = Engine::Files::CreateDirectories(std::filesystem::path(package).parent_path());
               !made) {
        return made;
    }
    if (OperationResult placed = Engine::Files::Move(staged, package); !placed) {
        // The old package goes back, and the caller gets the reason the new one could not be
        // placed, whatever comes of this move.
        if (hadPackage) Engine::Files::Move(previous, package);
        return placed;
    }
    return Engine::Files::DeleteDirectory(previous);
}

// Nothing is left beside the packages once no packing is under way.
void RemoveIfEmpty(const std::string& folder) {
    std::error_code ignored;  // a folder that still holds something stays
    // This overload reports through the error code instead of throwing, and remove takes only an
    // empty folder. remove_all would also delete a .previous package that could not be moved back.
    std::filesystem::remove(folder, ignored);
}

// An old package that a kill left moved aside, with nothing put in its place, goes back.
OperationResult RestoreMovedAsidePackage(const std::filesystem::path& leftover) {
    const std::string name = leftover.filename().string();
    // A folder without the suffix holds a new package that was never put in place, perhaps half
    // written; it goes with the staging root.
    if (!name.ends_with(PreviousSuffix)) return OperationResult::Success();
    const std::filesystem::path package = std::filesystem::path(ContentApp::ContentAppConstants::PackagedFolder()) /
                                          name.substr(0, name.size() - PreviousSuffix.size());
    // A package in its place is kept, and the moved-aside copy is left for ClearStagingLeftovers
    // to delete. Example: cat.previous goes back to cat in the packaged folder only when no cat is
    // there.
    if (Engine::Files::DirectoryExists(package)) return OperationResult::Success();
    if (OperationResult made = Engine::Files::CreateDirectories(package.parent_path()); !made) return made;
    Engine::Log::Warning("ColoringByNumbersPackager : putting back the package " + package.string() +
                         " that an interrupted packing left in " + leftover.string());
    return Engine::Files::Move(leftover, package);
}

}  // namespace

// Must not run during a packing, as it ends by deleting the whole staging root. The moved-aside
// packages are put back first, and a failure returns early, which keeps the root and what is still
// in it for another try.
OperationResult ColoringContentPackager::ClearStagingLeftovers() {
    const std::string root = StagingRoot();
    if (!Engine::Files::DirectoryExists(root)) return OperationResult::Success();
    const auto leftovers = Engine::Files::ListDirectories(root);
    if (!leftovers) return OperationResult::Failure(leftovers.error);
    for (const std::filesystem::path& leftover : leftovers.value) {
        if (OperationResult restored = RestoreMovedAsidePackage(leftover); !restored) return restored;
    }
    if (!leftovers.value.empty()) {
        Engine::Log::Info("ColoringByNumbersPackager : removing what an interrupted packing left in " + root);
    }
    return Engine::Files::DeleteDirectory(root);
}

// Each step runs only when result still holds success, so the first failure is the one logged and
// returned; an exception becomes a failed result too. The coroutine does not suspend between
// staging and replacing.
Engine::Task<OperationResult> ColoringContentPackager::PackPreparedContent() {
    OperationResult result;
    try {
        if (!_segmentsTexture || !_pixelsData) {
            result = OperationResult::Failure(std::string(LogPrefix) +
                                              "PackPreparedContentProcess: nothing prepared to pack (the last "
                                              "preparation of '" + _contentAddress + "' did not succeed)");
        } else if (const std::optional<std::string> package = PackedPath(_contentAddress, ""); !package) {
            result = OperationResult::Failure(std::string(LogPrefix) + ContentAddressProblem(_contentAddress));
        } else {
            LogInfo("ColoringByNumbersPackager : PackPreparedContentProcess started for: " + _contentAddress);
            const std::string staging = StagingFolder(_contentAddress);
            // An earlier attempt may have left files here. Without the deletion, a file the
            // picture no longer has, such as the details, would move into the package with the new
            // ones.
            result = Engine::Files::DeleteDirectory(staging);
            if (result) result = Engine::Files::CreateDirectories(staging);
            if (result) result = PackInto(staging);
            // PackedPath(address, "") ends with the separator; the folder itself has none.
            if (result) result = ReplaceFolder(staging, package->substr(0, package->size() - 1));
            // The outcome of this clean-up is not looked at, so the error that stopped the packing
            // is the one reported.
            if (!result) Engine::Files::DeleteDirectory(staging);
            RemoveIfEmpty(StagingRoot());
        }
    } catch (const std::exception& exception) {
        result = OperationResult::Failure(std::string(LogPrefix) + "PackPreparedContentProcess failed for: " +
                                          _contentAddress + ": " + exception.what());
    }
    if (result) {
        LogInfo("ColoringByNumbersPackager : PackPreparedContentProcess SUCCESS for: " + _contentAddress);
    } else {
        Engine::Log::Error(result.error, &GameObject());
    }
    co_return result;
}

// Saves each file before listing it in the manifest; the preview is written but not listed. It can
// return at the first failure without cleaning up, because the caller then deletes the folder. The
// caller also makes sure that _segmentsTexture and _pixelsData are set.
OperationResult ColoringContentPackager::PackInto(const std::string& folder) {
    ContentApp::ContentManifest manifest(ManifestVersion);

    const std::string segmentsPath = InFolder(folder, SegmentsFileName);
    // The channels of this texture are keys, not colours to look at: red selects the palette
    // entry. A lossless format is needed, since JPEG would shift the values and so the entries.
    if (OperationResult saved = SaveTextureToPNG(*_segmentsTexture, segmentsPath); !saved) return saved;
    CompressImage(segmentsPath, "");
    manifest.AddFileToList({SegmentsFileName, FileProperties::FileFormat::Texture,
                            FileProperties::DownloadPriority::Critical, false});

    if (_sourceDetailsTexture) {
        const std::string detailsPath = InFolder(folder, DetailsPackedName);
        if (OperationResult saved = SaveTextureToJPG(*_sourceDetailsTexture, detailsPath, DetailsJpegQuality); !saved) {
            return saved;
        }
        CompressImage(detailsPath, "");
        manifest.AddFileToList({DetailsPackedName, FileProperties::FileFormat::Texture,
                                FileProperties::DownloadPriority::Background, false});
    }
    // The outline is stored byte for byte as it was read, without decoding or encoding.
    if (_sourceOutlineBytes) {
        if (OperationResult saved = SaveFile(*_sourceOutlineBytes, InFolder(folder, OutlineFileName)); !saved) return saved;
        manifest.AddFileToList({OutlineFileName, FileProperties::FileFormat::Binary,
                                FileProperties::DownloadPriority::Critical, false});
    }

    if (OperationResult preview = WritePreview(folder); !preview) return preview;

    // The last argument tells the reader of the meta whether a details file belongs to the
    // package, so it has to follow the same condition as the saving above.
    const std::string meta = BuildMetaText(_contentAddress, _sourcePalletColors, _segments, *_pixelsData,
                                           _sourceDetailsTexture != nullptr);
    if (OperationResult saved = WriteText(meta, InFolder(folder, MetaFileName)); !saved) {
        return saved;
    }
    manifest.AddFileToList({MetaFileName, FileProperties::FileFormat::Binary, FileProperties::DownloadPriority::Critical,
                            false});
    // Comes last, when the list is complete.
    return WriteText(manifest.ToText(), InFolder(folder, ManifestFileName));
}

OperationResult ColoringContentPackager::WritePreview(const std::string& folder) {
    if (!_preview.IsCreated() || !_previewMaterialInstance) {
        return OperationResult::Failure(std::string(LogPrefix) + "the preview scene is missing: Init was not called");
    }
    const Engine::Image* details = _sourceDetailsTexture ? &_sourceDetailsTexture->Pixels() : nullptr;
    const Engine::Image& keys = _segmentsTexture->Pixels();
    // RGB24 has no alpha; nothing is lost, as ColoredPicture returns opaque colours.
    auto picture = std::make_shared<Engine::Texture2D>(keys.Width(), keys.Height(), Engine::PixelFormat::RGB24, false,
                                                       _contentAddress + " previewPicture");
    picture->SetPixels32(ColoredPicture(keys, _sourcePalletColors, _options.pixelOutline, details));
    picture->Apply(false);

    // The source width sets the size of the shot even when the key texture has another width;
    // without a source texture the keys' own width is used.
    const int resolution = _sourceSegmentsTexture ? _sourceSegmentsTexture->Width() : keys.Width();
    std::shared_ptr<Engine::Texture2D> shot = _preview.Shoot(std::move(picture), _previewMaterialInstance, resolution);
    if (!shot) return OperationResult::Failure(std::string(LogPrefix) + "the preview camera could not take the preview shot");
    shot->SetName(_contentAddress + " previewTexture");
    const std::string previewPath = InFolder(folder, PreviewFileName);
    OperationResult saved = SaveTextureToJPG(*shot, previewPath, PreviewJpegQuality);
    // Destroyed before the result is tested, so that a failed save releases the shot as well.
    shot->Destroy();
    if (!saved) return saved;
    ResizeImage(previewPath, resolution, resolution);
    CompressImage(previewPath, "");
    return OperationResult::Success();
}

}  // namespace Tintora::Tools::Packager
