#pragma once
// The built-in asset folder. Assets are named by their path inside it without extension
// ("ServiceConfigs/Loader"); ".json", ".txt" and ".bytes" are tried in that order, and a name
// that has an extension ("Sprites/icon.png") is taken as it is. Each path is loaded once and
// shared: a second load returns the same instance. A missing asset gives nullptr without a log
// (callers decide, e.g. to use class defaults); a path with "..", an empty part or a leading
// "/" is refused with an error log.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

class Resources final {
public:
    // The assets folder (the app passes --assets-dir). Setting it drops every cached asset.
    static void SetRoot(std::filesystem::path assetsFolder);
    static std::filesystem::path Root();
    // A second folder, of assets the build makes (the app passes its build asset folder): an
    // asset missing from the root is looked for there. Empty (the default) looks nowhere else.
    static void SetGeneratedRoot(std::filesystem::path generatedAssetsFolder);

    // Text is UTF-8 with a leading BOM dropped.
    static std::shared_ptr<const std::string> LoadText(std::string_view path);
    static std::shared_ptr<const std::vector<uint8_t>> LoadBytes(std::string_view path);
    // nullptr with an error log when the text does not parse.
    static std::shared_ptr<const nlohmann::json> LoadJson(std::string_view path);

    // Forgets cached assets that nobody else holds; the next load reads the file again.
    static void UnloadUnusedAssets();
};

}  // namespace Engine
