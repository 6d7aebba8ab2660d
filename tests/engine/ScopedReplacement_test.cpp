/*
 * Checks that a scoped replacement puts back the pointer it found in the slot, which in nested
 * scopes is the outer replacement and not the default.
 */
#include <gtest/gtest.h>

#include "engine/ScopedReplacement.h"

namespace {

struct IGreeter {
    virtual ~IGreeter() = default;
    virtual const char* Greeting() const = 0;
};

struct DefaultGreeter final : IGreeter {
    const char* Greeting() const override { return "default"; }
};

struct NamedGreeter final : IGreeter {
    explicit NamedGreeter(const char* name) : name(name) {}
    const char* Greeting() const override { return name; }
    const char* name;
};

// Returns a reference to the pointer itself, so a scope can both read and overwrite it.
IGreeter*& GreeterSlot() { return Engine::DefaultedSlot<IGreeter, DefaultGreeter>(); }
using ScopedGreeter = Engine::ScopedReplacement<IGreeter, &GreeterSlot>;

}  // namespace

TEST(ScopedReplacement, NestedScopesEachRestoreWhatWasThereBefore) {
    EXPECT_STREQ(GreeterSlot()->Greeting(), "default");
    // Both greeters are declared outside the scopes, so they outlive the time the slot points at
    // them.
    NamedGreeter outer("outer");
    NamedGreeter inner("inner");
    {
        ScopedGreeter outerScope(outer);
        {
            ScopedGreeter innerScope(inner);
            EXPECT_STREQ(GreeterSlot()->Greeting(), "inner");
        }
        EXPECT_STREQ(GreeterSlot()->Greeting(), "outer");
    }
    EXPECT_STREQ(GreeterSlot()->Greeting(), "default");
}
