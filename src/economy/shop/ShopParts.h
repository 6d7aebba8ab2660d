#pragma once
// What the shop list asks of the templates it makes: a category builds its elements from its
// config and reports when it is complete; an element shows the product of its config.

#include "economy/shop/ShopService.h"

namespace Tintora::Economy {

class IShopCategory {
public:
    virtual ~IShopCategory() = default;
    virtual void InitCategory(const ShopCategoryConfig& initialConfig) = 0;
    // False until every element of the category is made.
    virtual bool IsLoaded() const = 0;
};

class IShopElement {
public:
    virtual ~IShopElement() = default;
    virtual void Init(const ShopElementConfig& elementConfig) = 0;
};

}  // namespace Tintora::Economy
