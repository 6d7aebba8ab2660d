/*
 * Carries an icon request from LoadAsync through BeginLoad to OnLoadCompleted, at once or on the
 * next enable. A request counter ties each asynchronous completion to the load that started it, so
 * a late result is recognised and handed back to the prefab registry. The view half only forwards
 * to its loader and reaches the icon's image by child position.
 */
#include "ui/IconLoader.h"

#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "ui/layout/RectPositions.h"

namespace Tintora::UI {
namespace {

const std::string& OrNull(const std::string& text) {
    static const std::string null = "NULL";
    return text.empty() ? null : text;
}

}  // namespace

void IconLoader::LoadAsync(std::string iconAddress, IconLoadedCallback loadingCompletedCallback) {
    // Must come before the fields are overwritten, or the callback of the request being replaced
    // would be dropped without running.
    RunPendingCallback();
    _iconAddress = std::move(iconAddress);
    _loadingCompletedCallback = std::move(loadingCompletedCallback);
    if (GameObject().ActiveInHierarchy()) {
        BeginLoad();
    } else {
        _startRoutineOnEnable = true;
    }
}

void IconLoader::OnEnable() {
    if (!_startRoutineOnEnable) return;
    // Cleared first, so a later disable and enable does not load the same icon again.
    _startRoutineOnEnable = false;
    BeginLoad();
}

void IconLoader::Clear() {
    if (Engine::SceneObject* instance = _iconInstance.Get()) OwnerLoop().PrefabRegistry().ReleaseInstance(*instance);
    _iconInstance.Reset();
}

void IconLoader::BeginLoad() {
    Clear();
    // If loads 1 and 2 are started in a row, the completion of 1 finds _request at 2 and gives its
    // icon back, while that of 2 matches and is kept.
    const uint64_t request = ++_request;
    _loading = true;
    // The load may end after the loader is destroyed, so the handler holds a Ref and not a bare
    // pointer. The registry is reached through the loader, so an icon without one is destroyed
    // directly.
    const Engine::Ref<IconLoader> self = this;
    Engine::InstantiateOperation operation = OwnerLoop().PrefabRegistry().InstantiateAsync(_iconAddress, &GameObject());
    operation.OnCompleted([self, request](const Engine::InstantiateOperation& done) {
        if (IconLoader* loader = self.Get()) {
            loader->OnLoadCompleted(request, done);
        } else if (Engine::SceneObject* orphan = done.Result().Get()) {
            Engine::Destroy(*orphan);
        }
    });
}

void IconLoader::OnLoadCompleted(uint64_t request, const Engine::InstantiateOperation& operation) {
    if (request != _request) {
        // A replaced request: its icon is not wanted any more.
        if (Engine::SceneObject* stale = operation.Result().Get()) OwnerLoop().PrefabRegistry().ReleaseInstance(*stale);
        return;
    }
    _loading = false;
    if (operation.Succeeded()) {
        _iconInstance = operation.Result();
    } else {
        Engine::Log::Warning(Engine::Format("IconLoader OnIconLoadedCallback: icon with {0} NOT loaded on GO {1} status {2}",
                                            OrNull(_iconAddress), OrNull(GameObject().Name()), FailedStatus),
                             this);
    }
    // A subscriber of the event may destroy this loader, so the Ref is tested before any member is
    // used again.
    const Engine::Ref<IconLoader> self = this;
    _onIconLoaded.Raise();
    if (self) RunPendingCallback();
}

void IconLoader::RunPendingCallback() {
    // Moved out and the field emptied before the call, so a callback that starts another load from
    // here does not get run a second time by it.
    IconLoadedCallback callback = std::move(_loadingCompletedCallback);
    _loadingCompletedCallback = nullptr;
    if (callback) callback();
}

void IconLoader::OnDestroy() {
    // Nothing is called back once the loader is gone.
    _loadingCompletedCallback = nullptr;
    _onIconLoaded.Clear();
    // Makes a load still in flight count as replaced, so its icon would be released and not
    // stored.
    ++_request;
    Clear();
}

// ---- IconView ----

void IconView::Init(const std::string& iconAdress) {
    if (iconAdress.empty()) return;
    if (IconLoader* loader = _iconParent.Get()) loader->LoadAsync(iconAdress);
}

void IconView::Init(std::shared_ptr<Engine::Material> mat, const std::string& iconAdress) {
    if (iconAdress.empty()) return;
    IconLoader* loader = _iconParent.Get();
    if (!loader) return;
    const Engine::Ref<IconView> self = this;
    // The lambda shares ownership of the material until it runs, but holds the view by Ref, since
    // the view can be gone by then.
    loader->LoadAsync(iconAdress, [self, mat = std::move(mat)] {
        if (IconView* view = self.Get()) view->DisableImageColor(mat);
    });
}

void IconView::UpdateView(const std::string& count, std::shared_ptr<Engine::Material> mat) {
    Engine::UI::Text* label = _countText.Get();
    if (!label) return;
    label->SetText(count);
    if (mat) label->SetMaterial(std::move(mat));
}

Engine::Vector3 IconView::GetIconPosition() const {
    const IconLoader* loader = _iconParent.Get();
    return loader ? RectWorldPosition(loader->GameObject()) : Engine::Vector3::Zero();
}

void IconView::DisableImageColor(std::shared_ptr<Engine::Material> mat) {
    const IconLoader* loader = _iconParent.Get();
    Engine::SceneObject* icon = loader ? loader->GameObject().Child(0) : nullptr;
    Engine::SceneObject* imageObject = icon ? icon->Child(0) : nullptr;
    if (!imageObject) return;
    if (auto* image = imageObject->GetComponent<Engine::UI::Image>()) image->SetMaterial(std::move(mat));
}

}  // namespace Tintora::UI
