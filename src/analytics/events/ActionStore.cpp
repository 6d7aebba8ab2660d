/*
 * Looks after the folder of stored actions and the salt that goes with them. Constructing a store
 * loads the salt from the preferences, or makes one, and then creates the folder; clearing deletes
 * the files and the saved salt together. Folder work runs under one lock kept in the run's
 * context, which the stores of a run share.
 */
#include "analytics/events/ActionStore.h"

#include <mutex>
#include <string>
#include <utility>

#include "analytics/events/StoreFolders.h"
#include "analytics/events/StoreLog.h"
#include "engine/Base64.h"
#include "engine/RunContext.h"
#include "engine/SecureRandom.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"

namespace Tintora::TintoraDL {
namespace {

struct ActionStoreRunState {
    std::mutex lock;
};

std::mutex& StoreLock() { return Engine::RunContext::Current().State<ActionStoreRunState>().lock; }

// Saved before it is returned, as Base64 because preferences hold text, so the next store decodes
// the same bytes.
std::vector<uint8_t> MakeSalt() {
    std::vector<uint8_t> salt(ActionStore::SaltSize);
    Engine::SecureRandom::Fill(salt);
    Engine::Preferences::SetString(ActionStore::SaltKey, Engine::Base64::Encode(salt));
    return salt;
}

}  // namespace

ActionStore::ActionStore(std::string_view location)
    : _location(StoreFolders::ResolveLocation(location)), _salt(LoadOrMakeSalt()) {
    CreateFolder();
}

std::vector<uint8_t> ActionStore::LoadOrMakeSalt() {
    if (!Engine::Preferences::HasKey(SaltKey)) return MakeSalt();
    const std::string stored = Engine::Preferences::GetString(SaltKey);
    if (std::optional<std::vector<uint8_t>> salt = Engine::Base64::Decode(stored)) return *salt;
    // A salt that can't be read would make every stored hash unverifiable: start a new one.
    StoreLog::Warning(std::string("Unreadable action salt in ") + SaltKey + ", making a new one");
    return MakeSalt();
}

// Without a resolved location there is no folder to make. The check and the creation share one
// lock, so a Clear can't run between them.
void ActionStore::CreateFolder() const {
    if (!_location) return;
    const std::lock_guard guard(StoreLock());
    if (!Engine::Files::DirectoryExists(*_location)) Engine::Files::CreateDirectories(*_location);
}

Engine::FileResult ActionStore::Clear() {
    const std::lock_guard guard(StoreLock());
    Engine::FileResult deleted = DeleteStoredActions();
    _salt.assign(SaltSize, 0);
    Engine::Preferences::DeleteKey(SaltKey);
    return deleted;
}

// Takes no lock, because Clear already holds it and a std::mutex can't be locked twice by one
// thread. A missing location or folder counts as success.
Engine::FileResult ActionStore::DeleteStoredActions() const {
    if (!_location || !Engine::Files::DirectoryExists(*_location)) return Engine::FileResult::Success();
    const Engine::FileRead<std::vector<std::filesystem::path>> files = Engine::Files::ListFiles(*_location);
    if (!files) return Engine::FileResult::Failure(files.error);
    // A file that can't be deleted is logged by Files and reported; the others go all the same.
    Engine::FileResult outcome = Engine::FileResult::Success();
    for (const std::filesystem::path& file : files.value) {
        Engine::FileResult deleted = Engine::Files::DeleteFile(file);
        // Keeps the first failure only: if the second and third of three files fail, the second's
        // error is returned.
        if (!deleted && outcome) outcome = std::move(deleted);
    }
    return outcome;
}

}  // namespace Tintora::TintoraDL
