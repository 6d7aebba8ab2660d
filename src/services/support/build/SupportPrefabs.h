#pragma once
// The templates of the support tools: the update popup, and the settings popup's support
// button, app version label and last-log share button.

namespace Engine {
class Prefabs;
}

namespace Tintora::Support {

void RegisterSupportPrefabs(Engine::Prefabs& prefabs);

}  // namespace Tintora::Support
