// List searches, shuffles, picks and the stable insertion sort; the text tail; callbacks;
// interface checks; layer masks and box sizes.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/utils/Bounds.h"
#include "core/utils/DelegateExtensions.h"
#include "core/utils/EngineObjectExtensions.h"
#include "core/utils/ListExtensions.h"
#include "core/utils/ReflectionExtensions.h"
#include "core/utils/StringExtension.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Random.h"

using namespace Tintora::Core::Utils;

namespace {

TEST(ListExtensions, FindGivesTheFirstMatchOrNothing) {
    const std::vector<int> numbers{3, 8, 5, 10};
    const int* even = Find(std::span<const int>(numbers), [](int n) { return n % 2 == 0; });
    ASSERT_NE(even, nullptr);
    // Compares addresses, not values: the result points into the caller's vector, so it is valid
    // just as long as that storage is. Both 8 and 10 are even, and the earlier one wins.
    EXPECT_EQ(even, &numbers[1]);
    EXPECT_EQ(Find(std::span<const int>(numbers), [](int n) { return n > 100; }), nullptr);
    EXPECT_EQ(Find(std::span<const int>(), [](int) { return true; }), nullptr);
}

TEST(ListExtensions, ShuffleKeepsTheElementsAndRepeatsForASeed) {
    std::vector<int> a{1, 2, 3, 4, 5, 6, 7, 8}, b = a;
    // Two generators with the same seed yield the same sequence, so equal lists must end up in the
    // same order.
    Engine::Random first(17), second(17);
    Shuffle(a, &first);
    Shuffle(b, &second);
    EXPECT_EQ(a, b);
    std::vector<int> sorted = a;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_NE(a, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));  // this seed moves them
}

TEST(ListExtensions, ShuffleOfOneElementDrawsNoNumber) {
    std::vector<int> single{9};
    // Both start from the same seed. Had the shuffle drawn a number, the first would be one step
    // ahead and their next numbers would differ.
    Engine::Random used(3), untouched(3);
    Shuffle(single, &used);
    EXPECT_EQ(single, std::vector<int>{9});
    EXPECT_EQ(used.NextUInt32(), untouched.NextUInt32());
}

TEST(ListExtensions, RandomPicksAnElementOrTheDefault) {
    // There is nothing to pick from an empty list, so a default-constructed element comes back in
    // place of an out-of-range read.
    EXPECT_EQ(Random(std::vector<Engine::Vector2>{}), Engine::Vector2::Zero());
    EXPECT_EQ(Random(std::vector<std::string>{}), "");
    Engine::Random generator(4);
    const std::vector<int> list{4, 5, 6};
    for (int i = 0; i < 30; ++i) {
        const int picked = Random(list, &generator);
        EXPECT_TRUE(picked >= 4 && picked <= 6);
    }
    EXPECT_EQ(Random(std::vector<int>{42}), 42);
}

TEST(ListExtensions, InsertionSortIsStable) {
    // The tag plays no part in the ordering; it makes items with equal keys distinguishable, which
    // a check of stability needs.
    struct Item {
        int key;
        char tag;
        bool operator==(const Item&) const = default;
    };
    std::vector<Item> items{{3, 'a'}, {1, 'b'}, {3, 'c'}, {2, 'd'}, {1, 'e'}};
    // Negative, zero or positive as the first key is less than, equal to or greater than the
    // second. Plain subtraction is fine for these small keys but could overflow for keys far
    // apart.
    const std::function<int(const Item&, const Item&)> byKey = [](const Item& x, const Item& y) {
        return x.key - y.key;
    };
    EXPECT_TRUE(InsertionSort(items, byKey));
    // The two items with key 1 keep b before e, and those with key 3 keep a before c, as in the
    // input.
    EXPECT_EQ(items, (std::vector<Item>{{1, 'b'}, {1, 'e'}, {2, 'd'}, {3, 'a'}, {3, 'c'}}));
}

TEST(ListExtensions, InsertionSortWithoutAComparisonLeavesTheList) {
    std::vector<int> list{3, 1, 2};
    Engine::LogCapture log;
    // An empty std::function throws when called, so the sort has to test for it first; it reports
    // the problem through its result and the log.
    EXPECT_FALSE(InsertionSort(list, std::function<int(const int&, const int&)>()));
    EXPECT_EQ(list, (std::vector<int>{3, 1, 2}));
    EXPECT_TRUE(log.Contains("InsertionSort: Value cannot be null. (Parameter 'comparison')"));
}

