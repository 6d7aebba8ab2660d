#pragma once
// Layers and masks, bounds of scene objects, destroying children, UI alpha.
//
// Bounds of an object come from its collider (a QuadCollider) or else its renderer, taken into
// world space.

#include <span>
#include <string_view>

#include "core/utils/Bounds.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"

namespace Tintora::Core::Utils {

inline constexpr int LayerCount = 32;
// What GetBounds gives an object with neither collider nor renderer.
inline constexpr Bounds UnitBounds{{0.5f, 0.5f, 0.5f}, {1.0f, 1.0f, 1.0f}};

// Whether bit `layer` (taken modulo 32) of the mask is set.
bool IsInLayerMask(int lasyerMask, int layer);
// The highest set bit of a positive mask (a one-layer mask gives its layer); -1 for zero or a
// negative mask.
int LayerMaskToLayer(int layerMask);

float GetMaxAxisSize(const Bounds& bounds);
float Width(const Bounds& bounds);
float Height(const Bounds& bounds);

// Destroys at the end of the frame every direct child not in exludeList (empty: none
// excluded), then rebuilds the layout of every UI canvas now.
void DestroyChildren(Engine::SceneObject& holder, std::span<Engine::SceneObject* const> exludeList = {});
// Destroys now every direct child not in exludeList; no layout rebuild.
void DestroyChildrenImmediate(Engine::SceneObject& holder, std::span<Engine::SceneObject* const> exludeList = {});

// The holder's collider bounds, else its renderer's, else UnitBounds.
Bounds GetBounds(const Engine::SceneObject& holder);
// GetBounds of the child at that path of names ("a/b") under the holder, or of the holder when
// there is no such child.
Bounds GetBounds(const Engine::SceneObject& holder, std::string_view childName);
// A box from the world origin grown to take in every collider of the holder and its active
// descendants, or, when there is none, every renderer. The origin is always inside.
Bounds GetCalculatedBounds(const Engine::SceneObject& holder);

// The child at a path of names separated by "/" below the object; null when there is none.
const Engine::SceneObject* FindChildByPath(const Engine::SceneObject& holder, std::string_view path);

void SetAlpha(Engine::UI::Image& image, float alpha);
// The object and, depth first, every descendant.
void SetLayerRecursively(Engine::SceneObject& obj, int layer);

}  // namespace Tintora::Core::Utils
