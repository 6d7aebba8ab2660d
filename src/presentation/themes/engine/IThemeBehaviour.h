#pragma once
// A themed object as the theme engine sees it: its slot id and the notice that the active theme
// of its group has changed.

#include <string>

namespace Tintora::Themes {

class IThemeBehaviour {
public:
    virtual ~IThemeBehaviour() = default;
    virtual const std::string& ID() const = 0;
    virtual void SetID(std::string id) = 0;
    virtual void NotifyThemeChanged() = 0;
};

}  // namespace Tintora::Themes
