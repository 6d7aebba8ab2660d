#pragma once
// NumberView: one segment number of the numbers overlay, a NumberText on the same object. It
// fades in when shown and out when hidden, over AnimationDuration seconds of game time; a hidden
// label deactivates its object when its fade ends. A label taken again during its fade-out
// fades back in and stays active. The fade runs in its own Update, enabled only while fading.

#include <string_view>

#include "coloring/numbers/NumberText.h"
#include "engine/Component.h"

namespace Tintora::Coloring {

class NumberView : public Engine::Component {
public:
    static constexpr double AnimationDuration = 0.6;

    void Awake() override;
    void Update() override;

    void Show();
    void Hide();
    void SetText(std::string_view text);

    NumberText* Text() const { return _text; }
    float Alpha() const;
    bool IsHiding() const { return _fading && _target == 0.0f; }

private:
    void StartFade(float target);
    void SetAlpha(float alpha);

    NumberText* _text = nullptr;
    float _from = 0.0f;
    float _target = 0.0f;
    double _elapsed = 0.0;
    bool _fading = false;
};

}  // namespace Tintora::Coloring
