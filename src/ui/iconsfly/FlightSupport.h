#pragma once
// What the concrete flights share: the service they compute positions with, the icons they
// create by address and release again, and the real-time tweens of their containers.

#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Prefabs.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/tasks/Task.h"
#include "engine/tween/TweenManager.h"

namespace Tintora::UI {

class IconContainer;
class IIconsFlyService;

// The bound flight service; throws (ending the flight) when none is bound.
IIconsFlyService& RequireFlyService(std::string_view flightName);

// Creates the asset at address under the container's icon slot (or particle slot).
Engine::InstantiateOperation CreateInIconSlot(IconContainer& container, const std::string& address);
Engine::InstantiateOperation CreateInParticleSlot(IconContainer& container, const std::string& address);

// Waits until every operation is done. False when any failed, each failure logged as a warning
// that names the flight.
Engine::Task<bool> AwaitInstances(std::vector<Engine::InstantiateOperation> operations, std::string_view flightName);
// Releases every created instance that still exists.
void ReleaseInstances(const std::vector<Engine::InstantiateOperation>& operations);

// Real-time tweens of a container's rect, so flights go on while game time stands still. Each
// does nothing (an inactive handle) when the rect is gone.
Engine::Tween ScaleRect(const Engine::Ref<Engine::SceneObject>& rect, Engine::Vector3 scale, double seconds,
                        Engine::Ease ease = Engine::TweenManager::DefaultEase);
Engine::Tween SizeRect(const Engine::Ref<Engine::SceneObject>& rect, Engine::Vector2 size, double seconds,
                       Engine::Ease ease = Engine::TweenManager::DefaultEase);
Engine::Tween PivotRect(const Engine::Ref<Engine::SceneObject>& rect, Engine::Vector2 pivot, double seconds);
Engine::Tween MoveRect(const Engine::Ref<Engine::SceneObject>& rect, Engine::Vector2 anchoredPosition, double seconds,
                       Engine::Ease ease = Engine::TweenManager::DefaultEase);

}  // namespace Tintora::UI
