#pragma once
// The one event library of the run. It is made on first use unless a ScopedTDL put another in
// place; the scope restores what was there when it ends, so scopes nest.

#include <memory>

#include "analytics/events/ITDL.h"

namespace Tintora::TintoraDL {

// Never null.
std::shared_ptr<ITDL> TDLInstance();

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
