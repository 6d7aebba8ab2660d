#pragma once
// A list of handlers raised together, with a handle to unsubscribe. Subscribing or unsubscribing
// while it is raised is safe: handlers added then wait for the next raise, removed ones are not
// called. A handler that throws is logged and the others still run.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace Engine {

using SubscriptionId = uint64_t;

template <class... Args>
class EventSource final {
public:
    using Handler = std::function<void(Args...)>;

    SubscriptionId Subscribe(Handler handler) {
        if (!handler) return 0;
        const SubscriptionId id = _nextId++;
        _entries.push_back({id, std::move(handler)});
        return id;
    }

    void Unsubscribe(SubscriptionId id) {
        for (auto& entry : _entries) {
            if (entry.id == id) {
                entry.id = 0;
                _hasRemoved = true;
            }
        }
        if (_raising == 0) Compact();
    }

    // Unsubscribes every handler.
    void Clear() {
        for (auto& entry : _entries) entry.id = 0;
        _hasRemoved = !_entries.empty();
        if (_raising == 0) Compact();
    }

    void Raise(Args... args) {
        ++_raising;
        const size_t count = _entries.size();
        for (size_t i = 0; i < count; ++i) {
            if (_entries[i].id == 0) continue;
            Handler handler = _entries[i].handler;  // the entry may move while it runs
            try {
                handler(args...);
            } catch (...) {
                Log::Exception(std::current_exception());
            }
        }
        if (--_raising == 0) Compact();
    }

    size_t Count() const {
        size_t count = 0;
        for (const auto& entry : _entries) count += entry.id != 0 ? 1 : 0;
        return count;
    }

private:
    struct Entry {
        SubscriptionId id;
        Handler handler;
    };
    void Compact() {
        if (!_hasRemoved) return;
        std::erase_if(_entries, [](const Entry& entry) { return entry.id == 0; });
        _hasRemoved = false;
    }

    std::vector<Entry> _entries;
    SubscriptionId _nextId = 1;
    int _raising = 0;
    bool _hasRemoved = false;
};

}  // namespace Engine
