/*
 * Turns the bytes of an SVG outline into sprites and writes textures out as JPG files. The outline
 * passes through import, tessellation and a split into chunks, and each chunk becomes one sprite
 * that shares the scene's viewport. The result is all or nothing: a failure at any stage gives no
 * sprites at all, even if some were already built.
 */
#include "coloring/ColoringUtils.h"

#include <string_view>

#include "coloring/outline/SvgImport.h"
#include "core/files/ImageUtils.h"
#include "engine/Log.h"
#include "engine/render/Texture2D.h"

namespace Tintora::Coloring {
namespace {

constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

// The outline file's drawing is flattened with these settings: steps of at most 5 user units,
// at most 5 degrees of turn between steps, each curve measured at 100 points.
TessellationOptions OutlineTessellation() { return {}; }

void RefuseOutline(const std::string& reason) { Engine::Log::Error("ColoringUtils: outline.svg refused: " + reason); }

}  // namespace

std::optional<OutlineSprites> ColoringUtils::BytesToSvgSprites(std::span<const uint8_t> bytes,
                                                               const VerticesCallback& callbackVertices,
                                                               const FailCallback& callbackFail) {
    // Empty input ends quietly, without the error that a refused drawing logs.
    if (bytes.empty()) return std::nullopt;
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // The view only moves its start past the mark; the text still lies in the caller's bytes,
    // which must stay alive through the import.
    if (text.starts_with(Utf8Bom)) text.remove_prefix(Utf8Bom.size());

    const TessellationOptions options = OutlineTessellation();
    SvgImportResult imported = ImportSvg(text, options);
    if (!imported.ok) {
        RefuseOutline(imported.error);
        return std::nullopt;
    }
    if (!imported.skippedElements.empty()) {
        Engine::Log::Warning("ColoringUtils: outline.svg elements not drawn: " + imported.skippedElements);
    }
    TessellationResult tessellated = TessellateScene(imported.scene, options);
    if (!tessellated.ok) {
        RefuseOutline(tessellated.error);
        return std::nullopt;
    }
    const std::vector<GeometryChunk> chunks = SplitGeomentry(std::move(tessellated.geometries));
    // The total is reported before the chunks are checked, so a caller can receive a count, even
    // 0, and still get no sprites.
    if (callbackVertices) {
        size_t total = 0;
        for (const GeometryChunk& chunk : chunks) total += GetCountVertices(chunk);
        callbackVertices(total);
    }
    if (chunks.empty()) return std::nullopt;
    OutlineSprites sprites;
    sprites.reserve(chunks.size());
    for (const GeometryChunk& chunk : chunks) {
        // The split closes a chunk before it reaches the limit, so only a single geometry that is
        // too large by itself can end up here.
        if (GetCountVertices(chunk) >= MAX_VERTICES) {
            if (callbackFail) callbackFail(NeedSplitGeometryText);
            return std::nullopt;
        }
        sprites.push_back(OutlineSprite::FromGeometries(chunk, imported.scene.viewport));
    }
    return sprites;
}

// Fills chunks greedily and keeps the order of the geometries; one geometry is never divided. If
// the limit were 100, counts of 60, 30, 10, 120 and 5 would give the chunks 60 + 30, 10, 120 and
// 5, because a sum that equals the limit already opens a new chunk. Empty input gives no chunks.
std::vector<ColoringUtils::GeometryChunk> ColoringUtils::SplitGeomentry(std::vector<TessellatedGeometry> geomentry) {
    std::vector<GeometryChunk> chunks;
    size_t sum = 0;
    for (TessellatedGeometry& geometry : geomentry) {
        const size_t count = geometry.VertexCount();
        if (chunks.empty() || sum + count >= MAX_VERTICES) {
            chunks.emplace_back();
            sum = 0;
        }
        sum += count;
        chunks.back().push_back(std::move(geometry));
    }
    return chunks;
}

size_t ColoringUtils::GetCountVertices(std::span<const TessellatedGeometry> geometries) {
    size_t count = 0;
    for (const TessellatedGeometry& geometry : geometries) count += geometry.VertexCount();
    return count;
}

bool ColoringUtils::SaveTextureToJPG(const Engine::Texture2D& texture, const std::filesystem::path& filePath,
                                     int quality) {
    Engine::Log::Info("ColoringUtils.SaveTextureToJPG " + filePath.string());
    const std::vector<uint8_t> bytes = texture.EncodeToJPG(quality);
    // The texture logged why it could not be encoded.
    if (bytes.empty()) return false;
    // Reached only with encoded bytes, so a failed encoding never touches a file already at the
    // path.
    return SaveFile(bytes, filePath);
}

bool ColoringUtils::SaveFile(std::span<const uint8_t> bytes, const std::filesystem::path& filePath) {
    return Core::Files::ImageUtils::SaveFile(bytes, filePath);
}

}  // namespace Tintora::Coloring
