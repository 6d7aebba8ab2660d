/*
 * Opens the store page of the app on a press, using the current store and the project's app id.
 */
#include "services/support/version/UpdateVersionButton.h"

#include "core/constants/EnumNames.h"
#include "core/constants/StoreConstants.h"
#include "core/links/UrlUtils.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "services/support/ProjectConfig.h"

namespace Tintora::Support {

void UpdateVersionButton::OnButtonClick() {
    ButtonClickListener::OnButtonClick();
    const ProjectConfig* project = Core::ServiceLocator::Get<ProjectConfig>();
    // Missing settings pass an empty id instead of stopping here; the link helper's result decides
    // what follows.
    const std::string link = StoreConstants::GetCurrentStoreAppLink(project ? project->AppID() : std::string());
    // Without a link nothing is opened, and the warning names the store it was asked for.
    if (link.empty()) {
        Engine::Log::Warning(Engine::Format("Store {0} has no app link", EnumToString(StoreConstants::GetCurrentStore())));
        return;
    }
    Core::UrlUtils::OpenURL(link);
}

}  // namespace Tintora::Support
