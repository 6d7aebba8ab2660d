#pragma once
// The social login's templates: the desktop Facebook SDK's sign-in dialog (PopupFacebookLogin)
// and the login and logout buttons of the settings popup's Facebook row.

namespace Engine {
class Prefabs;
}

namespace Tintora::Social {

void RegisterSocialPrefabs(Engine::Prefabs& prefabs);

}  // namespace Tintora::Social
