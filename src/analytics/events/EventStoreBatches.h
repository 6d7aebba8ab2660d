#pragma once
// The event store as the upload takes its batches from it.

#include "analytics/events/EventStore.h"
#include "analytics/events/IEventBatchStore.h"

namespace Tintora::TintoraDL {

class EventStoreBatches final : public IEventBatchStore {
public:
    // The store must outlive this view.
    explicit EventStoreBatches(EventStore& store) : _store(store) {}

    bool Swap() override { return _store.Swap(); }
    std::optional<std::vector<std::string>> Read() override { return _store.Read(); }
    void ClearOut() override { _store.ClearOut(); }

private:
    EventStore& _store;
};

}  // namespace Tintora::TintoraDL
