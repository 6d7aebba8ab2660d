#pragma once
// A part of a screen that another subsystem makes by address (the economy's flights and counts):
// built now, under its slot, when its template is registered; left out, without a log line,
// when not (tests that build a screen without that subsystem).

#include <string>

namespace Engine {
class Prefabs;
class SceneObject;
}  // namespace Engine

namespace Tintora::UI {

// The root of the new part; null when no template is registered at the address.
Engine::SceneObject* OptionalTemplate(Engine::Prefabs& prefabs, const std::string& address, Engine::SceneObject& slot);

}  // namespace Tintora::UI
