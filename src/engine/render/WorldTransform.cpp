/*
 * Recurses up the parent chain, multiplying each parent's matrix on the left, so the object's own
 * transform applies first.
 */
#include "engine/render/WorldTransform.h"

namespace Engine {

Matrix4 LocalToWorldMatrix(const SceneObject& object) {
    const Transform& local = object.GetTransform();
    const Matrix4 matrix = Matrix4::TranslateRotateScale(local.position, local.rotationZ, local.scale);
    const SceneObject* parent = object.Parent();
    return parent ? LocalToWorldMatrix(*parent) * matrix : matrix;
}

}  // namespace Engine
