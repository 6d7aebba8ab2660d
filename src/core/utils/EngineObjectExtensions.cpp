/*
 * Answers questions about layers and bounds and changes whole sets of children. The bounds
 * functions share one path: the collider's corners or the renderer's vertices are gathered in
 * local space, and WorldBoxOf turns them into a world box. Both destroying functions take their
 * victims from ChildrenToDestroy and differ in when the objects go and whether layouts are
 * rebuilt.
 */
#include "core/utils/EngineObjectExtensions.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/LoopServices.h"
#include "engine/render/QuadCollider.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldTransform.h"
#include "engine/tween/TransformSpace.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiSystem.h"

namespace Tintora::Core::Utils {
namespace {

constexpr char PathSeparator = '/';

// The box around points given in the object's local space, in world space.
template <class Points>
Bounds WorldBoxOf(const Engine::SceneObject& object, const Points& localPoints) {
    const Engine::Matrix4 toWorld = Engine::LocalToWorldMatrix(object);
    bool first = true;
    Bounds box;
    for (const Engine::Vector3& point : localPoints) {
        const Engine::Vector3 world = toWorld.MultiplyPoint(point);
        // The first point replaces the default box; growing that box instead would pull the world
        // origin in, as happens in GetCalculatedBounds.
        if (first) {
            box = {world, Engine::Vector3::Zero()};
            first = false;
        } else {
            box.Encapsulate(world);
        }
    }
    // Without points, as for a renderer that has no geometry, the box has no size and sits at the
    // object's world position.
    if (first) box = {toWorld.Translation(), Engine::Vector3::Zero()};
    return box;
}

Bounds ColliderBounds(const Engine::QuadCollider& collider) {
    const Engine::Vector2 center = collider.Center(), half = collider.Size() * 0.5f;
    // All four corners are needed, since under rotation two opposite ones no longer span the world
    // box. Centre (1, 0) with size (2, 4) gives x from 0 to 2 and y from -2 to 2.
    const Engine::Vector3 corners[] = {{center.x - half.x, center.y - half.y, 0.0f},
                                       {center.x + half.x, center.y - half.y, 0.0f},
                                       {center.x - half.x, center.y + half.y, 0.0f},
                                       {center.x + half.x, center.y + half.y, 0.0f}};
    return WorldBoxOf(collider.GameObject(), corners);
}

Bounds RendererBounds(const Engine::Renderer& renderer) {
    Engine::RendererGeometry geometry;
    std::vector<Engine::Vector3> points;
    if (renderer.Geometry(geometry)) {
        points.reserve(geometry.vertices.size());
        for (const Engine::Vertex& vertex : geometry.vertices) points.push_back(vertex.position);
    }
    return WorldBoxOf(renderer.GameObject(), points);
}

bool IsExcluded(const Engine::SceneObject& child, std::span<Engine::SceneObject* const> exludeList) {
    return std::find(exludeList.begin(), exludeList.end(), &child) != exludeList.end();
}

// The children are listed before the first one is destroyed, so the callers don't walk the
// holder's child list while it changes.
std::vector<Engine::SceneObject*> ChildrenToDestroy(const Engine::SceneObject& holder,
                                                   std::span<Engine::SceneObject* const> exludeList) {
    std::vector<Engine::SceneObject*> children;
    for (size_t i = 0; i < holder.ChildCount(); ++i) {
        Engine::SceneObject* child = holder.Child(i);
        if (!IsExcluded(*child, exludeList)) children.push_back(child);
    }
    return children;
}

}  // namespace

bool IsInLayerMask(int lasyerMask, int layer) {
    // Masking with 31 works as the modulo because LayerCount is a power of two: layer 33 tests bit
    // 1, and layer -1 tests bit 31.
    const uint32_t bit = static_cast<uint32_t>(layer) & (LayerCount - 1);
    return (static_cast<uint32_t>(lasyerMask) >> bit & 1u) != 0;
}

int LayerMaskToLayer(int layerMask) {
    // A mask with bit 31 set is negative as an int, so layer 31 gives -1 here although
    // IsInLayerMask can test it.
    if (layerMask <= 0) return -1;
    // Mask 10 is binary 1010, four bits wide, which gives layer 3; the lower set bit is ignored.
    return std::bit_width(static_cast<uint32_t>(layerMask)) - 1;
}

float GetMaxAxisSize(const Bounds& bounds) { return std::max({bounds.size.x, bounds.size.y, bounds.size.z}); }
float Width(const Bounds& bounds) { return std::abs(bounds.size.x); }
float Height(const Bounds& bounds) { return std::abs(bounds.size.y); }

void DestroyChildren(Engine::SceneObject& holder, std::span<Engine::SceneObject* const> exludeList) {
    for (Engine::SceneObject* child : ChildrenToDestroy(holder, exludeList)) Engine::Destroy(*child);
    // Every canvas is rebuilt, not only one that contains the holder. Without a current loop the
    // step is skipped.
    if (Engine::Loop* loop = Engine::Loop::Current()) {
        for (Engine::UI::Canvas* canvas : loop->Ui().Canvases()) {
            Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(canvas->GameObject());
        }
    }
}

void DestroyChildrenImmediate(Engine::SceneObject& holder, std::span<Engine::SceneObject* const> exludeList) {
    for (Engine::SceneObject* child : ChildrenToDestroy(holder, exludeList)) Engine::DestroyImmediate(*child);
}

Bounds GetBounds(const Engine::SceneObject& holder) {
    if (const auto* collider = holder.GetComponent<Engine::QuadCollider>()) return ColliderBounds(*collider);
    if (const auto* renderer = holder.GetComponent<Engine::Renderer>()) return RendererBounds(*renderer);
    return UnitBounds;
}

Bounds GetBounds(const Engine::SceneObject& holder, std::string_view childName) {
    const Engine::SceneObject* child = FindChildByPath(holder, childName);
    return GetBounds(child ? *child : holder);
}

Bounds GetCalculatedBounds(const Engine::SceneObject& holder) {
    Bounds box;
    const auto colliders = holder.GetComponentsInChildren<Engine::QuadCollider>();
    for (const Engine::QuadCollider* collider : colliders) box.Encapsulate(ColliderBounds(*collider));
    // A single collider anywhere in the tree is enough to leave all renderers out.
    if (colliders.empty()) {
        for (const Engine::Renderer* renderer : holder.GetComponentsInChildren<Engine::Renderer>()) {
            box.Encapsulate(RendererBounds(*renderer));
        }
    }
    return box;
}

const Engine::SceneObject* FindChildByPath(const Engine::SceneObject& holder, std::string_view path) {
    const Engine::SceneObject* current = &holder;
    while (current) {
        // For "a/b" the first round looks for "a" and leaves "b"; the last name has no separator,
        // and substr then takes all that remains.
        const size_t separator = path.find(PathSeparator);
        const std::string_view name = path.substr(0, separator);
        const Engine::SceneObject* next = nullptr;
        for (size_t i = 0; i < current->ChildCount() && !next; ++i) {
            // The first child of that name is taken for good: if it lacks the rest of the path, a
            // later sibling with the same name is not tried.
            if (current->Child(i)->Name() == name) next = current->Child(i);
        }
        current = next;
        if (separator == std::string_view::npos) break;
        path.remove_prefix(separator + 1);
    }
    return current;
}

void SetAlpha(Engine::UI::Image& image, float alpha) {
    Engine::Color color = image.GetColor();
    color.a = alpha;
    image.SetColor(color);
}

void SetLayerRecursively(Engine::SceneObject& obj, int layer) {
    obj.SetLayer(layer);
    for (size_t i = 0; i < obj.ChildCount(); ++i) SetLayerRecursively(*obj.Child(i), layer);
}

}  // namespace Tintora::Core::Utils
