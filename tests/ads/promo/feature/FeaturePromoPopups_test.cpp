// The try buttons of the daily tasks and stories promos: each closes its popup, which completes
// the promo; the daily tasks one opens the quests popup on the way.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/build/PromoPrefabs.h"
#include "ads/promo/FeaturePromoTestSupport.h"
#include "ads/promo/feature/FeaturePromoPopups.h"

namespace Tintora::PromoTests {
namespace {

class FeatureTeasers : public FeaturePromoTest {
protected:
    FeatureTeasers() { RegisterTestPopup(POPUP::PopupQuests); }

    template <class TPopup>
    void PressTry(POPUP id, const std::string& promoId) {
        const Engine::Ref<TPopup> popup = OpenForPromo<TPopup>(id, promoId);
        ASSERT_TRUE(popup && popup->IsShowing());
        popup->OnPressTry();
        popup->OnPressTry();
        LetClosedPopupsGo();
        EXPECT_FALSE(popup);
    }
};

TEST_F(FeatureTeasers, TryClosesThePopupCompletingItsPromoAndTheDailyTasksOneOpensTheQuests) {
    PressTry<Ads::PopupPromoDailyTask>(POPUP::PopupPromoDailyTask, Ads::DailyTaskPromoId);
    EXPECT_EQ(promos->completed, std::vector<std::string>{Ads::DailyTaskPromoId});
    EXPECT_TRUE(manager->IsPopupShowing(POPUP::PopupQuests));
    EXPECT_EQ(manager->GetOpenPopupsCount(), 1) << "a second press on a closing popup opens nothing more";
    manager->CloseAllPopups();
    frames.Step(2);
    promos->completed.clear();
    PressTry<Ads::PopupPromoStory>(POPUP::PopupPromoStory, Ads::StoryPromoId);
    EXPECT_EQ(promos->completed, std::vector<std::string>{Ads::StoryPromoId});
    EXPECT_EQ(manager->GetOpenPopupsCount(), 0);
}

}  // namespace
}  // namespace Tintora::PromoTests
