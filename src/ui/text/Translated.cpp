#include "ui/text/Translated.h"

#include "core/contracts/ILocalisationManager.h"
#include "core/services/ServiceLocator.h"

namespace Tintora::UI {

std::string Translated(std::string_view key, const std::vector<std::string>& values) {
    const auto* texts = Core::ServiceLocator::Get<Localisation::ILocalisationManager>(true);
    return texts ? texts->GetTranslation(key, values) : std::string(key);
}

}  // namespace Tintora::UI
