#pragma once
// A replay of a picture's colouring history on a preview: started with a duration for the whole
// picture (0: the controller's time per segment), stopped where it is or rewound to its end.
// The callbacks: start before the first fill, progress with the share done, end after the last.

#include <functional>
#include <memory>

#include "content/Content.h"

namespace Tintora::Coloring {

class IPatternFillAnimation {
public:
    virtual ~IPatternFillAnimation() = default;
    virtual void Init(std::shared_ptr<ContentApp::Content> pattern, std::function<void()> callbackStartRecording,
                      std::function<void(float)> callbackProgressRecording,
                      std::function<void()> callbackEndRecording) = 0;
    virtual void StartAnimation(float duration) = 0;
    virtual void StopAnimation(bool rewindToEnd) = 0;
    virtual void ForceEndAnimation() = 0;
    // The last replay ran to its end.
    virtual bool PatternColored() const = 0;
};

}  // namespace Tintora::Coloring
