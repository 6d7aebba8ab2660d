#include "core/save/SaveManagerLegacy.h"

#include <exception>

#include "core/save/SaveFile.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/NumberText.h"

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
    OverwriteFromStored(LoadSave(uniqueKey), uniqueKey, *saveVO, LogName, this);
    return Engine::OperationResult::Success();
}

const std::optional<JsonValue>& SaveManagerLegacy::LoadedSave() {
    if (!_loadedSave) {
        _loadedSave = SaveFile::ReadDocument(SaveFilePath(), LogName).document;
        _fileChecked = true;
    }
    return _loadedSave;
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
    if (_needBeSaved) return;
    _needBeSaved = true;
    if (forceSaveNow) {
        InvokedSave();
    } else {
        StartRoutine(DelayedSave());
    }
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
    if (_fileChecked) return;
    _fileChecked = true;
    SaveFile::ReadDocument(SaveFilePath(), LogName);
}

void SaveManagerLegacy::InvokedSave() {
    Engine::Log::Info("SaveManager InvokedSave", this);
    _needBeSaved = false;
    if (RefuseAfterDeletion()) return;
    try {
        CheckFileBeforeFirstWrite();
        const std::string text = SaveJson::ConvertToJsonString(_registry.BuildDocument());
        const Engine::FileResult written = Engine::Files::WriteTextAtomic(SaveFilePath(), text);
        if (!written) Engine::Log::Error("SaveManager: failed to save: " + written.error, this);
    } catch (const std::exception& exception) {
        Engine::Log::Exception(exception);
    }
}

Engine::Task<void> SaveManagerLegacy::DeleteSaveData() {
    Engine::Log::Info("SaveManager DeleteSaveData", this);
    _saveDataDeleted = true;
    // Files logs a failure with its reason.
    Engine::Files::DeleteFile(SaveFilePath());
    co_return;
}

}  // namespace Tintora::Core
