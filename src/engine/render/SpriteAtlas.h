#pragma once
// Sprite atlases: named collections of sprites, and the loop's registry of them (Loop::Atlases()).
//
// Some atlases are not bound at start: a drawing path that needs a sprite of an unbound atlas
// asks the registry (FindSprite), which raises its atlas-requested notice with the atlas's name
// and a callback that binds an atlas. Whoever answers the notice loads the atlas by address
// (LoadAsync of a registered source, completed on a later frame in the Resume phase) and hands it
// to the callback; binding raises the atlas-registered notice. Nobody answering leaves the atlas
// unbound and its sprites absent.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/EventSource.h"
#include "engine/FramePhases.h"
#include "engine/render/Sprite.h"
#include "engine/tasks/AsyncOperation.h"

namespace Engine {

class SpriteAtlas final {
public:
    SpriteAtlas(std::string name, std::vector<std::shared_ptr<Sprite>> sprites)
        : _name(std::move(name)), _sprites(std::move(sprites)) {}

    const std::string& Name() const { return _name; }
    size_t SpriteCount() const { return _sprites.size(); }
    // The first sprite of that name; null when none.
    std::shared_ptr<Sprite> GetSprite(const std::string& spriteName) const;

private:
    std::string _name;
    std::vector<std::shared_ptr<Sprite>> _sprites;
};

using AtlasBinder = std::function<void(std::shared_ptr<SpriteAtlas>)>;
using AtlasSource = std::function<std::shared_ptr<SpriteAtlas>()>;
using AtlasLoadOperation = AsyncOperation<std::shared_ptr<SpriteAtlas>>;

class SpriteAtlases final : public IFramePhaseHandler {
public:
    SpriteAtlases() = default;
    SpriteAtlases(const SpriteAtlases&) = delete;
    SpriteAtlases& operator=(const SpriteAtlases&) = delete;

    // ---- Loading by address ----
    // Refused with an error log when the address is empty or taken, or the source empty.
    bool RegisterSource(std::string address, AtlasSource source);
    // Completes in a later Resume phase with the atlas, or fails when the address names no
    // source or the source makes nothing.
    AtlasLoadOperation LoadAsync(std::string address);

    // ---- Binding ----
    // The bound atlas of that name; null when none.
    std::shared_ptr<SpriteAtlas> Find(const std::string& atlasName) const;
    // A sprite of a bound atlas. When the atlas is not bound this raises AtlasRequested and
    // answers null (the sprite is there on a later call once the request is answered).
    std::shared_ptr<Sprite> FindSprite(const std::string& atlasName, const std::string& spriteName);
    // Binds the atlas under its own name (replacing an earlier one) and raises AtlasRegistered.
    void Bind(std::shared_ptr<SpriteAtlas> atlas);
    void Unbind(const std::string& atlasName) { _bound.erase(atlasName); }

    EventSource<const std::string&, const AtlasBinder&>& AtlasRequested() { return _requested; }
    EventSource<const SpriteAtlas&>& AtlasRegistered() { return _registered; }

    // Resume phase: completes the loads requested on earlier frames.
    void OnFramePhase(FramePhase phase) override;

private:
    struct PendingLoad {
        std::string address;
        AtlasLoadOperation operation;
    };

    std::map<std::string, AtlasSource> _sources;
    std::map<std::string, std::shared_ptr<SpriteAtlas>> _bound;
    std::vector<PendingLoad> _pending;
    std::vector<PendingLoad> _completing;
    EventSource<const std::string&, const AtlasBinder&> _requested;
    EventSource<const SpriteAtlas&> _registered;
};

// A reference to an atlas loadable by address, with its own load state: not loaded, loading,
// loaded (holding the atlas) or released again.
class SpriteAtlasReference final {
public:
    explicit SpriteAtlasReference(std::string address) : _address(std::move(address)) {}

    const std::string& Address() const { return _address; }
    bool IsLoading() const { return _operation.IsValid() && !_operation.IsDone(); }
    bool IsLoaded() const { return _operation.Succeeded() && _operation.Result() != nullptr; }
    // Starts a load unless one is running or done; answers the current operation.
    AtlasLoadOperation LoadAsync(SpriteAtlases& atlases);
    // Drops the loaded atlas; a later LoadAsync loads it again.
    void Release() { _operation = {}; }

private:
    std::string _address;
    AtlasLoadOperation _operation;
};

}  // namespace Engine
