/*
 * Forwards page requests from anywhere in the program to the list that registered last. The static
 * calls find the registered component in the run's state, and that component passes them to its
 * scroll list. Either link may be empty, and the request is then dropped.
 */
#include "lobby/pages/PagesList.h"

#include "engine/RunContext.h"

namespace Tintora::Lobby {
namespace {

// The registration belongs to the current run context, not to a plain static variable, so each
// context has its own.
struct UsePagesListRunState {
    Engine::Ref<PagesList> registered;
};

UsePagesListRunState& RunState() { return Engine::RunContext::Current().State<UsePagesListRunState>(); }

}  // namespace

void PagesList::Start() { UsePagesList::Initialize(this); }

void PagesList::GoToPage(const std::string& pageID, bool byScroll, bool scrollAnimation, const std::any& data) {
    if (PagesScrollList* list = _pagesScrollList.Get()) list->GoToPage(pageID, byScroll, scrollAnimation, data);
}

void PagesList::GoToPage(int pageIndex, bool byScroll, bool scrollAnimation, const std::any& data) {
    if (PagesScrollList* list = _pagesScrollList.Get()) list->GoToPage(pageIndex, byScroll, scrollAnimation, data);
}

bool PagesList::IsCheckPage(const std::string& pageID) const {
    // A page that is still being built does not count: the scroll list finds an ID once the page
    // has been made and named.
    const PagesScrollList* list = _pagesScrollList.Get();
    return list && list->IndexOfPage(pageID) >= 0;
}

void UsePagesList::Initialize(PagesList* usePagesList) { RunState().registered = usePagesList; }

PagesList* UsePagesList::Registered() { return RunState().registered.Get(); }

void UsePagesList::GoToPage(const std::string& pageID, bool byScroll, bool scrollAnimation, const std::any& data) {
    if (PagesList* list = Registered()) list->GoToPage(pageID, byScroll, scrollAnimation, data);
}

void UsePagesList::GoToPage(int pageIndex, bool byScroll, bool scrollAnimation, const std::any& data) {
    if (PagesList* list = Registered()) list->GoToPage(pageIndex, byScroll, scrollAnimation, data);
}

bool UsePagesList::IsCheckPage(const std::string& pageID) {
    const PagesList* list = Registered();
    return list && list->IsCheckPage(pageID);
}

}  // namespace Tintora::Lobby
