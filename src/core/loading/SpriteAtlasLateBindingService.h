#pragma once
// Answers the engine's late-binding requests for sprite atlases that are not bound at start:
// the config lists each atlas's name with the address it loads from. A request for a listed
// name loads the atlas by its address (once, while it is not loaded or loading) and hands it to
// the first callback the engine gave for that name. The four operations of
// ISpriteAtlasLateBinding preload, test and unload atlases by name for features that manage
// them by hand.

#include <map>
#include <string>
#include <vector>

#include "core/services/ServiceWithConfig.h"
#include "engine/EventSource.h"
#include "engine/Routine.h"
#include "engine/render/SpriteAtlas.h"

namespace Tintora::Core {

struct SpriteAtlasLateBindingConfig : ServiceConfig {
    struct AtlasReferenceData {
        std::string AtlasName;              // as the engine asks for it
        std::string excludeFromBuildAtlas;  // the address the atlas loads from
        TINTORA_RECORD(AtlasReferenceData, AtlasName, excludeFromBuildAtlas)
    };

    std::vector<AtlasReferenceData> _atlasesToBind;
    TINTORA_RECORD(SpriteAtlasLateBindingConfig, RemoteVarID, _atlasesToBind)

    // The address of the first entry whose name equals atlasName exactly; null when none.
    const std::string* FindSpriteAtlasReference(const std::string& atlasName) const;
};

class ISpriteAtlasLateBinding {
    TINTORA_BINDABLE(Tintora::Core::ISpriteAtlasLateBinding)
public:
    virtual ~ISpriteAtlasLateBinding() = default;
    virtual void UnloadLoadedAtlases() = 0;
    virtual void UnloadLoadedAtlases(const std::vector<std::string>& atlasNames) = 0;
    // True when every name is loaded through this service, and whenever none is.
    virtual bool IsAtlasLoaded(const std::vector<std::string>& atlasNames) const = 0;
    // Loads, one after another, the listed names the engine asked for and that are not loaded;
    // false when there is none.
    virtual bool TryPreloadAtlases(const std::vector<std::string>& atlasNames) = 0;
};

class SpriteAtlasLateBindingService : public ServiceWithConfig<SpriteAtlasLateBindingConfig>,
                                      public ISpriteAtlasLateBinding {
    TINTORA_LOCATOR_CLASS(Tintora::Core::SpriteAtlasLateBindingService)
    TINTORA_SERVICE_BIND(Tintora::Core::ISpriteAtlasLateBinding)
public:
    // The config, then the engine's atlas-requested and atlas-registered notices.
    void Load() override;
    void OnDestroy() override { StopListening(); }

    void UnloadLoadedAtlases() override;
    void UnloadLoadedAtlases(const std::vector<std::string>& atlasNames) override;
    bool IsAtlasLoaded(const std::vector<std::string>& atlasNames) const override;
    bool TryPreloadAtlases(const std::vector<std::string>& atlasNames) override;

private:
    void StopListening();
    void OnAtlasRequested(const std::string& atlasName, const Engine::AtlasBinder& callback);
    void OnAtlasRegistered(const Engine::SpriteAtlas& atlas) const;
    // The load state of an address, made on first use and kept for the run.
    Engine::SpriteAtlasReference& ReferenceAt(const std::string& address);
    void Release(const std::string& atlasName, Engine::SpriteAtlasReference& reference);
    Engine::Routine LoadAtlas(Engine::SpriteAtlasReference* reference);
    Engine::Routine LoadAtlasesInTurn(std::vector<Engine::SpriteAtlasReference*> references);

    Engine::SpriteAtlases* _atlases = nullptr;
    Engine::SubscriptionId _requestedSubscription = 0;
    Engine::SubscriptionId _registeredSubscription = 0;
    std::map<std::string, Engine::AtlasBinder> _registerCallbacks;
    std::map<std::string, Engine::SpriteAtlasReference*> _loadedAtlases;
    std::map<std::string, Engine::SpriteAtlasReference> _references;
};

}  // namespace Tintora::Core
