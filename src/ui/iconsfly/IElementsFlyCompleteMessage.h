#pragma once
// The arrival message of the fly effects: every enabled component of an end marker's object
// that implements it hears each arriving copy, counted from 1 of the flight's total.

namespace Tintora::UI {

class IElementsFlyCompleteMessage {
public:
    virtual ~IElementsFlyCompleteMessage() = default;
    virtual void ElementFlyComplete(int current, int total) = 0;
};

}  // namespace Tintora::UI
