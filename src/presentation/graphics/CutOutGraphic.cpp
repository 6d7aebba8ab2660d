/*
 * Draws a rectangle with a hole where the mask child lies and lets touches through there. Init
 * stretches the graphic and records the mask's place and size; Update compares these with the
 * current ones and marks the graphic dirty on a difference. FillMesh reads the mask afresh, so the
 * recorded values serve only to detect change. All of them find the child through mask(), while
 * the touch test uses the reference that lookup stored.
 */
#include "presentation/graphics/CutOutGraphic.h"

#include "engine/ui/RectMath.h"
#include "presentation/graphics/TriangleQuads.h"

namespace Tintora::Presentation {
namespace {

// The left column over the full height, the band above the hole, the right column over the
// full height, the band below the hole.
constexpr std::array<int, 24> CutOutTriangles{0, 1, 2, 2, 7, 0, 9, 2, 3, 3, 10, 9,
                                             6, 3, 4, 4, 5, 6, 7, 8, 11, 11, 6, 7};

}  // namespace

Engine::SceneObject* CutOutGraphic::mask() {
    // A failed search stores nothing, so a mask added later is found by the next call.
    if (!_mask) {
        for (size_t i = 0; i < GameObject().ChildCount(); ++i) {
            Engine::SceneObject* child = GameObject().Child(i);
            if (child && child->Name() == MaskName) {
                _mask = child;
                break;
            }
        }
    }
    return _mask.Get();
}

Engine::Vector3 CutOutGraphic::MaskPosition(const Engine::SceneObject& maskObject) const {
    const Engine::Vector2 p = Engine::UI::LocalPosition(maskObject);
    return {p.x, p.y, 0.0f};
}

void CutOutGraphic::Init() {
    Engine::SceneObject& object = GameObject();
    Engine::RectTransform& rect = object.GetRectTransform();
    // Anchors on the parent's corners with no extra size make the rectangle equal to the parent's
    // and keep it so when the parent resizes.
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.sizeDelta = {0.0f, 0.0f};
    rect.anchoredPosition = {0.0f, 0.0f};
    object.GetTransform().scale = {1.0f, 1.0f, 1.0f};
    if (Engine::SceneObject* maskObject = mask()) {
        lastPos = MaskPosition(*maskObject);
        const Engine::Vector2 size = maskObject->GetRectTransform().sizeDelta;
        lastSize = {size.x, size.y, 0.0f};
    }
}

void CutOutGraphic::Update() {
    const Engine::SceneObject* maskObject = mask();
    if (!maskObject) return;
    const Engine::Vector3 position = MaskPosition(*maskObject);
    const Engine::Vector2 size = maskObject->GetRectTransform().sizeDelta;
    if (position.x != lastPos.x || position.y != lastPos.y || position.z != lastPos.z) {
        lastPos = position;
        SetVerticesDirty();
        SetMaterialDirty();
    } else if (size.x != lastSize.x || size.y != lastSize.y) {
        lastSize = {size.x, size.y, 0.0f};
        SetVerticesDirty();
        SetMaterialDirty();
    }
}

bool CutOutGraphic::RaycastFilter(Engine::Vector2 screenPoint) const {
    // Being const, this cannot call mask() and sees only a child found earlier; until then every
    // touch stops here.
    const Engine::SceneObject* maskObject = _mask.Get();
    if (!maskObject) return true;
    return !Engine::UI::WorldRect(*maskObject).Contains(screenPoint);
}

void CutOutGraphic::FillMesh(Engine::UI::GraphicMesh& mesh) {
    const Engine::Rect R = Engine::UI::LocalRect(GameObject());
    // The texture coordinates below divide by both sizes.
    if (R.width <= 0.0f || R.height <= 0.0f) return;
    // Without a mask the hole has no size: the two bands cover the whole rectangle.
    float left = R.x, right = R.x, bottom = R.y, top = R.y;
    if (const Engine::SceneObject* maskObject = mask()) {
        const Engine::Vector2 p = Engine::UI::LocalPosition(*maskObject);
        const Engine::Rect r = Engine::UI::LocalRect(*maskObject);
        // The mask's rectangle is measured from its own pivot, so adding its local position brings
        // it into this graphic's space. With p.x = 10 and a centred width of 100 the hole runs
        // from -40 to 60. The mask's scale and rotation are not applied.
        left = p.x + r.x;
        right = p.x + r.XMax();
        bottom = p.y + r.y;
        top = p.y + r.YMax();
    }
    const float xMax = R.XMax();
    const float yMax = R.YMax();
    // CutOutTriangles indexes this order, so the two must change together: 0 to 7 run clockwise
    // round the outer edge from the bottom left, with the hole's sides projected onto top and
    // bottom, and 8 to 11 run clockwise round the hole from its bottom left.
    _vertices = {{R.x, R.y},  {R.x, yMax},   {left, yMax},  {right, yMax}, {xMax, yMax},  {xMax, R.y},
                 {right, R.y}, {left, R.y}, {left, bottom}, {left, top},   {right, top}, {right, bottom}};
    _uvs.clear();
    for (const Engine::Vector2& v : _vertices) _uvs.push_back({(v.x - R.x) / R.width, (v.y - R.y) / R.height});
    AddTriangleQuads(mesh, _vertices, _uvs, CutOutTriangles);
}

}  // namespace Tintora::Presentation
