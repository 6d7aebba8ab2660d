/*
 * Keeps a quad listed in its loop's RenderService while enabled, and works out its world-space box
 * and its meeting point with a ray. Both start from the object's world matrix, asked for at each
 * call, so no transform is stored here.
 */
#include "engine/render/QuadCollider.h"

#include <cmath>
#include <iterator>

#include "engine/LoopServices.h"
#include "engine/render/RenderService.h"
#include "engine/render/WorldTransform.h"

namespace Engine {
namespace {

// Lets a ray through the exact edge count as a hit despite rounding.
constexpr float EdgeTolerance = 1e-5f;

}  // namespace

void QuadCollider::OnEnable() { OwnerLoop().Render().AddCollider(*this); }

void QuadCollider::OnDisable() { OwnerLoop().Render().RemoveCollider(*this); }

void QuadCollider::WorldFootprint(Vector2& min, Vector2& max) const {
    const Matrix4 world = LocalToWorldMatrix(GameObject());
    const Vector2 half = _size * 0.5f;
    const Vector2 corners[] = {{-half.x, -half.y}, {half.x, -half.y}, {-half.x, half.y}, {half.x, half.y}};
    for (size_t i = 0; i < std::size(corners); ++i) {
        const Vector3 point = world.MultiplyPoint({_center.x + corners[i].x, _center.y + corners[i].y, 0.0f});
        // The first corner seeds the box. All four are needed, since a rotation can make any of
        // them the extreme: a 1 x 1 quad turned by 45 degrees has a box about 1.41 wide.
        if (i == 0) {
            min = max = {point.x, point.y};
            continue;
        }
        min = {std::fmin(min.x, point.x), std::fmin(min.y, point.y)};
        max = {std::fmax(max.x, point.x), std::fmax(max.y, point.y)};
    }
}

bool QuadCollider::Intersect(const Ray& ray, float maxDistance, float& distance, Vector2& textureCoord) const {
    if (_size.x <= 0.0f || _size.y <= 0.0f) return false;
    const Matrix4 world = LocalToWorldMatrix(GameObject());
    Matrix4 toLocal;
    // An object scaled to zero has no inverse matrix and can't be hit.
    if (!world.TryInvertAffine(toLocal)) return false;
    // The quad's plane is the object's local z = 0 plane; with no rotation out of xy that is
    // world z = the object's z.
    const float planeZ = world.Translation().z;
    // A ray parallel to the plane never crosses it, and the division below would blow up.
    if (std::fabs(ray.direction.z) < 1e-12f) return false;
    const float along = (planeZ - ray.origin.z) / ray.direction.z;
    if (along < 0.0f || along > maxDistance) return false;
    const Vector3 local = toLocal.MultiplyPoint(ray.GetPoint(along));
    // With centre 0 and width 2 the left edge is at -1, so a local x of 0.5 gives u = (0.5 + 1) /
    // 2 = 0.75.
    const float u = (local.x - (_center.x - _size.x * 0.5f)) / _size.x;
    const float v = (local.y - (_center.y - _size.y * 0.5f)) / _size.y;
    if (u < -EdgeTolerance || u > 1.0f + EdgeTolerance || v < -EdgeTolerance || v > 1.0f + EdgeTolerance) return false;
    distance = along;
    // The edge tolerance lets through a u such as -0.000005; clamping returns it as 0.
    textureCoord = {std::fmin(std::fmax(u, 0.0f), 1.0f), std::fmin(std::fmax(v, 0.0f), 1.0f)};
    return true;
}

}  // namespace Engine
