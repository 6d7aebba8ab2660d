#pragma once
// The fingers that are down on the play field: pointer id and last known screen position, in the
// order they went down. The camera controller owns one and shares it with its behaviours, which
// read positions by index in that order. It also keeps how many fingers the gesture under way
// has had down at once: a gesture starts with the first finger on an empty map.

#include <cstddef>
#include <vector>

#include "engine/Math.h"

namespace Tintora::Coloring {

class TouchMap final {
public:
    struct Entry {
        int id = 0;
        Engine::Vector2 position;
    };

    // Space for every finger the input layer tracks, so a gesture never allocates.
    static constexpr size_t ReservedTouches = 12;

    TouchMap() { _entries.reserve(ReservedTouches); }

    // Stores the position of the pointer; true when the pointer was not in the map before.
    bool Set(int id, Engine::Vector2 position);
    bool Contains(int id) const { return Find(id) != nullptr; }
    // True when the pointer was in the map.
    bool Remove(int id);
    void Clear() {
        _entries.clear();
        _mostAtOnce = 0;
    }

    size_t Count() const { return _entries.size(); }
    // The most fingers down at once since the gesture's first finger went down; it stays after
    // the last finger lifts, until the next gesture starts.
    size_t MostAtOnce() const { return _mostAtOnce; }
    // The position of the index-th entry; (0, 0) for an index outside the map.
    Engine::Vector2 PositionAt(size_t index) const {
        return index < _entries.size() ? _entries[index].position : Engine::Vector2{};
    }
    const std::vector<Entry>& Entries() const { return _entries; }

private:
    const Entry* Find(int id) const;

    std::vector<Entry> _entries;
    size_t _mostAtOnce = 0;
};

}  // namespace Tintora::Coloring
