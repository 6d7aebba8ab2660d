/*
 * Drives float properties of materials from time or from fields. OwnMaterialOf gives an image its
 * own copy, which MaterialAnimation then ramps in a routine, while the other two components write
 * theirs in every Update.
 */
#include "presentation/graphics/MaterialAnimation.h"

#include "engine/LoopServices.h"
#include "engine/render/Material.h"
#include "engine/time/Time.h"

namespace Tintora::Presentation {

std::shared_ptr<Engine::Material> OwnMaterialOf(Engine::UI::Graphic* image) {
    if (!image) return nullptr;
    const Engine::Material* shared = image->Material();
    if (!shared) return nullptr;
    // Writes to the copy do not reach other graphics that use the shared material.
    auto own = std::make_shared<Engine::Material>(*shared);
    image->SetMaterial(own);
    return own;
}

void AnimatedMaterial::Update() {
    if (!_material || MaterialProperty.empty()) return;
    const Engine::Time& time = OwnerLoop().FrameTime();
    const double since = UnscaledTime ? time.UnscaledTime() : time.GameTime();
    _material->SetFloat(MaterialProperty, static_cast<float>(since) * AnimationSpeed);
}

void MaterialAnimation::Start() {
    _material = OwnMaterialOf(targetImage.Get());
    _started = true;
    if (_material) StartRoutine(Ramp());
}

// The first enable comes before Start, which makes the material and starts the first ramp.
void MaterialAnimation::OnEnable() {
    if (_started && _material) StartRoutine(Ramp());
}

// Needs _material set; both places that start Ramp check it first.
void MaterialAnimation::Write(float value) const {
    for (const std::string& name : MaterialProperties) _material->SetFloat(name, value);
}

Engine::Routine MaterialAnimation::Ramp() {
    while (true) {
        // Kept in a member, so a restarted ramp goes on from the last value.
        _value += static_cast<float>(OwnerLoop().FrameTime().UnscaledDeltaTime()) * AnimationSpeed;
        if (_value <= 1.0f) {
            Write(_value);
            co_await Engine::WaitForEndOfFrame{};
        } else {
            // The value above 1 is not written, so the material holds the last one through the
            // pause. At speed 0.5 a ramp takes about 2 s of real time, but the pause counts game
            // time.
            _value = 0.0f;
            co_await Engine::WaitForGameSeconds{AnimationPauseTime};
        }
    }
}

void MaterialAnimatorHelper::Update() {
    if (!_material) return;
    if (!_propertyOne.empty()) _material->SetFloat(_propertyOne, _valueOne);
    if (!_propertyTwo.empty()) _material->SetFloat(_propertyTwo, _valueTwo);
}

}  // namespace Tintora::Presentation
