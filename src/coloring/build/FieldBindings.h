#pragma once
// What the colouring screen's template ties together beyond the parts' own fields: the percent
// label follows the open picture, refreshed when the picture opens and at every coloured
// segment, and the hint booster's button uses its booster when clicked.

#include <memory>

#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"

namespace Tintora::Booster {
class GameFieldBoosterButton;
}

namespace Tintora::Coloring {

class GameFieldScreenBase;
class Pattern;
class ProgressPercentLabel;

class PercentLabelFollowsPicture : public Engine::Component {
public:
    Engine::Ref<ProgressPercentLabel> _label;
    Engine::Ref<GameFieldScreenBase> _screen;

    void Awake() override;
    void OnDestroy() override;

private:
    void Follow(const std::shared_ptr<Pattern>& pattern);
    void Unfollow();

    std::shared_ptr<Pattern> _pattern;
    Engine::SubscriptionId _initSubscription = 0;
    Engine::SubscriptionId _segmentSubscription = 0;
};

// On the booster button's object: a click of its Button uses the booster, unless a shop part
// loaded into the button (IShopBoosterButton) takes the click.
class BoosterButtonClick : public Engine::Component {
public:
    Engine::Ref<Booster::GameFieldBoosterButton> _boosterButton;

    void Start() override;
    void OnDestroy() override;

private:
    Engine::UI::ListenerId _clickListener = 0;
};

}  // namespace Tintora::Coloring
