#pragma once
// Icons by address. IconLoader creates the icon template registered at an address (a prefab)
// as a child of its own object, releasing the icon it held before, and reports when the
// attempt is over: OnIconLoaded and the request's callback run after every attempt, also a
// failed one (then after a warning, with an empty holder). A request made while the loader is
// inactive waits for its next enable; only the last such request is loaded.
//
// Every request's callback runs exactly once while the loader lives: a request replaced by a
// newer one before its icon arrived is called back at once, without its icon, and an icon that
// arrives for a replaced request is released. A destroyed loader calls nothing back and
// releases its icon with it.
//
// IconView is a reward cell built on it: an icon holder and a count label.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/Math.h"
#include "engine/Prefabs.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

namespace Engine {
class Material;
}

namespace Tintora::UI {

using IconLoadedCallback = std::function<void()>;

class IconLoader : public Engine::Component {
public:
    static constexpr const char* FailedStatus = "Failed";

    Engine::EventSource<>& OnIconLoaded() { return _onIconLoaded; }

    void LoadAsync(std::string iconAddress, IconLoadedCallback loadingCompletedCallback = {});
    // Releases the held icon instance, if any.
    void Clear();

    const std::string& IconAddress() const { return _iconAddress; }
    // The icon held now; null before a load succeeded.
    Engine::SceneObject* IconInstance() const { return _iconInstance.Get(); }
    bool IsLoading() const { return _loading; }

    void OnEnable() override;
    void OnDestroy() override;

private:
    void BeginLoad();
    void OnLoadCompleted(uint64_t request, const Engine::InstantiateOperation& operation);
    // The callback of a request that is over (or replaced), taken out so it runs once.
    void RunPendingCallback();

    Engine::EventSource<> _onIconLoaded;
    Engine::Ref<Engine::SceneObject> _iconInstance;
    std::string _iconAddress;
    bool _startRoutineOnEnable = false;
    bool _loading = false;
    IconLoadedCallback _loadingCompletedCallback;
    // Tells the completion of the current load from those of replaced ones.
    uint64_t _request = 0;
};

class IconView : public Engine::Component {
public:
    Engine::Ref<IconLoader> _iconParent;
    Engine::Ref<Engine::UI::Text> _countText;

    // Loads the icon when the address is not empty and the holder is set.
    void Init(const std::string& iconAdress);
    // The same, and once the icon has loaded its image gets the material (DisableImageColor).
    void Init(std::shared_ptr<Engine::Material> mat, const std::string& iconAdress);
    // The label shows count; a given material becomes the label's.
    void UpdateView(const std::string& count, std::shared_ptr<Engine::Material> mat = nullptr);
    // The world position of the icon holder (where icon flights start); zero without a holder.
    Engine::Vector3 GetIconPosition() const;
    // The image on the first child of the holder's first child (the loaded icon's image) gets
    // the material; without such an image nothing changes.
    void DisableImageColor(std::shared_ptr<Engine::Material> mat);
};

}  // namespace Tintora::UI
