#pragma once
// A process-wide implementation of an interface, reached through one slot: the slot points at
// the implementation in use, a default made on first use unless a ScopedReplacement lives. The
// scope puts its replacement in the slot and restores what was there when it ends, so scopes
// nest. Tests swap the outside world (clock, platform, network) here. Main thread only.

namespace Engine {

// The body of a slot's accessor: the default instance and the slot that points at it.
template <class Interface, class Default>
Interface*& DefaultedSlot() {
    static Default instance;
    static Interface* current = &instance;
    return current;
}

template <class Interface, Interface*& (*Slot)()>
class ScopedReplacement final {
public:
    explicit ScopedReplacement(Interface& replacement) : _previous(Slot()) { Slot() = &replacement; }
    ~ScopedReplacement() { Slot() = _previous; }
    ScopedReplacement(const ScopedReplacement&) = delete;
    ScopedReplacement& operator=(const ScopedReplacement&) = delete;

private:
    Interface* _previous;
};

}  // namespace Engine
