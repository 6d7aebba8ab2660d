#include "coloring/numbers/WaitingNumbers.h"

namespace Tintora::Coloring {
namespace {

// Taken entries at the front are dropped once there are this many and they are half the list.
constexpr size_t CompactAfter = 256;

}  // namespace

void WaitingNumbers::Reset(size_t keys) {
    _entries.clear();
    // Taken entries stay at the front until a compaction: the list holds at most about twice the
    // keys and the compaction threshold, reserved once so that refreshes never allocate.
    _entries.reserve(2 * keys + CompactAfter);
    _slots.assign(keys, -1);
    _head = 0;
    _count = 0;
}

void WaitingNumbers::Set(int key, Engine::Vector2 offset) {
    if (!Valid(key)) return;
    int& slot = _slots[static_cast<size_t>(key)];
    if (slot >= 0) {
        _entries[static_cast<size_t>(slot)].offset = offset;
        return;
    }
    slot = static_cast<int>(_entries.size());
    _entries.push_back({key, offset});
    ++_count;
}

bool WaitingNumbers::Erase(int key) {
    if (!Contains(key)) return false;
    int& slot = _slots[static_cast<size_t>(key)];
    _entries[static_cast<size_t>(slot)].key = -1;
    slot = -1;
    --_count;
    if (_count == 0) {
        _entries.clear();
        _head = 0;
    }
    return true;
}

bool WaitingNumbers::PopFront(int& key, Engine::Vector2& offset) {
    while (_head < _entries.size() && _entries[_head].key < 0) ++_head;
    if (_head == _entries.size()) {
        _entries.clear();
        _head = 0;
        return false;
    }
    Entry& entry = _entries[_head++];
    key = entry.key;
    offset = entry.offset;
    _slots[static_cast<size_t>(key)] = -1;
    entry.key = -1;
    --_count;
    if (_count == 0) {
        _entries.clear();
        _head = 0;
    } else if (_head >= CompactAfter && _head * 2 >= _entries.size()) {
        Compact();
    }
    return true;
}

void WaitingNumbers::Compact() {
    size_t write = 0;
    for (size_t read = _head; read < _entries.size(); ++read) {
        if (_entries[read].key < 0) continue;
        _entries[write] = _entries[read];
        _slots[static_cast<size_t>(_entries[write].key)] = static_cast<int>(write);
        ++write;
    }
    _entries.resize(write);
    _head = 0;
}

}  // namespace Tintora::Coloring
