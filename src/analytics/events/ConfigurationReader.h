#pragma once
// Reading the library's start configuration from an XML text: root "configuration", one child
// element per field ("environment_key_dev", "environment_key_live", "environment_key",
// "collect_url", "hash_secret", "client_version", "use_application_version"); integers as
// decimal text, booleans as "true" or "false"; a missing element keeps its default.

#include <optional>
#include <string_view>

#include "analytics/events/ConfigurationTDL.h"

namespace Tintora::TintoraDL {

class ConfigurationReader final {
public:
    static constexpr std::string_view ResourceName = "tdl_configuration";
    static constexpr std::string_view RootElement = "configuration";
    static constexpr std::string_view MissingConfigurationWarning = "Failed to find TDL SDK configuration";

    // Nothing, with a warning saying why, for a text that is not such a document or holds a
    // value that is not of its field's type.
    static std::optional<ConfigurationTDL> Read(std::string_view xmlText);
    // The text resource ResourceName read as above; a missing or unreadable one gives the
    // warning MissingConfigurationWarning and the defaults.
    static ConfigurationTDL LoadResource();
};

}  // namespace Tintora::TintoraDL
