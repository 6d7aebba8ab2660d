#pragma once
// Shared by the feature promo and rate-us popup tests: the popups layer of the popup tests with
// the game's promo popup templates, a scripted promo manager, the ads double, English texts for
// the keys the tests name, and two big currency icons. A popup opens the promo manager's way:
// its promo config is handed over before it shows.

#include <functional>
#include <string>

#include "ads/build/PromoPrefabs.h"
#include "core/services/ServiceLocator.h"
#include "core/standins/FakeLocalisationManager.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/io/Preferences.h"
#include "engine/time/Clock.h"
#include "support/FakeAdsManager.h"
#include "ui/PopupsTestSupport.h"
#include "ui/UiBuild.h"
#include "ui/promo/ScriptedPromos.h"

namespace Tintora::PromoTests {

class FeaturePromoTest : public UiTests::PopupsTest {
protected:
    static constexpr const char* KnownTitleKey = "TitleKey";
    static constexpr const char* KnownTitle = "Hints for a video";

    // A plain test popup stands at A; the game's rate-us template at POPUP::RateUs.
    FeaturePromoTest() : PopupsTest(false) {
        RegisterTestPopup(A);
        Engine::Prefabs& prefabs = frames.loop.PrefabRegistry();
        Ads::RegisterFeaturePromoPrefabs(prefabs);
        for (const char* icon : {"CurrencyBig/Bomb", "CurrencyBig/Hint"}) {
            prefabs.Register(icon, [icon](Engine::SceneObject& parent) -> Engine::SceneObject& {
                return UI::Build::Filling(parent, icon);
            });
        }
        StartPopups();
        texts = &frames.Create("Texts").AddComponent<Localisation::FakeLocalisationManager>();
        texts->SetTranslation(KnownTitleKey, KnownTitle);
        texts->SetTranslation("PromoBoosterForAdDescription", "Get {0} boosters");
        promos = &frames.Create("Promos").AddComponent<UiTests::ScriptedPromos>();
        Core::ServiceLocator::Bind<Ads::IPromoManager>(promos);
        ads = &frames.Create("Ads").AddComponent<Ads::FakeAdsManager>();
        frames.Step();
        Engine::Preferences::DeleteAll();
    }
    ~FeaturePromoTest() override { Engine::Preferences::DeleteAll(); }

    // Opens the popup for a promo with those settings and lets it come up; prepare, when given,
    // sets the new popup up before it shows.
    template <class TPopup>
    Engine::Ref<TPopup> OpenForPromo(POPUP id, const std::string& promoId, const std::string& settings = "",
                                     const std::function<void(TPopup&)>& prepare = {}) {
        Engine::Ref<TPopup> made;
        manager
            ->ShowPopupAsyncWithInit(id, UI::PopupShow::STACK,
                                     [&made, &prepare, promoId, settings](UI::Popup& popup) {
                                         made = dynamic_cast<TPopup*>(&popup);
                                         if (!made) return;
                                         if (prepare) prepare(*made);
                                         made->InitPromo(Ads::PromoConfig{.PromoID = promoId, .CustomSettings = settings});
                                     },
                                     {})
            .Forget();
        frames.Step(2);
        return made;
    }
    // Long enough for a closing popup's hide animation.
    void LetClosedPopupsGo() { frames.Step(60, 1.0 / 60.0); }
    void PassGameSeconds(double seconds) {
        const int frames60 = static_cast<int>(seconds * 60.0 + 0.5);
        frames.Step(frames60, 1.0 / 60.0);
    }
    int WarningsStartingWith(const std::string& prefix) const {
        int count = 0;
        for (const std::string& line : log.Messages()) count += line.starts_with(prefix) ? 1 : 0;
        return count;
    }

    // The wall clock is the stepped one.
    Engine::ScopedCurrentClock clockScope{frames.clock};
    Localisation::FakeLocalisationManager* texts = nullptr;
    UiTests::ScriptedPromos* promos = nullptr;
    Ads::FakeAdsManager* ads = nullptr;
};

}  // namespace Tintora::PromoTests
