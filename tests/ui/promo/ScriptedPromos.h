#pragma once
// A promo manager for the promo popup tests: it lets a promo show while canShow is set and keeps
// the ids of the promos completed, in order.

#include <optional>
#include <string>
#include <vector>

#include "core/contracts/IPromoManager.h"
#include "engine/Component.h"

namespace Tintora::UiTests {

class ScriptedPromos final : public Engine::Component, public Ads::IPromoManager {
public:
    void CheckPromoPlacement(PLACE) override {}
    void CompletePromo(const Ads::PromoConfig& config) override { completed.push_back(config.PromoID); }
    bool IsPromoCanBeShowed(const Ads::PromoConfig&) const override { return canShow; }
    std::vector<Ads::PromoConfig> GetAllPromoShopBanners() const override { return {}; }
    std::optional<Ads::PromoConfig> GetPromoConfigByID(const std::string&) const override { return std::nullopt; }
    void ShowPromo(const Ads::PromoConfig&) override {}

    std::vector<std::string> completed;
    bool canShow = true;
};

}  // namespace Tintora::UiTests
