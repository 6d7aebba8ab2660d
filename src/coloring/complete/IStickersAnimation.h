#pragma once
// The sticker layer's animation on the completion popup's preview, as the preview replay drives
// it. The stickers feature implements it; a preview without stickers has none.

#include <functional>

namespace Tintora::Coloring {

class IStickersAnimation {
public:
    virtual ~IStickersAnimation() = default;
    virtual void SetAnimDelay(float seconds) = 0;
    virtual void SetOnAnimationEnd(std::function<void()> action) = 0;
    virtual void SetOnAnimationProcess(std::function<void(float)> action) = 0;
    virtual void RestartAnimation() = 0;
    virtual void PlayAnimation(bool replay) = 0;
    virtual void StopAnimation(bool rewindToEnd) = 0;
    // Recording shows the stickers as they must appear in a screenshot or a video.
    virtual void SetupForRecord(bool record) = 0;
};

}  // namespace Tintora::Coloring
