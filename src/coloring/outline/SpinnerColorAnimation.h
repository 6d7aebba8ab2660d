#pragma once
// SpinnerColorAnimation: while enabled, every 0.1 s of real time the next of its images in turn
// (wrapping to the first) gets a random light colour: red, green and blue each between 0.4 and
// 0.9, alpha 1.

#include <vector>

#include "engine/Component.h"
#include "engine/Random.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Image.h"

namespace Tintora::Coloring {

class SpinnerColorAnimation : public Engine::Component {
public:
    static constexpr double RecolorSeconds = 0.1;
    static constexpr float MinChannel = 0.4f;
    static constexpr float MaxChannel = 0.9f;

    // Configured.
    std::vector<Engine::Ref<Engine::UI::Image>> _images;
    int _currentImageToColor = 0;

    void OnEnable() override;

private:
    Engine::Routine Recolor();
};

}  // namespace Tintora::Coloring
