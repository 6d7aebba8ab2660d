#pragma once
// Image: a sprite drawn in the element's rect, tinted by the graphic's colour. With no sprite it
// draws a plain rectangle of the colour.
//   Simple  the whole sprite stretched over the rect (or fitted inside it, centred, with
//           preserveAspect).
//   Sliced  nine parts from the sprite's border (left, bottom, right, top, in sprite pixels): the
//           corners keep their size (one sprite pixel per canvas unit), the edges stretch along
//           one axis and the centre along both; when the rect is smaller than two borders the
//           borders shrink in proportion.
//   Filled  a part of the sprite by fillAmount (0..1): horizontal from the left or right edge,
//           vertical from the bottom or top, or radial 360 degrees around the centre from the
//           bottom, right, top or left, clockwise or not.

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Horizontal: Left / Right (0 / 1). Vertical: Bottom / Top (0 / 1). Radial: Bottom, Right, Top, Left.
enum class FillOrigin { Left = 0, Right = 1, Bottom = 0, Top = 1 };
enum class RadialOrigin { Bottom, Right, Top, Left };

class Image : public Graphic {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    ImageType Type() const { return _type; }
    void SetType(ImageType type);
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool value);

    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method);
    // 0 starts at the left (horizontal) or bottom (vertical), 1 at the right or top.
    int FillOriginIndex() const { return _fillOrigin; }
    void SetFillOrigin(FillOrigin origin) { SetFillOriginIndex(static_cast<int>(origin)); }
    void SetRadialOrigin(RadialOrigin origin) { SetFillOriginIndex(static_cast<int>(origin)); }
    float FillAmount() const { return _fillAmount; }
    // Clamped to [0, 1].
    void SetFillAmount(float amount);
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool value);

protected:
    void FillMesh(GraphicMesh& mesh) override;

private:
    void SetFillOriginIndex(int origin);
    void FillSimple(GraphicMesh& mesh, Rect rect, Rect uv, Color32 white, const Texture* texture) const;
    void FillSliced(GraphicMesh& mesh, Rect rect, Rect uv, Color32 white, const Texture* texture) const;
    void FillLinear(GraphicMesh& mesh, Rect rect, Rect uv, Color32 white, const Texture* texture) const;
    void FillRadial(GraphicMesh& mesh, Rect rect, Rect uv, Color32 white, const Texture* texture) const;

    std::shared_ptr<Sprite> _sprite;
    ImageType _type = ImageType::Simple;
    bool _preserveAspect = false;
    FillMethod _fillMethod = FillMethod::Radial360;
    int _fillOrigin = 0;
    float _fillAmount = 1.0f;
    bool _fillClockwise = true;
};

// A texture (any: a render texture, a photo) drawn in the rect with a rectangle of its texture
// coordinates (0, 0, 1, 1 by default: all of it).
class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture> texture);
    Rect UvRect() const { return _uvRect; }
    void SetUvRect(Rect uvRect);

protected:
    void FillMesh(GraphicMesh& mesh) override;

private:
    std::shared_ptr<Texture> _texture;
    Rect _uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace Engine::UI
