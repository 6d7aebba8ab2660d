/*
 * Looks keys up through the localisation service, fetched from the locator on each call.
 * Translated passes on whatever the service answers, while TranslationOf filters out unusable
 * answers and TranslatedOrKey puts the key in their place.
 */
#include "ui/text/Translated.h"

#include "core/contracts/ILocalisationManager.h"
#include "core/services/ServiceLocator.h"

namespace Tintora::UI {
namespace {
constexpr char MissingTextMark = '!';
}

std::string Translated(std::string_view key, const std::vector<std::string>& values) {
    const auto* texts = Core::ServiceLocator::Get<Localisation::ILocalisationManager>(true);
    return texts ? texts->GetTranslation(key, values) : std::string(key);
}

std::optional<std::string> TranslationOf(std::string_view key) {
    const auto* texts = Core::ServiceLocator::Get<Localisation::ILocalisationManager>(true);
    if (!texts) return std::nullopt;
    std::string text = texts->GetTranslation(key);
    // The empty test has to come first, because front() on an empty string is undefined.
    if (text.empty() || text.front() == MissingTextMark) return std::nullopt;
    return text;
}

std::string TranslatedOrKey(std::string_view key) { return TranslationOf(key).value_or(std::string(key)); }

}  // namespace Tintora::UI
