#pragma once
// The player's segments: the user tags held in this run, each a level of its group.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/constants/Constants.h"
#include "core/services/ServiceType.h"

namespace Tintora::Progression {

class IUserTagService {
    TINTORA_BINDABLE(Tintora::Progression::IUserTagService)
public:
    virtual ~IUserTagService() = default;
    // The names of the held tags, in the order they were acquired.
    virtual std::vector<std::string> GetUserTags() const = 0;
    // The code of each held tag, in the same order (empty codes included).
    virtual std::vector<std::string> GetUserTagsCodes() const = 0;
    // Whether the name is a defined tag, held or not.
    virtual bool HasTag(std::string_view tagName) const = 0;
    // Whether a held tag has this name.
    virtual bool HasActiveTag(std::string_view tagName) const = 0;
    // The currency a held, mirrored tag's level is kept in; nothing otherwise.
    virtual std::optional<CURRENCY> GetTagAsCurrency(std::string_view tagName) const = 0;
    // The held tag's group; empty when no held tag has this name.
    virtual std::string GetTagGroup(std::string_view tagName) const = 0;
    // The held tag's level; 0 when no held tag has this name.
    virtual int GetTagGroupLevel(std::string_view tagName) const = 0;
};

}  // namespace Tintora::Progression
