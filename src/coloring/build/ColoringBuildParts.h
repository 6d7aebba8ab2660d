#pragma once
// The pieces the colouring templates are built from (internal to coloring/build).

#include "engine/Ref.h"

namespace Engine {
class SceneObject;
}

namespace Tintora::Booster {
class BoosterController;
class HintBooster;
}  // namespace Tintora::Booster

namespace Tintora::Coloring {

class CameraController;
class ColoringControllerByNumbers;
class PalletNumbersViewNumbers;
class PictureShotCamera;

// The play field's world objects, at the scene root beside the screen.
struct FieldParts {
    Engine::SceneObject& root;
    CameraController& camera;
    ColoringControllerByNumbers& controller;
    Engine::SceneObject& picture;
    Booster::BoosterController& boosters;
    Booster::HintBooster& hint;
};

// Builds the field inactive, as a root of the scene of `near` (the screen's parent).
FieldParts BuildField(Engine::SceneObject& near);
// Ties a world built beside a template to the template's root (see FieldWorldRoot) and wakes
// it; last in a builder, once both are whole.
void TieWorldTo(Engine::SceneObject& world, Engine::SceneObject& owner);

// The palette strip over the whole of object: a horizontal virtualised list of colour cells.
PalletNumbersViewNumbers& BuildPaletteStrip(Engine::SceneObject& object);

}  // namespace Tintora::Coloring
