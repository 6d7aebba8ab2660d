/*
 * Linear searches over a vector keep the touches in the order they went down: a known id is
 * updated in place, and erasing one closes the gap.
 */
#include "coloring/camera/TouchMap.h"

#include <algorithm>

namespace Tintora::Coloring {

bool TouchMap::Set(int id, Engine::Vector2 position) {
    for (Entry& entry : _entries) {
        if (entry.id == id) {
            entry.position = position;
            return false;
        }
    }
    _entries.push_back({id, position});
    // The first finger restarts the peak at 1. Lifting one of two and adding another leaves it at
    // 2.
    _mostAtOnce = _entries.size() == 1 ? 1 : std::max(_mostAtOnce, _entries.size());
    return true;
}

bool TouchMap::Remove(int id) {
    const auto found = std::find_if(_entries.begin(), _entries.end(), [id](const Entry& entry) { return entry.id == id; });
    if (found == _entries.end()) return false;
    _entries.erase(found);
    return true;
}

const TouchMap::Entry* TouchMap::Find(int id) const {
    for (const Entry& entry : _entries) {
        if (entry.id == id) return &entry;
    }
    return nullptr;
}

}  // namespace Tintora::Coloring
