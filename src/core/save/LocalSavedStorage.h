#pragma once
// The storage that does the work on the device: the file "save.json" in the persistent folder,
// replaced atomically at every write, read again at every load.

#include <filesystem>

#include "core/save/BaseStorage.h"

namespace Tintora::Core {

class LocalSavedStorage : public BaseStorage {
public:
    static std::filesystem::path SaveFilePath();

    // Completes at once with success, after moving aside a save file that can't be read.
    void Synchronize(SynchronizeCallback callbackComplete) override;
    Engine::OperationResult Save(const std::string& json) override;
    std::optional<JsonValue> Load() override;
    Engine::Task<void> Delete() override;
    // A corrupt copy of save.json beside it (Files::CopyAsideCorrupt); one until the next write.
    Engine::OperationResult KeepDocumentAside(std::string_view reason) override;

    std::string_view TypeName() const override { return "Tintora.Core.LocalSavedStorage"; }

private:
    bool _documentKeptAside = false;
};

}  // namespace Tintora::Core
