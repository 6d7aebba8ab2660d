#pragma once
// One run of the game: everything the run holds that no object of its scenes owns. Engine and
// game code keep their run-wide state (the object registry, the current loop, the service
// locator's map, asset caches, preferences, the persistent folder, ...) here instead of in
// function-level statics, so a second run in one process starts clean by construction: its
// context is new.
//
//   Engine::RunContext run;       // the first thing of a run: the game, a tool, each test
//   ...                           // code reaches it with RunContext::Current()
//
// A module's run state is a default-constructible struct reached by its type:
//
//   struct LocatorState { std::unordered_map<...> services; };
//   LocatorState& State() { return Engine::RunContext::Current().State<LocatorState>(); }
//
// A state is made on first use and destroyed with its context, the last made first. Contexts
// nest (a test's run inside the test program's): the one constructed last that still lives is
// current. Main thread only; a state that other threads read guards itself.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class Loop;
class Object;

// The kernel's part of a run: the registry behind Ref handles and the loop of the run.
struct ObjectSlot {
    Object* object = nullptr;
    uint32_t generation = 1;
    uint32_t nextFree = 0;
};

struct KernelRunState {
    std::vector<ObjectSlot> slots;
    uint32_t freeHead = UINT32_MAX;
    size_t liveCount = 0;
    Loop* currentLoop = nullptr;
};

namespace Detail {
// A small number per state type, handed out on first use; the same in every context.
size_t NextRunStateIndex();
template <class T>
size_t RunStateIndex() {
    static const size_t index = NextRunStateIndex();
    return index;
}
}  // namespace Detail

class RunContext final {
public:
    RunContext();
    ~RunContext();
    RunContext(const RunContext&) = delete;
    RunContext& operator=(const RunContext&) = delete;

    // The current context. Using the engine outside any run is a programming error: it is
    // reported on stderr and the process aborts.
    static RunContext& Current();
    // The current context, or null outside any run.
    static RunContext* TryCurrent();

    template <class T>
    T& State() {
        const size_t index = Detail::RunStateIndex<T>();
        if (index < _byIndex.size() && _byIndex[index]) return static_cast<Holding<T>*>(_byIndex[index])->value;
        return Make<T>(index);
    }

    KernelRunState& Kernel() { return _kernel; }
    const KernelRunState& Kernel() const { return _kernel; }

private:
    struct Holder {
        virtual ~Holder() = default;
        size_t index = 0;
    };
    template <class T>
    struct Holding final : Holder {
        T value;
    };

    template <class T>
    T& Make(size_t index) {
        // T's constructor may itself make other states; the holder is adopted once it is whole.
        auto holder = std::make_unique<Holding<T>>();
        T& value = holder->value;
        Adopt(index, std::move(holder));
        return value;
    }
    void Adopt(size_t index, std::unique_ptr<Holder> holder);
    void DestroyStates();

    RunContext* _previous;
    KernelRunState _kernel;
    // By type index, not owning; null where the type has no state in this run yet.
    std::vector<Holder*> _byIndex;
    // In the order they were made.
    std::vector<std::unique_ptr<Holder>> _made;
};

}  // namespace Engine
