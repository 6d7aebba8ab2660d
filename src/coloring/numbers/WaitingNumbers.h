#pragma once
// The numbers waiting to be shown: segments by flat index with the world offset of their label,
// in the order they were first queued. Queuing a waiting segment again keeps its place and takes
// the new offset; removing one is immediate. After Reset, queuing, removing and taking allocate
// nothing once the list has grown to its working size.

#include <cstddef>
#include <vector>

#include "engine/Math.h"

namespace Tintora::Coloring {

class WaitingNumbers {
public:
    // Empties the list for segments 0 .. keys - 1.
    void Reset(size_t keys);
    void Set(int key, Engine::Vector2 offset);
    // False when the segment was not waiting.
    bool Erase(int key);
    // The first waiting segment, taken out of the list; false when none waits.
    bool PopFront(int& key, Engine::Vector2& offset);
    bool Contains(int key) const { return Valid(key) && _slots[static_cast<size_t>(key)] >= 0; }
    size_t Count() const { return _count; }
    bool Empty() const { return _count == 0; }

private:
    bool Valid(int key) const { return key >= 0 && static_cast<size_t>(key) < _slots.size(); }
    void Compact();

    struct Entry {
        int key;  // -1 once taken or removed
        Engine::Vector2 offset;
    };
    std::vector<Entry> _entries;
    std::vector<int> _slots;  // entry of each key, -1 when not waiting
    size_t _head = 0;
    size_t _count = 0;
};

}  // namespace Tintora::Coloring
