/*
 * Gives flights their common steps for prefab icons: find the bound service, start asynchronous
 * creations under a container, wait for the whole batch, tween rects and release the instances.
 * The creation calls return at once with an operation, and the caller gathers these into a vector.
 * AwaitInstances takes that vector by value while ReleaseInstances reads one, so a caller that
 * wants to release later has to keep its own copy of the operations.
 */
#include "ui/iconsfly/FlightSupport.h"

#include <functional>
#include <stdexcept>
#include <string>

#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/tasks/TaskWaits.h"
#include "engine/tween/TweenShortcuts.h"
#include "ui/iconsfly/IIconsFlyService.h"
#include "ui/iconsfly/IconContainer.h"

namespace Tintora::UI {
namespace {

Engine::InstantiateOperation CreateUnder(IconContainer& container, Engine::SceneObject* slot, const std::string& address) {
    // A container without the wanted slot still gets its icon: a null slot falls back to the
    // container's own object as the parent.
    return container.OwnerLoop().PrefabRegistry().InstantiateAsync(address, slot ? slot : &container.GameObject());
}

template <class MakeTween>
Engine::Tween OnRect(const Engine::Ref<Engine::SceneObject>& rect, MakeTween&& make) {
    // The rect is resolved once, before the tween is built. If it is gone, make never runs and the
    // caller gets a default Tween.
    Engine::SceneObject* object = rect.Get();
    if (!object) return {};
    Engine::Tween tween = make(*object);
    tween.SetUnscaledTime();
    return tween;
}

}  // namespace

IIconsFlyService& RequireFlyService(std::string_view flightName) {
    auto* service = Core::ServiceLocator::Get<IIconsFlyService>();
    if (!service) throw std::runtime_error(std::string(flightName) + ": no IIconsFlyService is bound");
    return *service;
}

Engine::InstantiateOperation CreateInIconSlot(IconContainer& container, const std::string& address) {
    return CreateUnder(container, container.IconRectTransform(), address);
}

Engine::InstantiateOperation CreateInParticleSlot(IconContainer& container, const std::string& address) {
    return CreateUnder(container, container.ParticleRectTransform(), address);
}

Engine::Task<bool> AwaitInstances(std::vector<Engine::InstantiateOperation> operations, std::string_view flightName) {
    // The view does not own its characters, and the warnings that use the name are written only
    // after the wait, so the text is copied first.
    const std::string name(flightName);
    // Capturing by reference holds across the suspension because operations is the coroutine's own
    // by-value parameter and lives in its frame. An empty vector counts as done at the first
    // check, and the result is then true.
    std::function<bool()> allDone = [&operations] {
        for (const auto& operation : operations) {
            if (!operation.IsDone()) return false;
        }
        return true;
    };
    co_await Engine::Tasks::WaitUntil(allDone);
    bool succeeded = true;
    // The loop goes on after a failure: of three operations with two failed, both are logged and
    // the result is a single false.
    for (const auto& operation : operations) {
        if (operation.Succeeded()) continue;
        succeeded = false;
        Engine::Log::Warning(name + ": an icon could not be created (" + operation.Error() + ")");
    }
    co_return succeeded;
}

void ReleaseInstances(const std::vector<Engine::InstantiateOperation>& operations) {
    Engine::Loop* loop = Engine::Loop::Current();
    if (!loop) return;
    for (const auto& operation : operations) {
        // Operations without a living instance give null here and are skipped, so a partly failed
        // batch can be passed in whole.
        if (Engine::SceneObject* instance = operation.Result().Get()) loop->PrefabRegistry().ReleaseInstance(*instance);
    }
}

Engine::Tween ScaleRect(const Engine::Ref<Engine::SceneObject>& rect, Engine::Vector3 scale, double seconds,
                        Engine::Ease ease) {
    return OnRect(rect, [&](Engine::SceneObject& object) { return Engine::Tweens::Scale(object, scale, seconds).SetEase(ease); });
}

Engine::Tween SizeRect(const Engine::Ref<Engine::SceneObject>& rect, Engine::Vector2 size, double seconds,
                       Engine::Ease ease) {
    return OnRect(rect, [&](Engine::SceneObject& object) { return Engine::Tweens::SizeDelta(object, size, seconds).SetEase(ease); });
}

Engine::Tween PivotRect(const Engine::Ref<Engine::SceneObject>& rect, Engine::Vector2 pivot, double seconds) {
    return OnRect(rect, [&](Engine::SceneObject& object) { return Engine::Tweens::Pivot(object, pivot, seconds); });
}

Engine::Tween MoveRect(const Engine::Ref<Engine::SceneObject>& rect, Engine::Vector2 anchoredPosition, double seconds,
                       Engine::Ease ease) {
    return OnRect(rect, [&](Engine::SceneObject& object) {
        return Engine::Tweens::AnchorPosition(object, anchoredPosition, seconds).SetEase(ease);
    });
}

}  // namespace Tintora::UI
