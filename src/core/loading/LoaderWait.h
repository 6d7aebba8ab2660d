#pragma once
// The chunk marker among the loader's children: the loader loads the services up to a marker,
// then waits until they are all loaded or the marker's time limit (real seconds) runs out. A
// limit of 0 or less waits without limit. A marker object carries no service.

#include "engine/Component.h"

namespace Tintora::Loading {

class LoaderWait final : public Engine::Component {
public:
    explicit LoaderWait(float timeLimit = 0.0f) : timeLimit(timeLimit) {}
    float GetTimelimit() const { return timeLimit; }

    float timeLimit = 0.0f;
};

}  // namespace Tintora::Loading
