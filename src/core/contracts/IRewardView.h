#pragma once
// One reward cell of the reward popups, as the reward-icon flights read it: the icon address
// the cell loaded, the amount it shows, and the size and world position of its icon holder.
// Reading has no side effects. The economy's reward cell implements it.

#include <string>

#include "engine/Math.h"

namespace Tintora::Economy {

class IRewardView {
public:
    virtual ~IRewardView() = default;

    virtual std::string IconPath() const = 0;
    virtual int ItemCount() const = 0;
    // Width and height of the icon holder's rect.
    virtual Engine::Vector2 GetIconSize() const = 0;
    virtual Engine::Vector3 GetIconPosition() const = 0;
};

}  // namespace Tintora::Economy
