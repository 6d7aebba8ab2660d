#pragma once
// The one event library of the run: the facade TDL with its scene object (TDLObject), made on
// first use unless a ScopedTDL put another in place; the scope restores what was there when it
// ends, so scopes nest. Once the facade's object is gone (the run is ending) no library is made
// again: TDLInstance then logs a warning and answers null.

#include <memory>

#include "analytics/events/ITDL.h"

namespace Tintora::TintoraDL {

class TDL;

std::shared_ptr<ITDL> TDLInstance();
// The run's facade, made as by TDLInstance(); null as there, or when a ScopedTDL put a stand-in
// in place.
std::shared_ptr<TDL> TDLFacade();
// The facade's object is destroyed: the run's library is given up.
void MarkTDLQuitting();

class ScopedTDL final {
public:
    explicit ScopedTDL(std::shared_ptr<ITDL> library);
    ~ScopedTDL();
    ScopedTDL(const ScopedTDL&) = delete;
    ScopedTDL& operator=(const ScopedTDL&) = delete;

private:
    std::shared_ptr<ITDL> _previous;
};

}  // namespace Tintora::TintoraDL
