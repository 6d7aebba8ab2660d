/*
 * Looks up sprites by atlas and name, and runs atlas loads in two steps: LoadAsync queues an
 * operation, and the Resume phase calls the registered source and finishes it. Loading doesn't
 * bind; an atlas is found by name only after Bind. SpriteAtlasReference keeps one operation as its
 * load state.
 */
#include "engine/render/SpriteAtlas.h"

#include "engine/Log.h"

namespace Engine {

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(const std::string& spriteName) const {
    // A linear search in list order; null entries are skipped.
    for (const auto& sprite : _sprites) {
        if (sprite && sprite->Name() == spriteName) return sprite;
    }
    return nullptr;
}

bool SpriteAtlases::RegisterSource(std::string address, AtlasSource source) {
    if (address.empty() || !source) {
        Log::Error("SpriteAtlases: a source needs an address and a function that makes the atlas");
        return false;
    }
    if (_sources.contains(address)) {
        Log::Error("SpriteAtlases: the address " + address + " has a source already");
        return false;
    }
    _sources.emplace(std::move(address), std::move(source));
    return true;
}

AtlasLoadOperation SpriteAtlases::LoadAsync(std::string address) {
    AtlasLoadOperation operation = AtlasLoadOperation::Create();
    // The address isn't checked yet, so its source may still be registered before the next Resume
    // phase.
    _pending.push_back({std::move(address), operation});
    return operation;
}

std::shared_ptr<SpriteAtlas> SpriteAtlases::Find(const std::string& atlasName) const {
    const auto found = _bound.find(atlasName);
    return found == _bound.end() ? nullptr : found->second;
}

std::shared_ptr<Sprite> SpriteAtlases::FindSprite(const std::string& atlasName, const std::string& spriteName) {
    if (const auto atlas = Find(atlasName)) return atlas->GetSprite(spriteName);
    // The binder holds a plain pointer to this registry, so a copy kept for a late answer must not
    // be called after the registry is gone.
    const AtlasBinder binder = [this](std::shared_ptr<SpriteAtlas> atlas) { Bind(std::move(atlas)); };
    _requested.Raise(atlasName, binder);
    const auto atlas = Find(atlasName);  // an answer may bind it at once
    return atlas ? atlas->GetSprite(spriteName) : nullptr;
}

void SpriteAtlases::Bind(std::shared_ptr<SpriteAtlas> atlas) {
    if (!atlas) {
        Log::Error("SpriteAtlases: an absent atlas can't be bound");
        return;
    }
    // The parameter keeps its own share, so the atlas outlives the notice even if a handler
    // unbinds it.
    _bound[atlas->Name()] = atlas;
    _registered.Raise(*atlas);
}

void SpriteAtlases::OnFramePhase(FramePhase phase) {
    if (phase != FramePhase::Resume || _pending.empty()) return;
    // Also keeps the loop valid: a LoadAsync during completion appends to _pending, not to the
    // vector being walked.
    _completing.swap(_pending);  // loads asked for while completing wait for the next frame
    for (const PendingLoad& load : _completing) {
        const auto source = _sources.find(load.address);
        if (source == _sources.end()) {
            load.operation.Fail("SpriteAtlases: no atlas at the address " + load.address);
            continue;
        }
        std::shared_ptr<SpriteAtlas> atlas = source->second();
        if (atlas) {
            load.operation.Succeed(std::move(atlas));
        } else {
            load.operation.Fail("SpriteAtlases: the source at " + load.address + " made no atlas");
        }
    }
    _completing.clear();
}

AtlasLoadOperation SpriteAtlasReference::LoadAsync(SpriteAtlases& atlases) {
    // A failed operation is neither loading nor loaded, so calling again after a failure starts a
    // new load.
    if (IsLoading() || IsLoaded()) return _operation;
    _operation = atlases.LoadAsync(_address);
    return _operation;
}

}  // namespace Engine
