#pragma once
// A UI graphic that covers its parent with its colour except for one rectangular hole: the
// rectangle of its direct child named "Mask". Touches inside the hole pass through to what lies
// below; touches elsewhere stop here. It watches the mask every frame and rebuilds when the
// mask moved or was resized (a frame with both changes takes the move, the size the next frame).
// Without a mask it covers the whole rectangle and takes every touch.

#include <array>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace Tintora::Presentation {

class CutOutGraphic final : public Engine::UI::Graphic {
public:
    static constexpr const char* MaskName = "Mask";

    Engine::Vector3 lastPos{0.0f, 0.0f, 0.0f};
    Engine::Vector3 lastSize{1.0f, 1.0f, 1.0f};

    // The child "Mask", looked up while unset.
    Engine::SceneObject* mask();
    // Stretches the graphic over its parent and records the mask's place and size.
    void Init();
    // False inside the mask's screen rectangle.
    bool RaycastFilter(Engine::Vector2 screenPoint) const override;

    void Awake() override { Init(); }
    void Update() override;

    const std::vector<Engine::Vector2>& LastVertices() const { return _vertices; }

protected:
    void FillMesh(Engine::UI::GraphicMesh& mesh) override;

private:
    Engine::Vector3 MaskPosition(const Engine::SceneObject& maskObject) const;

    Engine::Ref<Engine::SceneObject> _mask;
    std::vector<Engine::Vector2> _vertices;
    std::vector<Engine::Vector2> _uvs;
};

}  // namespace Tintora::Presentation
