#pragma once
// SendMessage: calls the method registered under a name (Component::RegisterMessage) on every
// component of an active object that has it; how a platform bridge delivers its replies. A
// no-argument method ignores the argument; a string method gets "" when none is sent. When no
// component receives it, logs the error "SendMessage <name> has no receiver!".

#include <string_view>

namespace Engine {

class SceneObject;

// True when at least one component received it.
bool SendMessage(SceneObject& target, std::string_view name);
bool SendMessage(SceneObject& target, std::string_view name, std::string_view argument);

}  // namespace Engine
