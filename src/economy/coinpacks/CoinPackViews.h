#pragma once
// The views of a coin pack (currencies bought for coins): the buy button showing the pack's
// price, which opens the buy-for-coins popup for it; one goods line (a currency's icon and its
// count); and the list of all its goods lines, made from a line template. A view with a pack id
// set binds to it when it starts; shop cells bind them through Init.

#include <string>

#include "core/constants/Constants.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/ButtonClickListener.h"
#include "ui/IconLoader.h"
#include "ui/text/UniversalText.h"

namespace Tintora::Economy {

struct CoinProductsInfo;

class IAPByCoinsProductButton : public UI::ButtonClickListener {
public:
    static constexpr const char* BuyPackTitleKey = "BuyPackTitle";

    std::string productId;
    Engine::Ref<UI::UniversalText> _costLabel;
    PLACE Placement = PLACE::Shop;

    void Init(const std::string& id, PLACE placement);
    void Start() override;
    // Opens the buy-for-coins popup for the pack; its success grants the pack's goods.
    void OnButtonClick() override;

private:
    const CoinProductsInfo* _product = nullptr;
};

class IAPByCoinsProductCurrencyView : public Engine::Component {
public:
    std::string productId;
    int goodIndex = 0;
    Engine::Ref<UI::IconLoader> _iconLoader;
    bool _iconBig = false;
    Engine::Ref<UI::UniversalText> countText;

    void Init(const std::string& id, int index);
    void Start() override;

private:
    void Refresh();
};

class IAPByCoinsProductGoodsList : public Engine::Component {
public:
    std::string productId;
    // The address of the line template (an IAPByCoinsProductCurrencyView on its root).
    std::string CurrencyViewTemplate;

    void Init(const std::string& id);
    void Start() override;

private:
    void Refresh();
};

}  // namespace Tintora::Economy
