/*
 * Carries event texts from Push to Read through two streams. Push encodes a text into the
 * in-stream, Swap turns that into the out-stream once the former one is empty, Read decodes the
 * out-stream, and ClearOut empties it after delivery. One mutex guards the streams, names and
 * record buffer; it is not recursive, so public methods that lock must not call one another, and
 * the private helpers run with it already held or from the constructor. After a failed open or
 * Dispose, _initialised is false and pushes and swaps are refused.
 */
#include "analytics/events/EventStore.h"

#include <utility>

#include "analytics/events/Logger.h"
#include "engine/io/Files.h"
#include "engine/io/PersistentFolder.h"
#include "engine/io/Preferences.h"

namespace Tintora::TintoraDL {
namespace {

bool IsStoreFileName(std::string_view name) { return name == EventStore::FileA || name == EventStore::FileB; }

}  // namespace

EventStore::EventStore(std::string_view folder, bool useFiles) : _useFiles(useFiles) {
    Logger::LogInfo("Creating Event Store");
    _initialised = Open(folder);
    // Open may fail after the first stream was made, so both are dropped and a failed store holds
    // no open stream.
    if (!_initialised) {
        _infs.reset();
        _outfs.reset();
        Logger::LogError("Failed to initialise event store in " + std::string(folder));
    }
}

EventStore::~EventStore() { Dispose(); }

// The names the preferences give, unless they are not the store's two distinct files (an edited
// or damaged preference file): then the defaults, so that no other file is ever opened.
void EventStore::ChooseNames() {
    std::string inName = Engine::Preferences::GetString(InFileKey, FileA);
    std::string outName = Engine::Preferences::GetString(OutFileKey, FileB);
    // Two equal names would put both roles on one file, and emptying the delivered batch would
    // then take new events with it.
    const bool usable = IsStoreFileName(inName) && IsStoreFileName(outName) && inName != outName;
    if (!usable) {
        // Built by appending: "...'" + std::string trips a false g++ 12 -Wrestrict warning at -O3.
        std::string warning = "Event file names in the preference store are not usable ('";
        warning.append(inName).append("', '").append(outName).append("'), using A and B");
        Logger::LogWarning(warning);
    }
    _inName = usable ? std::move(inName) : std::string(FileA);
    _outName = usable ? std::move(outName) : std::string(FileB);
}

bool EventStore::Open(std::string_view folder) {
    ChooseNames();
    std::string folderPath;
    if (_useFiles) {
        // An empty folder name counts as unusable and is not passed to Resolve.
        const std::optional<std::filesystem::path> resolved =
            folder.empty() ? std::nullopt : Engine::PersistentFolder::Resolve(folder);
        if (!resolved) {
            Logger::LogError("Failed to initialise file stream: no usable folder '" + std::string(folder) + "'");
            return false;
        }
        if (!Engine::Files::DirectoryExists(*resolved)) {
            Logger::LogDebug("Directory not found, creating " + std::string(folder));
            if (const Engine::FileResult made = Engine::Files::CreateDirectories(*resolved); !made) {
                Logger::LogError("Failed to initialise file stream: " + made.error);
                return false;
            }
        }
        folderPath = resolved->string();
    }
    _infs = OpenStream(folderPath, _inName);
    if (!_infs) return false;
    _outfs = OpenStream(folderPath, _outName);
    if (!_outfs) return false;
    // Only the in-file needs this at opening, since only it is appended to; Read deals with damage
    // in the out-file.
    CutOffDamagedTail(*_infs, _inName);
    // The names are saved only once both streams are open. Writing them even when they are the
    // defaults lets SwapNamesInPreferences find both keys later.
    Engine::Preferences::SetString(InFileKey, _inName);
    Engine::Preferences::SetString(OutFileKey, _outName);
    return true;
}

std::unique_ptr<IEventStream> EventStore::OpenStream(const std::string& folder, std::string_view name) const {
    if (!_useFiles) {
        Logger::LogDebug("Creating memory based stream");
        return std::make_unique<MemoryEventStream>();
    }
    Logger::LogDebug("Creating file based stream");
    std::string error;
    std::unique_ptr<FileEventStream> stream = FileEventStream::Open(std::filesystem::path(folder) / name, error);
    if (!stream) Logger::LogError("Failed to initialise file stream: " + error);
    return stream;
}

// A crash mid-append leaves a record cut short at the end of the in-file; without this, every
// record appended after it would be read as part of the damage and lost.
void EventStore::CutOffDamagedTail(IEventStream& stream, std::string_view name) const {
    std::vector<uint8_t> bytes;
    // Failures in this method are logged but don't stop the store from opening.
    if (const Engine::OperationResult read = stream.ReadAll(bytes); !read) {
        Logger::LogError("Problem reading events: " + read.error);
        return;
    }
    const EventRecords::Scan scan = EventRecords::Read(bytes, false);
    if (scan.fault == EventRecords::Fault::None) return;
    Logger::LogWarning("Event Store file " + std::string(name) + " ends in a damaged record; keeping its first " +
                       std::to_string(scan.wholeBytes) + " of " + std::to_string(bytes.size()) + " bytes.");
    if (const Engine::OperationResult cut = stream.CutTo(scan.wholeBytes); !cut) {
        Logger::LogError("Problem cutting off a damaged event: " + cut.error);
    }
}

bool EventStore::Push(std::string_view text) {
    const std::lock_guard lock(_lock);
    if (!_initialised) {
        Logger::LogError("Event Store not initialised");
        return false;
    }
    // Read treats an empty or over-long record as damage, so none is ever written.
    if (text.empty() || text.size() > EventRecords::MaxRecordBytes) return false;
    if (_infs->Length() + text.size() >= MAX_FILE_SIZE_BYTES) return false;
    // _record keeps its memory between pushes; the lock keeps two pushes from filling it at once.
    EventRecords::Encode(text, _record);
    if (const Engine::OperationResult appended = _infs->Append(_record); !appended) {
        Logger::LogError("Problem storing event: " + appended.error);
        return false;
    }
    return true;
}

bool EventStore::Swap() {
    const std::lock_guard lock(_lock);
    // A filled out-file is a batch not yet delivered; swapping now would make it the in-file, and
    // Empty below would erase it.
    if (!_initialised || _outfs->Length() != 0) return false;
    // With events in A and nothing in B, A becomes the out-file to read and B takes the new
    // pushes. An empty in-file is swapped too, and Read then gives an empty list.
    std::swap(_infs, _outfs);
    std::swap(_inName, _outName);
    Empty(*_infs);
    SwapNamesInPreferences();
    return true;
}

void EventStore::SwapNamesInPreferences() const {
    const std::string inName = Engine::Preferences::GetString(InFileKey);
    const std::string outName = Engine::Preferences::GetString(OutFileKey);
    // The streams have already changed roles when this gives up. Nothing is written, so on the
    // next start ChooseNames falls back to its defaults for a missing name.
    if (inName.empty() || outName.empty()) {
        Logger::LogWarning("Event file names are missing from the preference store; were all preferences deleted?");
        return;
    }
    Engine::Preferences::SetString(InFileKey, outName);
    Engine::Preferences::SetString(OutFileKey, inName);
}

std::optional<std::vector<std::string>> EventStore::Read() {
    const std::lock_guard lock(_lock);
    // A store that isn't open gives an empty list, which keeps "nothing" for a read failure.
    if (!_initialised) return std::vector<std::string>{};
    std::vector<uint8_t> bytes;
    if (const Engine::OperationResult read = _outfs->ReadAll(bytes); !read) {
        Logger::LogError("Problem reading events: " + read.error);
        // An unreadable out-file is given up together with its events; left filled, it would make
        // later swaps refuse.
        Empty(*_outfs);
        return std::nullopt;
    }
    EventRecords::Scan scan = EventRecords::Read(bytes, true);
    if (scan.fault == EventRecords::Fault::BadLength) {
        Logger::LogError("Event Store file corruption while reading event length.");
    } else if (scan.fault == EventRecords::Fault::ShortText) {
        Logger::LogError("Event Store file corruption while reading event.");
    }
    if (scan.fault != EventRecords::Fault::None) {
        // Keep the whole records: they are this batch, and go again should its upload fail.
        if (const Engine::OperationResult cut = _outfs->CutTo(scan.wholeBytes); !cut) {
            Logger::LogError("Problem cutting off damaged events: " + cut.error);
        }
    }
    // texts is a member of scan, so a plain return would copy the whole list; the move avoids
    // that.
    return std::move(scan.texts);
}

void EventStore::Empty(IEventStream& stream) const {
    if (const Engine::OperationResult cut = stream.CutTo(0); !cut) Logger::LogError("Problem emptying events: " + cut.error);
}

void EventStore::ClearOut() {
    const std::lock_guard lock(_lock);
    // The in-file is left alone, so events pushed while the batch was being uploaded are kept.
    if (_initialised) Empty(*_outfs);
}

void EventStore::ClearAll() {
    const std::lock_guard lock(_lock);
    if (!_initialised) return;
    Empty(*_infs);
    Empty(*_outfs);
}

void EventStore::FlushBuffers() {
    const std::lock_guard lock(_lock);
    if (!_initialised) return;
    for (IEventStream* stream : {_infs.get(), _outfs.get()}) {
        // A failed sync is logged and the other stream still gets its turn.
        if (const Engine::OperationResult synced = stream->Sync(); !synced) {
            Logger::LogError("Problem flushing events: " + synced.error);
        }
    }
}

void EventStore::Dispose() {
    const std::lock_guard lock(_lock);
    if (_disposed) return;
    _disposed = true;
    // Later pushes and swaps are refused instead of reaching closed streams; the stream objects
    // stay, so FsyncCount can still ask them.
    _initialised = false;
    for (IEventStream* stream : {_infs.get(), _outfs.get()}) {
        if (!stream) continue;
        if (const Engine::OperationResult closed = stream->Close(); !closed) {
            Logger::LogError("Failed to dispose EventStore cleanly. " + closed.error);
        }
    }
}

uint64_t EventStore::FsyncCount() const {
    const std::lock_guard lock(_lock);
    return (_infs ? _infs->SyncCount() : 0) + (_outfs ? _outfs->SyncCount() : 0);
}

}  // namespace Tintora::TintoraDL
