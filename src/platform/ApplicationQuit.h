#pragma once
// Ending the application from game code (after the player's data was erased, for one). The
// run's quit asks the running loop to stop after its frame; tests put a recording one in its
// place.

#include <memory>

namespace Tintora::Core::Platform {

class IApplicationQuit {
public:
    virtual ~IApplicationQuit() = default;
    virtual void Quit() = 0;
};

// The run's quit; the loop's own is made on first use when none was given.
std::shared_ptr<IApplicationQuit> RunApplicationQuit();
// Replaces the run's quit for everything that asks for it from now on.
void UseRunApplicationQuit(std::shared_ptr<IApplicationQuit> quit);

}  // namespace Tintora::Core::Platform
