#include "coloring/PatternOutline.h"

#include <span>
#include <string>

#include "coloring/ColoringUtils.h"
#include "engine/Log.h"

namespace Tintora::Coloring {

std::shared_ptr<PatternOutline> MakePatternOutline(const ContentApp::FileBytes& svg, std::string_view pictureId) {
    const std::string id(pictureId);
    std::optional<OutlineSprites> sprites = ColoringUtils::BytesToSvgSprites(
        std::span<const uint8_t>(svg.data(), svg.size()), {},
        [&id](const std::string& failure) { Engine::Log::Error("Pattern : " + id + " : " + failure); });
    if (!sprites) return nullptr;
    auto outline = std::make_shared<PatternOutline>();
    for (const std::shared_ptr<OutlineSprite>& sprite : *sprites) outline->meshes.push_back(sprite->GetMesh());
    outline->sprites = std::move(*sprites);
    return outline;
}

}  // namespace Tintora::Coloring
