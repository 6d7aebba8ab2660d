/*
 * Keeps registered objects in step with one file: registration overlays an object from the stored
 * document, and a write rebuilds the whole document from the registry. Save, SaveNow and
 * ReleaseWrites all lead to InvokedSave, the one place that writes the file. _needBeSaved marks a
 * pending request, _writeHolds can postpone the write, and _saveDataDeleted, once set, turns
 * requests away. LoadedSave must run before the first write, since it gives the registry the
 * stored members to carry over.
 */
#include "core/save/SaveManagerLegacy.h"

#include <exception>

#include "core/save/SaveFile.h"
#include "engine/Log.h"
#include "engine/io/Files.h"
#include "engine/text/NumberText.h"

namespace Tintora::Core {
namespace {
constexpr std::string_view LogName = "SaveManager";
}  // namespace

std::filesystem::path SaveManagerLegacy::SaveFilePath() { return SaveFile::Path(); }

Engine::OperationResult SaveManagerLegacy::RegisterAndLoadObject(const std::string& uniqueKey,
                                                                 std::shared_ptr<ISaveObject> saveVO) {
    Engine::Log::Info("SaveManager: Register " + uniqueKey, this);
    std::string error;
    if (!saveVO) error = "SaveManager: can't register " + uniqueKey + ": no object given";
    if (_registry.HolderOf(uniqueKey)) error = "SaveManager: can't register " + uniqueKey + ": the key is already registered";
    if (!error.empty()) {
        Engine::Log::Error(error, this);
        return Engine::OperationResult::Failure(error);
    }
    _registry.Add(uniqueKey, saveVO);
    const Engine::OperationResult read = OverwriteFromStored(LoadSave(uniqueKey), uniqueKey, *saveVO, LogName, this);
    // Still a success for the caller: the object stays registered and the next write replaces its
    // stored entry, which is why the file is copied first.
    if (!read) KeepFileAside(read.error);
    return Engine::OperationResult::Success();
}

const std::optional<JsonValue>& SaveManagerLegacy::LoadedSave() {
    // A missing or unreadable file leaves _loadedSave empty, so the next call reads the file
    // again.
    if (!_loadedSave) {
        _loadedSave = SaveFile::ReadDocument(SaveFilePath(), LogName).document;
        _fileChecked = true;
        _registry.KeepStoredMembers(_loadedSave);
    }
    return _loadedSave;
}

void SaveManagerLegacy::KeepFileAside(const std::string& reason) {
    if (_fileKeptAside) return;
    // Files logs the copy or its failure.
    _fileKeptAside = Engine::Files::CopyAsideCorrupt(SaveFilePath(), reason).ok;
}

std::optional<JsonValue> SaveManagerLegacy::LoadSave(const std::string& saveId) {
    return MemberOf(LoadedSave(), saveId);
}

void SaveManagerLegacy::Register(ISaveable& saveable) { _registry.AddSaveable(saveable, "SaveManager", this); }

std::string SaveManagerLegacy::LoadKeyAsJson(const ISaveable& saveable, const std::string& key) {
    return StoredKeyAsJson(LoadSave(saveable.SaveId()), key, this);
}

void SaveManagerLegacy::Save(bool forceSaveNow) {
    Engine::Log::Info("SaveManager: Save forceSaveNow=" + Engine::NumberText::FromBool(forceSaveNow), this);
    if (RefuseAfterDeletion()) return;
    // A pending request already covers this one: the document is built at write time, so changes
    // made until then are in it.
    if (_needBeSaved) return;
    _needBeSaved = true;
    if (forceSaveNow) {
        InvokedSave();
    } else {
        _delayedSave = StartRoutine(DelayedSave());
    }
}

void SaveManagerLegacy::SaveNow() {
    Engine::Log::Info("SaveManager: save now", this);
    if (RefuseAfterDeletion()) return;
    // Otherwise the delayed routine would write a second time after this write.
    StopRoutine(_delayedSave);
    _needBeSaved = true;
    InvokedSave();
}

bool SaveManagerLegacy::RefuseAfterDeletion() const {
    if (!_saveDataDeleted) return false;
    Engine::Log::Warning("SaveManager: save refused: the save data was deleted, saving resumes after a restart", this);
    return true;
}

Engine::Routine SaveManagerLegacy::DelayedSave() {
    co_await Engine::WaitForGameSeconds{SaveDelaySeconds};
    InvokedSave();
}

void SaveManagerLegacy::CheckFileBeforeFirstWrite() {
    if (!_fileChecked) LoadedSave();
}

void SaveManagerLegacy::ReleaseWrites() {
    if (_writeHolds.Release()) InvokedSave();
}

void SaveManagerLegacy::InvokedSave() {
    // Comes before the flag is cleared: while a hold defers the write, _needBeSaved stays true and
    // further Save calls return early.
    if (_writeHolds.DeferWrite()) return;
    Engine::Log::Info("SaveManager InvokedSave", this);
    // Cleared before the work, so an exception while the document is built does not block later
    // requests.
    _needBeSaved = false;
    // Asked again because the deletion may have come during the delay or a hold.
    if (RefuseAfterDeletion()) return;
    try {
        CheckFileBeforeFirstWrite();
        const std::string text = SaveJson::ConvertToJsonString(_registry.BuildDocument());
        const Engine::FileResult written = Engine::Files::WriteTextAtomic(SaveFilePath(), text);
        if (written) _fileKeptAside = false;
        if (!written) Engine::Log::Error("SaveManager: failed to save: " + written.error, this);
    } catch (const std::exception& exception) {
        Engine::Log::Exception(exception);
    }
}

Engine::Task<void> SaveManagerLegacy::DeleteSaveData() {
    Engine::Log::Info("SaveManager DeleteSaveData", this);
    _saveDataDeleted = true;
    _registry.ForgetStoredMembers();
    // Files logs a failure with its reason.
    Engine::Files::DeleteFile(SaveFilePath());
    co_return;
}

}  // namespace Tintora::Core
