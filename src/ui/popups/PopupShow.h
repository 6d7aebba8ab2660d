#pragma once
// How a new popup relates to the current one, and the show data popups receive.

#include <any>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Tintora::UI {

enum class PopupShow : int32_t {
    DONT_SHOW_IF_OTHERS_SHOWING = 0,  // discarded while another popup is current
    REPLACE_CURRENT = 1,              // the current popup is destroyed at once
    STACK = 2,                        // the current popup is hidden until this one closes
    SHOW_PREVIOUS = 3,                // the manager's own re-show of a stacked popup
    SHOW_OVER = 4,                    // the current popup stays visible below
};

// A popup's show data: an array of objects read by position. It reaches Popup::Show and its
// content view as one std::any holding a PopupArgs, or as an empty std::any (no data).
using PopupArgs = std::vector<std::any>;

// The element at index of show data; null when the data is no array, the index is past its end,
// or the element is empty.
inline const std::any* PopupArg(const std::any& data, size_t index) {
    const auto* args = std::any_cast<PopupArgs>(&data);
    if (!args || index >= args->size() || !(*args)[index].has_value()) return nullptr;
    return &(*args)[index];
}

// The element at index when it holds a T; null otherwise.
template <class T>
const T* PopupArgAs(const std::any& data, size_t index) {
    const std::any* arg = PopupArg(data, index);
    return arg ? std::any_cast<T>(arg) : nullptr;
}

}  // namespace Tintora::UI
