#include "core/save/LocalSavedStorage.h"

#include "core/save/SaveFile.h"
#include "engine/Log.h"
#include "engine/io/Files.h"

namespace Tintora::Core {
namespace {
constexpr std::string_view LogName = "LocalSavedStorage";
}  // namespace

std::filesystem::path LocalSavedStorage::SaveFilePath() { return SaveFile::Path(); }

void LocalSavedStorage::Synchronize(SynchronizeCallback callbackComplete) {
    Engine::Log::Info("LocalSavedStorage: Synchronize", this);
    BaseStorage::Synchronize(std::move(callbackComplete));
    // Read once before anything can be written, so a broken file is moved aside, not replaced.
    SaveFile::ReadDocument(SaveFilePath(), LogName);
    SynchronizeComplete(true);
}

Engine::OperationResult LocalSavedStorage::Save(const std::string& json) {
    Engine::Log::Info("LocalSavedStorage: Save", this);
    Engine::FileResult written = Engine::Files::WriteTextAtomic(SaveFilePath(), json);
    if (written) _documentKeptAside = false;
    return written;
}

Engine::OperationResult LocalSavedStorage::KeepDocumentAside(std::string_view reason) {
    if (_documentKeptAside) return Engine::OperationResult::Success();
    Engine::FileResult kept = Engine::Files::CopyAsideCorrupt(SaveFilePath(), reason);
    _documentKeptAside = kept.ok;
    return kept;
}

std::optional<JsonValue> LocalSavedStorage::Load() {
    const std::filesystem::path path = SaveFilePath();
    if (!Engine::Files::Exists(path)) {
        Engine::Log::Info("LocalSavedStorage: Load failed", this);
        return std::nullopt;
    }
    Engine::Log::Info("LocalSavedStorage: Load success", this);
    return SaveFile::ReadDocument(path, LogName).document;
}

Engine::Task<void> LocalSavedStorage::Delete() {
    // Named first: g++ 12 destroys a task temporary of a co_await operand twice.
    Engine::Task<void> baseDeletion = BaseStorage::Delete();
    co_await baseDeletion;
    Engine::Log::Error("LocalSavedStorage: Delete", this);
    // Files logs a failure with its reason; the deletion completes in every case.
    Engine::Files::DeleteFile(SaveFilePath());
}

}  // namespace Tintora::Core
