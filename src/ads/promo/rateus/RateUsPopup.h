#pragma once
// The rate-us popup (POPUP::RateUs): the player picks a rating of one to five stars (step 0),
// and the popup goes on to the step for a good rating (4 or 5: step 2, which offers the store's
// review) or to the step for a lower one (step 3, which takes the answer without a review). The
// chosen stars take the chosen colour and a text for the rating shows under them. On an iPhone
// there is no star choice: the popup opens on the good-rating step with five stars. With a
// RateUsButton set on the popup itself, it skips the steps: the review starts at once and the
// popup closes.
//
// Closing the popup does not complete its promo: only the recorded version (RateUsButton,
// RateUsSaveVersionButton) ends the offer for the app version.

#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Ref.h"
#include "ui/promo/PromoPopup.h"

namespace Engine {
class Animator;
class SceneObject;
namespace UI {
class Image;
}
}  // namespace Engine

namespace Tintora::UI {
class UniversalText;
}

namespace Tintora::Ads {

class RateUsButton;

class RateUsPopup final : public UI::PromoPopup {
public:
    static constexpr const char* ShowEvent = "tn_rateus_show";
    static constexpr int StarsStep = 0;
    static constexpr int GoodRatingStep = 2;
    static constexpr int LowRatingStep = 3;
    static constexpr int LowestGoodRating = 4;
    static constexpr int HighestRating = 5;

    // ---- scene values ----
    Engine::Ref<RateUsButton> _rateUsButton;
    std::vector<Engine::Ref<Engine::SceneObject>> Steps;
    std::vector<Engine::Ref<Engine::UI::Image>> Stars;
    Engine::Color ChoisedStarColor{1.0f, 0.78f, 0.23f, 1.0f};
    Engine::Color NotChoisedStarColor{0.85f, 0.84f, 0.9f, 1.0f};
    Engine::Ref<UI::UniversalText> ReviewText;
    // The term keys of the texts for one to five stars.
    std::vector<std::string> ReviewTexts;
    Engine::Ref<Engine::Animator> TutorialAnimator;

    void Start() override;

    // The rating, counting from 1 (bound to the star buttons). Does nothing on an iPhone.
    void StarChoised(int star);
    void FinalStep();
    void ShowStep(int step);
    void UpdateView();
    void Rated();

    int ChosenStars() const { return _stars; }
    int CurrentStep() const { return _step; }

private:
    // Stops the hint over the stars where it stands.
    void FreezeHint();

    int _stars = 0;
    int _step = 0;
};

// Whether the game runs on an iPhone (the device profile's platform is iOS).
bool RunsOnIPhone();

}  // namespace Tintora::Ads
