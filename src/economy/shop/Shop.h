#pragma once
// The shop's list: every time it becomes active it releases what it made before and makes each
// configured category from its template under Container, one after another, waiting until each
// reports itself loaded, so that the categories stand strictly in configuration order. A
// category template that fails to load is skipped with a warning; one without a category
// component is not waited for.

#include <vector>

#include "economy/shop/ShopService.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace Tintora::Economy {

class Shop : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> Container;

    // The categories are made.
    bool IsBuilt() const { return _built; }

    void OnEnable() override;
    void OnDestroy() override;

protected:
    // The categories to make, in order.
    virtual std::vector<ShopCategoryConfig> Categories(const ShopService& shop) const { return shop.ShopCategories(); }

private:
    Engine::Routine Build();

    bool _built = false;
};

}  // namespace Tintora::Economy
