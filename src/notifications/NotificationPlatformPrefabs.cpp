/*
 * Registers, for each push platform, a factory that builds a child object with that platform's
 * component on it. NotificationService later instantiates one by its address and looks the
 * component up through INotificationPlatform, so it needs no knowledge of the concrete classes.
 */
#include "notifications/NotificationPlatformPrefabs.h"

#include <string>

#include "engine/SceneObject.h"
#include "notifications/NotificationPlatformFirebase.h"
#include "notifications/NotificationPlatformPlaceholders.h"

namespace Tintora::Notifications {
namespace {

// One object named after its platform class, carrying that platform.
template <class Platform>
void RegisterPlatformPrefab(Engine::Prefabs& prefabs, std::string_view address, std::string objectName) {
    // The factory runs after this call has returned, so the closure owns its copy of the name, and
    // the address is turned into a std::string of its own.
    prefabs.Register(std::string(address), [objectName = std::move(objectName)](Engine::SceneObject& parent) -> Engine::SceneObject& {
        Engine::SceneObject& object = parent.CreateChild(objectName);
        object.AddComponent<Platform>();
        return object;
    });
}

}  // namespace

void RegisterNotificationPlatformPrefabs(Engine::Prefabs& prefabs) {
    RegisterPlatformPrefab<NotificationPlatformFirebase>(prefabs, FirebasePlatformPrefab, "NotificationPlatformFirebase");
    RegisterPlatformPrefab<NotificationPlatformOneSignal>(prefabs, OneSignalPlatformPrefab, "NotificationPlatformOneSignal");
    RegisterPlatformPrefab<NotificationPlatformUWP>(prefabs, UWPPlatformPrefab, "NotificationPlatformUWP");
}

}  // namespace Tintora::Notifications
