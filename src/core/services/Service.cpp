/*
 * Lets a service outside the loader bind when enabled and resolve its fields before Load(), which
 * can then use them.
 */
#include "core/services/Service.h"

#include "core/services/ServiceLocator.h"
#include "engine/SceneObject.h"

namespace Tintora::Core {

void Service::OnEnable() {
    if (_isLoadProcessByLoader) return;
    ServiceLocator::BindServicesFromObject(GameObject());
}

void Service::Start() {
    if (_isLoadProcessByLoader) return;
    ServiceLocator::ResolveServicesInObject(GameObject(), false);
    Load();
}

}  // namespace Tintora::Core
