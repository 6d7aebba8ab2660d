/*
 * Reads a hand-set variable by key; an unset one gives an empty string.
 */
#include "support/FakeRemoteConfigManager.h"

namespace Tintora::Core {

std::string FakeRemoteConfigManager::GetValue(std::string_view key) const {
    auto found = _values.find(key);
    return found == _values.end() ? std::string() : found->second;
}

}  // namespace Tintora::Core
