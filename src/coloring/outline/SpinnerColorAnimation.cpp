/*
 * Runs an endless routine that waits, recolours the image whose turn it is, and moves on to the
 * next index. The index is a member, so a restarted routine carries on from where the last one
 * stopped.
 */
#include "coloring/outline/SpinnerColorAnimation.h"

namespace Tintora::Coloring {

void SpinnerColorAnimation::OnEnable() {
    // Routines stop when the component is disabled; each enable starts the loop again.
    StartRoutine(Recolor());
}

Engine::Routine SpinnerColorAnimation::Recolor() {
    while (true) {
        // Waiting comes first so that an empty list, which goes back to the top, still pauses each
        // time round.
        co_await Engine::WaitForRealSeconds{RecolorSeconds};
        if (_images.empty()) continue;
        if (_currentImageToColor < 0 || _currentImageToColor >= static_cast<int>(_images.size())) _currentImageToColor = 0;
        if (Engine::UI::Image* image = _images[static_cast<size_t>(_currentImageToColor)].Get()) {
            Engine::Random& random = Engine::Random::Shared();
            const float r = random.RangeFloat(MinChannel, MaxChannel);
            const float g = random.RangeFloat(MinChannel, MaxChannel);
            const float b = random.RangeFloat(MinChannel, MaxChannel);
            image->SetColor({r, g, b, 1.0f});
        }
        // An empty reference uses up its turn too. With 3 images, index 2 is followed by 0.
        _currentImageToColor = (_currentImageToColor + 1) % static_cast<int>(_images.size());
    }
}

}  // namespace Tintora::Coloring
