#pragma once
// Keeps the library's recorded events until they are uploaded, in two files, "A" and "B", in a
// folder of the persistent folder. New events are appended to the in-file; an upload swaps the
// roles when the out-file is empty and reads the whole out-file as one batch; the out-file is
// emptied once the batch was delivered. A batch that failed stays and goes first next time.
// The preference keys InFileKey and OutFileKey name the files' roles.
//
// Through a crash (a kill at any moment):
// - A record is appended in one write and only ever at the end; a crash mid-write leaves at most
//   that record cut short. Opening the store cuts such a tail off the in-file, so the records
//   before it are kept and the ones appended later stay readable.
// - Emptying the out-file is one truncation, synced before it returns: a delivered batch is
//   either still whole (and goes again, when the crash came before the answer was handled) or
//   gone, never half there. Because both files are always whole or empty, the roles (kept in
//   the preferences, saved later) never decide whether an event is sent: at worst they decide
//   which of two unsent files goes first.
// - Damage in the out-file: the whole records before it are read and kept (the file is cut
//   back to them), so they are sent and, should that upload fail, sent again; the rest is lost.
//
// Disk syncs: a push makes none (the kernel keeps what was written through a kill of the game);
// FlushBuffers (every pause and before disposal) syncs each file written since its last sync;
// emptying or cutting back the out-file syncs once. So a batch costs one sync, plus one per
// pause with new events.
//
// With files disallowed (useFiles false) both streams are in memory: events live for the run.

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/events/EventRecords.h"
#include "analytics/events/EventStream.h"

namespace Tintora::TintoraDL {

class EventStore final {
public:
    static constexpr size_t MAX_FILE_SIZE_BYTES = EventRecords::MaxFileBytes;
    static constexpr std::string_view InFileKey = "TDLSDK_EVENT_IN_FILE";
    static constexpr std::string_view OutFileKey = "TDLSDK_EVENT_OUT_FILE";
    static constexpr std::string_view FileA = "A";
    static constexpr std::string_view FileB = "B";

    // folder: relative to the persistent folder ("tdlsdk/events"). Logs why when it can't open.
    EventStore(std::string_view folder, bool useFiles);
    ~EventStore();
    EventStore(const EventStore&) = delete;
    EventStore& operator=(const EventStore&) = delete;

    bool IsInitialised() const { return _initialised; }

    // False when not open, when the text is empty or longer than a record may be, or when the
    // in-file would reach MAX_FILE_SIZE_BYTES.
    bool Push(std::string_view text);
    // Swaps the roles when the out-file is empty; true when it did.
    bool Swap();
    // The out-file's records in order; nothing after a read failure.
    std::optional<std::vector<std::string>> Read();
    void ClearOut();
    void ClearAll();
    void FlushBuffers();
    void Dispose();

    // Disk syncs made by this store so far.
    uint64_t FsyncCount() const;

private:
    bool Open(std::string_view folder);
    std::unique_ptr<IEventStream> OpenStream(const std::string& folder, std::string_view name) const;
    void ChooseNames();
    void CutOffDamagedTail(IEventStream& stream, std::string_view name) const;
    void Empty(IEventStream& stream) const;
    void SwapNamesInPreferences() const;

    const bool _useFiles;
    bool _initialised = false;
    bool _disposed = false;
    std::string _inName;
    std::string _outName;
    std::unique_ptr<IEventStream> _infs;
    std::unique_ptr<IEventStream> _outfs;
    std::vector<uint8_t> _record;  // reused by Push
    mutable std::mutex _lock;
};

}  // namespace Tintora::TintoraDL
