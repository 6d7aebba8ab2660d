#pragma once
// A UI graphic that draws an ellipse filling its rectangle: filled, the area around it, or a
// ring edgeThickness wide, in detail steps around the full ellipse. Every vertex takes the one
// texture coordinate uv. It draws inside UI masks like any graphic.

#include "engine/Color.h"
#include "engine/ui/Graphic.h"
#include "presentation/graphics/CircleMesh.h"

namespace Tintora::Presentation {

class CircleGraphic final : public Engine::UI::Graphic {
public:
    using Mode = CircleMode;

    int detail = 64;
    Mode mode = Mode::FillInside;
    float edgeThickness = 1.0f;
    Engine::Vector2 uv{0.0f, 0.0f};

    // Refreshed at each rebuild.
    Engine::Color32 color32{};
    const CircleMesh& LastMesh() const { return _circle; }

protected:
    void FillMesh(Engine::UI::GraphicMesh& mesh) override;

private:
    CircleMesh _circle;
};

}  // namespace Tintora::Presentation
