#pragma once
// Shows the app version on the text of its object at start: the translation of "AppVersion"
// (the key itself without a localisation service), ": " and the version. A language change
// later does not change it.

#include <string>

#include "engine/Component.h"

namespace Tintora::Support {

class AppVersionText final : public Engine::Component {
public:
    static constexpr const char* LabelKey = "AppVersion";

    void Start() override;
    static std::string VersionLine();
};

}  // namespace Tintora::Support
