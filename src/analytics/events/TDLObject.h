#pragma once
// The scene object of the run's event library: it lives for the whole run (kept across scene
// loads) and passes the application's pause and resume notices and its own end to the facade.

#include <memory>

#include "engine/Component.h"

namespace Tintora::TintoraDL {

class TDL;

class TDLObject final : public Engine::Component {
public:
    static constexpr const char* ObjectName = "TintoraDL.TDL";

    explicit TDLObject(std::weak_ptr<TDL> library) : _library(std::move(library)) {}

    // Makes the object for the facade in the active scene of the current loop; false, with an
    // error line, when no loop runs.
    static bool MakeFor(const std::shared_ptr<TDL>& library);

    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    std::weak_ptr<TDL> _library;
};

}  // namespace Tintora::TintoraDL
