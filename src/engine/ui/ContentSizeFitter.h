#pragma once
// ContentSizeFitter: sizes its own object to the min or preferred size its layout elements
// report (a layout group's children, a text), per axis.

#include "engine/Component.h"
#include "engine/ui/Layout.h"

namespace Engine::UI {

class ContentSizeFitter : public Component, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode HorizontalFit() const { return _fit[0]; }
    FitMode VerticalFit() const { return _fit[1]; }
    void SetHorizontalFit(FitMode mode) { SetFit(0, mode); }
    void SetVerticalFit(FitMode mode) { SetFit(1, mode); }

    void SetLayoutHorizontal() override { FitAlongAxis(0); }
    void SetLayoutVertical() override { FitAlongAxis(1); }

    void OnEnable() override;
    void OnDisable() override;

private:
    void SetFit(int axis, FitMode mode);
    void FitAlongAxis(int axis);
    void MarkDirty();

    FitMode _fit[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace Engine::UI
