#pragma once
// Searching, shuffling, picking and sorting lists. Operations that draw numbers use the
// generator they are given, or else the lists' own generator (ListRandom()).

#include <functional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Random.h"

namespace Tintora::Core::Utils {

// The generator list operations draw from when given none; seeded once, unpredictably.
Engine::Random& ListRandom();
// Logs that an argument of a list operation is missing.
void LogMissingArgument(std::string_view operation, std::string_view parameter);

// The first element for which the predicate holds; null when none does (or the list is empty).
template <class T, class Predicate>
const T* Find(std::span<const T> array, Predicate&& predicate) {
    for (const T& element : array) {
        if (predicate(element)) return &element;
    }
    return nullptr;
}

// Fisher-Yates from the end, in place. A list of fewer than two elements draws no number.
template <class T>
void Shuffle(std::vector<T>& list, Engine::Random* random = nullptr) {
    Engine::Random& generator = random ? *random : ListRandom();
    for (size_t n = list.size(); n > 1; --n) {
        const size_t k = static_cast<size_t>(generator.RangeInt(0, static_cast<int>(n)));
        std::swap(list[k], list[n - 1]);
    }
}

// An element at a uniform random index; T{} for an empty list.
template <class T>
T Random(const std::vector<T>& list, Engine::Random* random = nullptr) {
    if (list.empty()) return T{};
    Engine::Random& generator = random ? *random : ListRandom();
    return list[static_cast<size_t>(generator.RangeInt(0, static_cast<int>(list.size())))];
}

// Stable insertion sort in place: each element moves left past every earlier element that
// compares greater than it (comparison above 0). A missing comparison is logged and the list
// left as it is (false).
template <class T>
bool InsertionSort(std::vector<T>& list, const std::function<int(const T&, const T&)>& comparison) {
    if (!comparison) {
        LogMissingArgument("InsertionSort", "comparison");
        return false;
    }
    for (size_t i = 1; i < list.size(); ++i) {
        T moving = std::move(list[i]);
        size_t j = i;
        for (; j > 0 && comparison(list[j - 1], moving) > 0; --j) list[j] = std::move(list[j - 1]);
        list[j] = std::move(moving);
    }
    return true;
}

}  // namespace Tintora::Core::Utils
