#include "engine/render/SpriteAtlasFile.h"

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/SafePath.h"
#include "engine/render/AtlasDescription.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace Engine {
namespace {

std::shared_ptr<SpriteAtlas> Refuse(const std::filesystem::path& path, const std::string& reason) {
    Log::Error("SpriteAtlasFile: can't load " + path.string() + ": " + reason);
    return nullptr;
}

std::shared_ptr<Texture2D> LoadPage(const std::filesystem::path& folder, const AtlasPage& page, std::string& error) {
    auto path = SafePath::Join(folder, page.file);
    if (!path) {
        error = "page file '" + page.file + "' is not a plain file name";
        return nullptr;
    }
    auto bytes = Files::ReadBytes(*path);
    if (!bytes.ok) {
        error = bytes.error;
        return nullptr;
    }
    auto texture = Texture2D::FromImageBytes(bytes.value, page.file);
    if (!texture) {
        error = "page " + page.file + " is not a PNG image";
        return nullptr;
    }
    return texture;  // LoadImage has uploaded it, with the default bilinear filter
}

std::shared_ptr<Sprite> MakeSprite(const std::string& name, const AtlasSprite& entry, std::shared_ptr<Texture2D> page) {
    const Rect rect{static_cast<float>(entry.rect.x), static_cast<float>(entry.rect.y),
                    static_cast<float>(entry.rect.width), static_cast<float>(entry.rect.height)};
    const Vector4 border{static_cast<float>(entry.border.left), static_cast<float>(entry.border.bottom),
                         static_cast<float>(entry.border.right), static_cast<float>(entry.border.top)};
    return std::make_shared<Sprite>(std::move(page), rect, Vector2{entry.pivot.x, entry.pivot.y}, entry.pixelsPerUnit,
                                    border, name);
}

}  // namespace

std::shared_ptr<SpriteAtlas> LoadSpriteAtlasFile(const std::filesystem::path& descriptionPath, std::string atlasName) {
    auto text = Files::ReadText(descriptionPath);
    if (!text.ok) return Refuse(descriptionPath, text.error);
    AtlasDescription description;
    if (auto read = Records::OverlayFromText(description, text.value); !read.ok) return Refuse(descriptionPath, read.error);
    if (description.version != AtlasDescription::CurrentVersion)
        return Refuse(descriptionPath, "unknown version " + std::to_string(description.version));

    std::vector<std::shared_ptr<Texture2D>> pages;
    for (const AtlasPage& page : description.pages) {
        std::string error;
        auto texture = LoadPage(descriptionPath.parent_path(), page, error);
        if (!texture) return Refuse(descriptionPath, error);
        pages.push_back(std::move(texture));
    }

    std::vector<std::shared_ptr<Sprite>> sprites;
    for (const auto& [name, entry] : description.sprites) {
        if (entry.page < 0 || static_cast<size_t>(entry.page) >= pages.size()) {
            Log::Error("SpriteAtlasFile: sprite '" + name + "' of " + descriptionPath.string() + " names page " +
                       std::to_string(entry.page) + ", which the atlas does not have");
            continue;
        }
        sprites.push_back(MakeSprite(name, entry, pages[static_cast<size_t>(entry.page)]));
    }
    return std::make_shared<SpriteAtlas>(std::move(atlasName), std::move(sprites));
}

}  // namespace Engine