TEST(StringExtension, GetLast) {
    struct Case {
        const char* source;
        int length;
        const char* expected;
    };
    // Lengths count code points, not bytes. The last 4 of the accented word take 5 bytes, because
    // its second letter is two bytes long, and the last 1 of the final row takes 3. A length
    // beyond the text gives all of it; zero or less gives nothing.
    const Case cases[] = {
        {"abcdef", 2, "ef"},  {"ab", 5, "ab"},   {"abc", 3, "abc"}, {"abc", 0, ""},
        {"abc", -4, ""},      {"", 3, ""},       {"h\xC3\xA9llo", 4, "\xC3\xA9llo"},  // a code point is not split
        {"x\xE2\x82\xAC", 1, "\xE2\x82\xAC"},
    };
    for (const Case& c : cases) EXPECT_EQ(GetLast(c.source, c.length), c.expected) << c.source << " " << c.length;
}

void NamedHandler() {}
// A function object with a name of its own: it is stored in std::function just as a lambda is, but
// must not count as anonymous.
struct NamedFunctor {
    void operator()() const {}
};

TEST(DelegateExtensions, IsAnonymousTellsLambdasFromNamedFunctions) {
    EXPECT_TRUE(IsAnonymous(std::function<void()>([] {})));
    int captured = 0;
    EXPECT_TRUE(IsAnonymous(std::function<void()>([&captured] { ++captured; })));
    EXPECT_FALSE(IsAnonymous(std::function<void()>(&NamedHandler)));
    EXPECT_FALSE(IsAnonymous(std::function<void()>(NamedFunctor{})));
    // An empty function holds no target at all, so it is not anonymous either.
    EXPECT_FALSE(IsAnonymous(std::function<void()>()));
}

TEST(DelegateExtensions, RemoveAllEmptiesTheListAndSkipsAnAbsentOne) {
    Engine::EventSource<int> source;
    int calls = 0;
    source.Subscribe([&calls](int) { ++calls; });
    source.Subscribe([&calls](int) { ++calls; });
    RemoveAll(&source);
    source.Raise(1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(source.Count(), 0u);
    // The cast supplies the event's argument type, which a bare nullptr could not.
    RemoveAll(static_cast<Engine::EventSource<int>*>(nullptr));

    // Emptied while it is raised: the handlers not yet called are skipped.
    source.Subscribe([&source](int) { RemoveAll(&source); });
    // Subscribed after the handler that empties the list, so its turn would come later in the same
    // raise; the counter is still 0 and would show the call.
    source.Subscribe([&calls](int) { ++calls; });
    source.Raise(2);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(source.Count(), 0u);
}

struct IShape {
    virtual ~IShape() = default;
    virtual float Area() const = 0;
};
struct Square : IShape {
    float Area() const override { return 1.0f; }
};
struct Plain {};

TEST(ReflectionExtensions, ImplementsInterface) {
    // Checked while compiling, so a wrong answer stops the build. An interface does not implement
    // itself, and Square as the second argument is refused because it is not an interface.
    static_assert(ImplementsInterface<Square, IShape>());
    static_assert(!ImplementsInterface<IShape, IShape>());
    static_assert(!ImplementsInterface<Plain, IShape>());
    static_assert(!ImplementsInterface<Square, Square>());
}

TEST(EngineObjectExtensions, LayerMasks) {
    // Layer numbers wrap at 32: 33 - 32 = 1.
    EXPECT_TRUE(IsInLayerMask(0b10, 33));  // 33 is bit 1
    EXPECT_TRUE(IsInLayerMask(1 << 5, 5));
    EXPECT_FALSE(IsInLayerMask(1 << 5, 4));
    // INT_MIN has the sign bit alone set, which is bit 31 of the mask.
    EXPECT_TRUE(IsInLayerMask(INT_MIN, 31));
    EXPECT_TRUE(IsInLayerMask(INT_MIN, -1));  // -1 is bit 31
    // With several bits set the highest one decides: 8 + 32 holds bits 3 and 5, giving 5.
    EXPECT_EQ(LayerMaskToLayer((1 << 3) | (1 << 5)), 5);
    EXPECT_EQ(LayerMaskToLayer(1), 0);
    EXPECT_EQ(LayerMaskToLayer(1 << 30), 30);
    EXPECT_EQ(LayerMaskToLayer(0), -1);
    // A negative mask gives -1, the same answer as a mask with no layer, although it has many bits
    // set.
    EXPECT_EQ(LayerMaskToLayer(-8), -1);
}

TEST(EngineObjectExtensions, BoxSizes) {
    // Centre first, then the full size. The negative x size counts by its magnitude: the width is
    // 2, and the largest of 2, 3 and 0.5 is 3.
    const Bounds box{{1.0f, 1.0f, 1.0f}, {-2.0f, 3.0f, 0.5f}};
    EXPECT_EQ(GetMaxAxisSize(box), 3.0f);
    EXPECT_EQ(Width(box), 2.0f);
    EXPECT_EQ(Height(box), 3.0f);
}

}  // namespace
