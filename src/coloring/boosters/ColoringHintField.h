#pragma once
// The open picture's colouring controller as the hints see it (see IHintField.h).

#include "coloring/ColoringController.h"
#include "coloring/boosters/IHintField.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Tintora::Coloring {

class ColoringHintField : public Engine::Component, public IHintField {
public:
    // The controller of the open picture; the one bound in the service locator when not set.
    Engine::Ref<ColoringController> _coloringController;

    int ActiveColorKey() const override;
    std::optional<std::vector<Segment>> SegmentsOfColor(int colorKey) const override;
    void AddBoosterUsed() override;
    Engine::Vector2 ScalePlane() const override;
    Engine::Vector2 TextureSize() const override;

private:
    ColoringController* Controller() const;
    Pattern* OpenPattern() const;
};

}  // namespace Tintora::Coloring
