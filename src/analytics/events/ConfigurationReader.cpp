/*
 * Parses the start configuration with pugixml into a ConfigurationTDL. LoadResource fetches the
 * text and hands it to Read, which fills a default configuration field by field. Absent elements
 * are accepted, but one malformed number or boolean discards the whole result, and LoadResource
 * then falls back to the defaults.
 */
#include "analytics/events/ConfigurationReader.h"

#include <charconv>
#include <string>

#include <pugixml.hpp>

#include "analytics/events/Logger.h"
#include "engine/io/Resources.h"

namespace Tintora::TintoraDL {
namespace {

constexpr const char* TrueText = "true";
constexpr const char* FalseText = "false";

// An element that is present but empty overwrites the field with an empty text; only an absent one
// leaves it alone.
void ReadText(const pugi::xml_node& root, const char* element, std::string& field) {
    const pugi::xml_node node = root.child(element);
    if (node) field = node.text().get();
}

bool ReadInt(const pugi::xml_node& root, const char* element, int& field) {
    const pugi::xml_node node = root.child(element);
    if (!node) return true;
    const std::string_view text = node.text().get();
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so "12x" yields 12 with end before
    // the x and is refused here. A value too large for int sets error instead. Leading spaces and
    // a plus sign are refused, a minus sign is accepted.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        Logger::LogWarning(std::string("Configuration element ") + element + " is not an integer: '" +
                           std::string(text) + "'");
        return false;
    }
    field = value;
    return true;
}

bool ReadBool(const pugi::xml_node& root, const char* element, bool& field) {
    const pugi::xml_node node = root.child(element);
    if (!node) return true;
    const std::string_view text = node.text().get();
    // The comparison is exact, so "True" and "1" are refused.
    if (text == TrueText || text == FalseText) {
        field = text == TrueText;
        return true;
    }
    Logger::LogWarning(std::string("Configuration element ") + element + " is not true or false: '" +
                       std::string(text) + "'");
    return false;
}

}  // namespace

std::optional<ConfigurationTDL> ConfigurationReader::Read(std::string_view xmlText) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(xmlText.data(), xmlText.size());
    if (!parsed) {
        Logger::LogWarning(std::string("Configuration is not XML: ") + parsed.description());
        return std::nullopt;
    }
    const pugi::xml_node root = document.child(std::string(RootElement).c_str());
    if (!root) {
        Logger::LogWarning("Configuration has no root element configuration");
        return std::nullopt;
    }
    ConfigurationTDL config;
    ReadText(root, "environment_key_dev", config.environmentKeyDev);
    ReadText(root, "environment_key_live", config.environmentKeyLive);
    ReadText(root, "collect_url", config.collectUrl);
    ReadText(root, "hash_secret", config.hashSecret);
    ReadText(root, "client_version", config.clientVersion);
    // The && stops at the first bad value, so a wrong environment_key is the only one warned
    // about.
    const bool typed = ReadInt(root, "environment_key", config.environmentKey) &&
                       ReadBool(root, "use_application_version", config.useApplicationVersion);
    if (!typed) return std::nullopt;
    return config;
}

ConfigurationTDL ConfigurationReader::LoadResource() {
    const std::shared_ptr<const std::string> text = Engine::Resources::LoadText(ResourceName);
    std::optional<ConfigurationTDL> config = text ? Read(*text) : std::nullopt;
    if (config) return *config;
    // Reached for a missing resource and for a refused one; in the second case Read has already
    // logged the specific reason.
    Logger::LogWarning(MissingConfigurationWarning);
    return ConfigurationTDL{};
}

}  // namespace Tintora::TintoraDL
