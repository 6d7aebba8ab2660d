#pragma once
// The view base that popups, screens and pages hand their show data to. Feature views override
// Show (read the data) and Refresh (draw it again); both do nothing here.

#include <any>

#include "engine/Component.h"

namespace Tintora::UI {

class Content : public Engine::Component {
public:
    virtual void Show(const std::any& /*data*/) {}
    virtual void Refresh() {}
};

}  // namespace Tintora::UI
