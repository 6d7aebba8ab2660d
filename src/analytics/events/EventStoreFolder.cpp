/*
 * Decides between disk and memory in two steps, a write test of the folder before the store is
 * made and a check of the store afterwards, since opening can fail even in a writable folder.
 */
#include "analytics/events/EventStoreFolder.h"

#include <string>

#include "analytics/events/Logger.h"
#include "analytics/events/Utils.h"

namespace Tintora::TintoraDL {

std::unique_ptr<EventStore> MakeEventStore(Settings& settings) {
    std::string folder;
    if (settings.UseEventStore) {
        folder = Utils::PersistentRelativeName(Settings::EVENT_STORAGE_PATH);
        if (!Utils::IsDirectoryWritable(folder)) {
            Logger::LogWarning("Event store path unwritable, event caching disabled.");
            settings.UseEventStore = false;
        }
    }
    auto store = std::make_unique<EventStore>(folder, settings.UseEventStore);
    if (settings.UseEventStore && !store->IsInitialised()) {
        Logger::LogWarning("Failed to access event store path, event caching disabled.");
        settings.UseEventStore = false;
        // Memory streams need no folder, so this second store opens whatever stopped the first.
        store = std::make_unique<EventStore>(folder, false);
    }
    return store;
}

}  // namespace Tintora::TintoraDL
