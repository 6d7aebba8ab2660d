#include "analytics/events/TDLInstance.h"

#include "analytics/events/InMemoryTDL.h"
#include "engine/RunContext.h"

namespace Tintora::TintoraDL {
namespace {

struct TDLRunState {
    std::shared_ptr<ITDL> library;
};

std::shared_ptr<ITDL>& Slot() { return Engine::RunContext::Current().State<TDLRunState>().library; }

}  // namespace

std::shared_ptr<ITDL> TDLInstance() {
    std::shared_ptr<ITDL>& library = Slot();
    if (!library) library = std::make_shared<InMemoryTDL>();
    return library;
}

ScopedTDL::ScopedTDL(std::shared_ptr<ITDL> library) : _previous(std::move(Slot())) { Slot() = std::move(library); }

ScopedTDL::~ScopedTDL() { Slot() = std::move(_previous); }

}  // namespace Tintora::TintoraDL
