#pragma once
// Components that drive float properties of a UI image's material. Each first gives the image
// its own copy of its material when it starts, so animating one image leaves the others that
// shared the material alone. Without a target image they do nothing.

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Image.h"

namespace Engine {
class Material;
}

namespace Tintora::Presentation {

// The image's own copy of its material (of the default UI material when it has none); null
// without an image.
std::shared_ptr<Engine::Material> OwnMaterialOf(Engine::UI::Graphic* image);

// Every frame: property = time since the game started x AnimationSpeed (real time with
// UnscaledTime, else game time).
class AnimatedMaterial final : public Engine::Component {
public:
    std::string MaterialProperty;
    Engine::Ref<Engine::UI::Image> targetImage;
    float AnimationSpeed = 1.0f;
    bool UnscaledTime = false;

    void Start() override { _material = OwnMaterialOf(targetImage.Get()); }
    void Update() override;

private:
    std::shared_ptr<Engine::Material> _material;
};

// Ramps every listed property from 0 to 1 at AnimationSpeed a real-time second, then waits
// AnimationPauseTime of game time and ramps again; the ramp restarts each time it is enabled,
// from where it was, and stops with the object.
class MaterialAnimation final : public Engine::Component {
public:
    std::vector<std::string> MaterialProperties;
    Engine::Ref<Engine::UI::Image> targetImage;
    float AnimationSpeed = 1.0f;
    float AnimationPauseTime = 0.0f;

    void Start() override;
    void OnEnable() override;
    float Value() const { return _value; }

private:
    Engine::Routine Ramp();
    void Write(float value) const;

    std::shared_ptr<Engine::Material> _material;
    float _value = 0.0f;
    bool _started = false;
};

// Every frame writes _valueOne to _propertyOne and _valueTwo to _propertyTwo (each only when
// named), so animated fields reach the material.
class MaterialAnimatorHelper final : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Image> targetImage;
    std::string _propertyOne;
    std::string _propertyTwo;
    float _valueOne = 1.0f;
    float _valueTwo = 1.0f;

    void Start() override { _material = OwnMaterialOf(targetImage.Get()); }
    void Update() override;

private:
    std::shared_ptr<Engine::Material> _material;
};

}  // namespace Tintora::Presentation
