#pragma once
// The listener list of a widget event (a button's onClick, a slider's onValueChanged): listeners
// are called in the order they were added; a listener that throws is logged and the others
// still run. Adding or removing listeners while the event is raised is safe.

#include <vector>

#include "engine/EventSource.h"

namespace Engine::UI {

using ListenerId = SubscriptionId;

template <class... Args>
class UiEvent final {
public:
    using Listener = typename EventSource<Args...>::Handler;

    ListenerId AddListener(Listener listener) {
        const ListenerId id = _source.Subscribe(std::move(listener));
        if (id != 0) _ids.push_back(id);
        return id;
    }
    void RemoveListener(ListenerId id) {
        _source.Unsubscribe(id);
        std::erase(_ids, id);
    }
    void RemoveAllListeners() {
        for (ListenerId id : _ids) _source.Unsubscribe(id);
        _ids.clear();
    }
    void Invoke(Args... args) { _source.Raise(args...); }
    size_t ListenerCount() const { return _source.Count(); }

private:
    EventSource<Args...> _source;
    std::vector<ListenerId> _ids;
};

}  // namespace Engine::UI
