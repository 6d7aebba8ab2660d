#pragma once
// SvgImage: a UI graphic that draws an outline piece stretched over its rect (the piece's frame
// fills the rect), in the piece's own colours times the graphic's colour.

#include <memory>

#include "coloring/outline/OutlineSprite.h"
#include "engine/ui/Graphic.h"

namespace Tintora::Coloring {

class SvgImage : public Engine::UI::Graphic {
public:
    const std::shared_ptr<OutlineSprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<OutlineSprite> sprite);

protected:
    void FillMesh(Engine::UI::GraphicMesh& mesh) override;

private:
    std::shared_ptr<OutlineSprite> _sprite;
};

}  // namespace Tintora::Coloring
