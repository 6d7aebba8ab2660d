#pragma once
// One place where the save document lives. The save service creates its storages from prefabs
// as children of its object, asks each to synchronise, reads the document from the one it
// chooses and hands the whole document text to every storage that synchronised.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/save/SaveJsonWriter.h"
#include "engine/Component.h"
#include "engine/OperationResult.h"
#include "engine/tasks/Task.h"

namespace Tintora::Core {

class BaseStorage : public Engine::Component {
public:
    using SynchronizeCallback = std::function<void(BaseStorage& storage, bool success)>;

    // Starts synchronisation; the storage calls back exactly once when it is done, possibly
    // before this returns. The base keeps the callback and does nothing else.
    virtual void Synchronize(SynchronizeCallback callbackComplete);
    // Stores the whole document text; a failure is returned (the base stores nothing).
    virtual Engine::OperationResult Save(const std::string& json);
    // The stored document, parsed; nothing when there is none (the base has none).
    virtual std::optional<JsonValue> Load();
    // Removes the stored document; the base completes at once.
    virtual Engine::Task<void> Delete();
    // Keeps a copy of the stored document aside, once for each content, because a part of it does
    // not fit and is about to be replaced by defaults; the reason says which part and why. The
    // base keeps no copies and says so.
    virtual Engine::OperationResult KeepDocumentAside(std::string_view reason);

    // Synchronisation has finished, with or without success.
    bool IsInit() const { return _isInit; }
    // Synchronisation succeeded: the storage may be read and written.
    bool IsSynchronize() const { return _isSynchronize; }

    // The class in log lines, dotted: "Tintora.Core.LocalSavedStorage".
    virtual std::string_view TypeName() const { return "Tintora.Core.BaseStorage"; }
    // Object name and class: "LocalSavedStorage (Tintora.Core.LocalSavedStorage)".
    std::string Description() const;

protected:
    BaseStorage() = default;

    // Ends synchronisation: only the first call counts. Stops the storage's routines and calls
    // the kept callback.
    void SynchronizeComplete(bool success);

private:
    SynchronizeCallback _callbackLoadingComplete;
    bool _isInit = false;
    bool _isSynchronize = false;
};

}  // namespace Tintora::Core
