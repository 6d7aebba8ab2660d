#pragma once
// The lobby's trophy-road button: a click opens the trophy road (POPUP::PopupTrophyRoad) stacked
// over what shows.

#include "ui/ButtonClickListener.h"

namespace Tintora::Economy {

class TrophyRoadButton : public UI::ButtonClickListener {
public:
    void OnButtonClick() override;
};

}  // namespace Tintora::Economy
