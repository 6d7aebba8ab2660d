#include "engine/render/SpriteAtlasFile.h"

#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/io/Files.h"
#include "engine/io/SafePath.h"
#include "engine/render/AtlasDescription.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureDecoder.h"
#include "engine/tasks/TaskScheduler.h"

namespace Engine {
namespace {

std::shared_ptr<SpriteAtlas> Refuse(const std::filesystem::path& path, const std::string& reason) {
    Log::Error("SpriteAtlasFile: can't load " + path.string() + ": " + reason);
    return nullptr;
}

std::string NotAPngImage(const AtlasPage& page) { return "page " + page.file + " is not a PNG image"; }

// The description of a supported version; false with the reason otherwise.
bool ReadDescription(const std::filesystem::path& path, AtlasDescription& description, std::string& error) {
    auto text = Files::ReadText(path);
    if (!text.ok) {
        error = text.error;
        return false;
    }
    if (auto read = Records::OverlayFromText(description, text.value); !read.ok) {
        error = read.error;
        return false;
    }
    if (description.version != AtlasDescription::CurrentVersion) {
        error = "unknown version " + std::to_string(description.version);
        return false;
    }
    return true;
}

// The bytes of a page file next to the description; null with the reason when it can't be read.
ImageBytes ReadPageBytes(const std::filesystem::path& folder, const AtlasPage& page, std::string& error) {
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
    return std::make_shared<const std::vector<uint8_t>>(std::move(bytes.value));
}

std::shared_ptr<Texture2D> LoadPage(const std::filesystem::path& folder, const AtlasPage& page, std::string& error) {
    const ImageBytes bytes = ReadPageBytes(folder, page, error);
    if (!bytes) return nullptr;
    auto texture = Texture2D::FromImageBytes(*bytes, page.file);
    if (!texture) error = NotAPngImage(page);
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

// The described sprites on their pages (one texture a page, in the description's order).
std::shared_ptr<SpriteAtlas> AssembleAtlas(const AtlasDescription& description,
                                           const std::vector<std::shared_ptr<Texture2D>>& pages,
                                           const std::filesystem::path& descriptionPath, std::string atlasName) {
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

// LoadSpriteAtlasFile with the pages decoded on the texture decoder. The files are read at once;
// the task completes once every page is a texture. A decoder that stopped before a page was
// decoded (the loop going) ends it with no atlas and no log.
Task<std::shared_ptr<SpriteAtlas>> LoadDecodedAtlas(TextureDecoder& decoder, std::filesystem::path descriptionPath,
                                                    std::string atlasName) {
    AtlasDescription description;
    std::string error;
    if (!ReadDescription(descriptionPath, description, error)) co_return Refuse(descriptionPath, error);
    std::vector<Task<DecodedTexture>> decodes;
    for (const AtlasPage& page : description.pages) {
        ImageBytes bytes = ReadPageBytes(descriptionPath.parent_path(), page, error);
        if (!bytes) co_return Refuse(descriptionPath, error);
        // Only ever drawn: on a GPU the page keeps no CPU copy of its pixels.
        decodes.push_back(decoder.Decode(std::move(bytes), page.file, TextureDecodeOptions{{}, false, {}}));
    }
    std::vector<std::shared_ptr<Texture2D>> pages;
    for (size_t i = 0; i < decodes.size(); ++i) {
        DecodedTexture decoded = co_await decodes[i];
        if (!decoded.texture && decoded.error.empty()) co_return nullptr;
        if (!decoded.texture) co_return Refuse(descriptionPath, NotAPngImage(description.pages[i]));
        pages.push_back(std::move(decoded.texture));
    }
    co_return AssembleAtlas(description, pages, descriptionPath, std::move(atlasName));
}

}  // namespace

std::shared_ptr<SpriteAtlas> LoadSpriteAtlasFile(const std::filesystem::path& descriptionPath, std::string atlasName) {
    AtlasDescription description;
    std::string error;
    if (!ReadDescription(descriptionPath, description, error)) return Refuse(descriptionPath, error);
    std::vector<std::shared_ptr<Texture2D>> pages;
    for (const AtlasPage& page : description.pages) {
        auto texture = LoadPage(descriptionPath.parent_path(), page, error);
        if (!texture) return Refuse(descriptionPath, error);
        pages.push_back(std::move(texture));
    }
    return AssembleAtlas(description, pages, descriptionPath, std::move(atlasName));
}

PrefetchedSpriteAtlasFile::PrefetchedSpriteAtlasFile(Loop& loop, std::filesystem::path descriptionPath,
                                                     std::string atlasName)
    : _loop(loop),
      _descriptionPath(std::move(descriptionPath)),
      _atlasName(std::move(atlasName)),
      _prefetch(LoadDecodedAtlas(loop.TextureDecoding(), _descriptionPath, _atlasName)) {}

std::shared_ptr<SpriteAtlas> PrefetchedSpriteAtlasFile::Take() {
    Task<std::shared_ptr<SpriteAtlas>> prefetch = std::exchange(_prefetch, {});
    if (prefetch.IsValid() && !prefetch.IsCompleted()) {
        // The pages are decoded, or being decoded, on the worker: once it is done, their
        // textures are made from the queue now rather than at the next frame's drain.
        _loop.TextureDecoding().WaitUntilIdle();
        _loop.Tasks().Dispatcher().Drain();
    }
    if (prefetch.IsSucceeded()) return prefetch.Result();
    if (prefetch.IsFaulted()) Log::Exception(prefetch.Exception());
    // Taken before, or not finished after all (the queue was being drained already): load now.
    return LoadSpriteAtlasFile(_descriptionPath, _atlasName);
}

}  // namespace Engine
