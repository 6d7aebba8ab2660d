/*
 * Fills named parameters into a translated text, one map entry at a time in key order, so a value
 * containing a later name's placeholder is expanded too.
 */
#include "core/contracts/ILocalisationManager.h"

namespace Tintora::Localisation {

void ReplaceAll(std::string& text, const std::string& placeholder, const std::string& value) {
    // Resuming behind the inserted value keeps a value that contains the placeholder from being
    // replaced again without end; the placeholder must not be empty.
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
}

std::string LocalisationParameterPlaceholder(std::string_view name) {
    return "{[" + std::string(name) + "]}";
}

std::string ApplyLocalisationParameters(std::string text, const std::map<std::string, std::string>& parameters) {
    for (const auto& [name, value] : parameters) {
        ReplaceAll(text, LocalisationParameterPlaceholder(name), value);
    }
    return text;
}

}  // namespace Tintora::Localisation
