/*
 * Keeps one list of handler pointers per phase and calls them, tolerating handlers that add or
 * remove entries, or run the same phase again, in the middle of a run. Remove and Run cooperate
 * through two fields: running counts the runs in progress, nested ones included, and hasEmpty
 * tells the last of them to compact. The lists don't own the handlers, so a handler has to be
 * removed before it is destroyed.
 */
#include "engine/FramePhases.h"

#include <algorithm>

namespace Engine {

void FramePhaseHooks::Add(FramePhase phase, IFramePhaseHandler* handler) {
    if (!handler) return;
    auto& list = _phases[static_cast<size_t>(phase)];
    if (std::find(list.handlers.begin(), list.handlers.end(), handler) != list.handlers.end()) return;
    list.handlers.push_back(handler);
}

void FramePhaseHooks::Remove(FramePhase phase, IFramePhaseHandler* handler) {
    auto& list = _phases[static_cast<size_t>(phase)];
    auto it = std::find(list.handlers.begin(), list.handlers.end(), handler);
    if (it == list.handlers.end()) return;
    // Erasing here would shift the later handlers under Run's index: if the handler at 1 removed
    // itself, the one at 2 would move to 1 and be skipped.
    if (list.running > 0) {
        *it = nullptr;
        list.hasEmpty = true;
    } else {
        list.handlers.erase(it);
    }
}

void FramePhaseHooks::RemoveAll(IFramePhaseHandler* handler) {
    for (size_t i = 0; i < static_cast<size_t>(FramePhase::Count); ++i) Remove(static_cast<FramePhase>(i), handler);
}

void FramePhaseHooks::Run(FramePhase phase) {
    auto& list = _phases[static_cast<size_t>(phase)];
    ++list.running;
    // Index loop: handlers added during the run are appended and run in this pass too.
    for (size_t i = 0; i < list.handlers.size(); ++i) {
        if (auto* handler = list.handlers[i]) handler->OnFramePhase(phase);
    }
    --list.running;
    // Only the outermost run compacts, because a nested one would move slots the outer loop still
    // indexes.
    if (list.running == 0 && list.hasEmpty) {
        std::erase(list.handlers, nullptr);
        list.hasEmpty = false;
    }
}

// Slots emptied during a run are not counted, so the result is right even before the compaction.
size_t FramePhaseHooks::Count(FramePhase phase) const {
    const auto& list = _phases[static_cast<size_t>(phase)];
    return static_cast<size_t>(std::count_if(list.handlers.begin(), list.handlers.end(),
                                             [](auto* h) { return h != nullptr; }));
}

}  // namespace Engine
