#pragma once
// The shop category of coin packs: its title from the category's name key, then each element of
// its config made from the element's template (or DefaultElementTemplate) under
// ContentContainer, in order, and shown through its element component. An element whose
// template carries "Multy" in its address is preceded by a spacer; one whose template fails to
// load leaves a spacer in its place. The category is loaded once the last element is made.

#include <string>

#include "economy/shop/ShopParts.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/text/UniversalText.h"

namespace Tintora::Economy {

class ShopCategoryIapByCoinsGroup : public Engine::Component, public IShopCategory {
public:
    static constexpr const char* MultyMark = "Multy";

    Engine::Ref<UI::UniversalText> _titleText;
    Engine::Ref<Engine::SceneObject> ContentContainer;
    std::string DefaultElementTemplate = "ShopElement/Default";
    // The address of the spacer template.
    std::string _templateSpace;

    void InitCategory(const ShopCategoryConfig& initialConfig) override;
    bool IsLoaded() const override { return _isLoaded; }

    void OnDestroy() override;

private:
    Engine::Routine MakeElements(ShopCategoryConfig config);
    void AddSpacer();

    bool _isLoaded = false;
};

}  // namespace Tintora::Economy
