#include "engine/RunContext.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/Log.h"

namespace Engine {
namespace {

// The one process-wide pointer of the engine: which run is current.
RunContext*& CurrentContextSlot() {
    static RunContext* current = nullptr;
    return current;
}

}  // namespace

size_t Detail::NextRunStateIndex() {
    static std::atomic<size_t> next{0};
    return next.fetch_add(1);
}

RunContext::RunContext() : _previous(CurrentContextSlot()) { CurrentContextSlot() = this; }

RunContext::~RunContext() {
    DestroyStates();
    if (_kernel.liveCount != 0) {
        Log::Error("RunContext: " + std::to_string(_kernel.liveCount) + " objects outlive their run");
    }
    CurrentContextSlot() = _previous;
}

RunContext& RunContext::Current() {
    RunContext* current = CurrentContextSlot();
    if (!current) {
        std::fputs("Engine: no run context: construct an Engine::RunContext before using the engine\n", stderr);
        std::abort();
    }
    return *current;
}

RunContext* RunContext::TryCurrent() { return CurrentContextSlot(); }

void RunContext::Adopt(size_t index, std::unique_ptr<Holder> holder) {
    if (index >= _byIndex.size()) _byIndex.resize(index + 1, nullptr);
    holder->index = index;
    _byIndex[index] = holder.get();
    _made.push_back(std::move(holder));
}

void RunContext::DestroyStates() {
    // The last made goes first. A state whose destructor reaches another one that is already
    // gone makes it anew; that one is then destroyed in turn.
    while (!_made.empty()) {
        std::unique_ptr<Holder> holder = std::move(_made.back());
        _made.pop_back();
        _byIndex[holder->index] = nullptr;
        holder.reset();
    }
}

}  // namespace Engine
