#pragma once
// One bubble set up on a screen: its place (from its view), its view and its data.

#include "ads/bubbles/RewardBubble.h"
#include "ads/bubbles/RewardBubbleServiceConfig.h"
#include "core/constants/Constants.h"
#include "engine/Ref.h"

namespace Tintora::Ads {

struct Bubble {
    PLACE bubblePlace = PLACE::Loading;
    Engine::Ref<RewardBubble> bubbleObject;
    BubbleData bubbleData;

    // Ready without asking when the data says so, else when its view answers ready (a view that
    // is gone never is).
    bool IsReadyToShow() const {
        if (bubbleData.ShowIfNotReady) return true;
        RewardBubble* view = bubbleObject.Get();
        return view && view->BubbleIsReady();
    }
};

}  // namespace Tintora::Ads
