#pragma once
// Utilities around the open picture: its outline file turned into drawable pieces, and images
// and files written to the device.
//
// BytesToSvgSprites reads "outline.svg" (bounded, see SvgImport.h), tessellates it and splits
// the geometries into chunks that one mesh can hold (fewer than MAX_VERTICES vertices each).
// A file that is refused is logged with its reason and gives no outline.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "coloring/outline/OutlineSprite.h"
#include "coloring/outline/Tessellation.h"

namespace Engine {
class Texture2D;
}

namespace Tintora::Coloring {

class ColoringUtils final {
public:
    static constexpr size_t MAX_VERTICES = 65000;
    static constexpr const char* NeedSplitGeometryText = "Outline error. Need split geometry";

    using VerticesCallback = std::function<void(size_t)>;
    using FailCallback = std::function<void(const std::string&)>;
    using GeometryChunk = std::vector<TessellatedGeometry>;

    // The outline pieces in chunk order; none for no bytes, a refused file, a drawing without
    // triangles, or a chunk of MAX_VERTICES vertices or more (then callbackFail, when given,
    // gets NeedSplitGeometryText). callbackVertices, when given, gets the vertex count of all
    // geometries once they are tessellated.
    static std::optional<OutlineSprites> BytesToSvgSprites(std::span<const uint8_t> bytes,
                                                           const VerticesCallback& callbackVertices = {},
                                                           const FailCallback& callbackFail = {});
    // A new chunk starts with the first geometry and whenever the running sum of vertices plus the
    // next geometry's would reach MAX_VERTICES; a single geometry that large stands alone.
    static std::vector<GeometryChunk> SplitGeomentry(std::vector<TessellatedGeometry> geomentry);
    static size_t GetCountVertices(std::span<const TessellatedGeometry> geometries);

    // Logs "ColoringUtils.SaveTextureToJPG " + path, encodes the texture as JPG of that quality
    // (0..100) and writes it with SaveFile. False (logged) when it can't be encoded or written.
    static bool SaveTextureToJPG(const Engine::Texture2D& texture, const std::filesystem::path& filePath, int quality);
    // Creates the file's folder with its parents and writes the bytes atomically, replacing a file.
    static bool SaveFile(std::span<const uint8_t> bytes, const std::filesystem::path& filePath);
};

}  // namespace Tintora::Coloring
