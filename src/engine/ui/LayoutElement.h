#pragma once
// LayoutElement: sizes set by hand for an object, overriding what its other elements report
// (priority 1). A negative value (ILayoutElement::Unset) leaves that size to the others.
// ignoreLayout takes the object out of its parent's layout group.

#include "engine/Component.h"
#include "engine/ui/Layout.h"

namespace Engine::UI {

class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer {
public:
    static constexpr int Priority = 1;

    float MinWidth() const override { return _minWidth; }
    float PreferredWidth() const override { return _preferredWidth; }
    float FlexibleWidth() const override { return _flexibleWidth; }
    float MinHeight() const override { return _minHeight; }
    float PreferredHeight() const override { return _preferredHeight; }
    float FlexibleHeight() const override { return _flexibleHeight; }
    int LayoutPriority() const override { return _layoutPriority; }
    bool IgnoreLayout() const override { return _ignoreLayout; }

    void SetMinWidth(float value) { Set(_minWidth, value); }
    void SetPreferredWidth(float value) { Set(_preferredWidth, value); }
    void SetFlexibleWidth(float value) { Set(_flexibleWidth, value); }
    void SetMinHeight(float value) { Set(_minHeight, value); }
    void SetPreferredHeight(float value) { Set(_preferredHeight, value); }
    void SetFlexibleHeight(float value) { Set(_flexibleHeight, value); }
    void SetLayoutPriority(int priority);
    void SetIgnoreLayout(bool ignore);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(float& field, float value);
    void MarkDirty();

    float _minWidth = Unset;
    float _preferredWidth = Unset;
    float _flexibleWidth = Unset;
    float _minHeight = Unset;
    float _preferredHeight = Unset;
    float _flexibleHeight = Unset;
    int _layoutPriority = Priority;
    bool _ignoreLayout = false;
};

}  // namespace Engine::UI
