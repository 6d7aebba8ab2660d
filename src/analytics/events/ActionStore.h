#pragma once
// The campaign action store: a folder of stored actions and the salt their hashes are made with.
// The salt lives in the preference SaltKey as Base64; the first store made on a device writes 32
// bytes from the cryptographic random source there, later ones keep it. Clear() deletes every
// file of the folder, zeroes the salt and deletes the preference, so the next store made writes a
// new one. Nothing in this build stores an action: only construction and Clear() ever run.
//
// The location is a storage location of the settings (StoreFolders::ResolveLocation); one that
// is refused leaves the store without a folder: it then keeps no files and clears only its salt.
// Folder work holds one lock per run, shared by every action store.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/io/FileResult.h"

namespace Tintora::TintoraDL {

class ActionStore final {
public:
    static constexpr const char* SaltKey = "TDLSDK_ACTIONS_SALT";
    static constexpr size_t SaltSize = 32;

    explicit ActionStore(std::string_view location);

    const std::optional<std::filesystem::path>& Location() const { return _location; }
    const std::vector<uint8_t>& Salt() const { return _salt; }

    // Fails, saying why, when a stored action could not be deleted; the salt is cleared all the same.
    Engine::FileResult Clear();

private:
    static std::vector<uint8_t> LoadOrMakeSalt();
    void CreateFolder() const;
    Engine::FileResult DeleteStoredActions() const;

    std::optional<std::filesystem::path> _location;
    std::vector<uint8_t> _salt;
};

}  // namespace Tintora::TintoraDL
