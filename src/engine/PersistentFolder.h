#pragma once
// The app's data folder, where saves, preferences, logs and caches live. Chosen, in order:
// the folder given with Set (the app passes --data-dir), the environment variable
// TINTORA_DATA_DIR, $XDG_DATA_HOME/tintora, ~/.local/share/tintora. Created when first used.

#include <filesystem>

namespace Engine {

class PersistentFolder final {
public:
    static constexpr const char* DataDirVariable = "TINTORA_DATA_DIR";
    static constexpr const char* FolderName = "tintora";

    static void Set(std::filesystem::path folder);
    // The folder, created if it is not there yet (a failure to create it is logged).
    static std::filesystem::path Path();
    // The folder the environment points at, without creating it.
    static std::filesystem::path ResolveDefault();
    // Forgets a folder given with Set, so the next Path() resolves again.
    static void ResetForTests();
};

}  // namespace Engine
