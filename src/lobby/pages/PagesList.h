#pragma once
// A program-wide handle on the lobby's pages list, so that buttons, banners and popups anywhere
// can open a lobby page by ID. PagesList sits in the scene next to the lobby's list and
// registers itself with UsePagesList when it starts (the last one to start wins; it is never
// cleared). Without a registered list the calls do nothing and IsCheckPage answers false.

#include <any>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "lobby/pages/PagesScrollList.h"

namespace Tintora::Lobby {

class PagesList : public Engine::Component {
public:
    Engine::Ref<PagesScrollList> _pagesScrollList;

    void Start() override;

    void GoToPage(const std::string& pageID, bool byScroll, bool scrollAnimation, const std::any& data = {});
    void GoToPage(int pageIndex, bool byScroll, bool scrollAnimation, const std::any& data = {});
    // The list holds a page of that ID.
    bool IsCheckPage(const std::string& pageID) const;
};

class UsePagesList final {
public:
    UsePagesList() = delete;

    static void Initialize(PagesList* usePagesList);
    static PagesList* Registered();
    static void GoToPage(const std::string& pageID, bool byScroll, bool scrollAnimation, const std::any& data = {});
    static void GoToPage(int pageIndex, bool byScroll, bool scrollAnimation, const std::any& data = {});
    static bool IsCheckPage(const std::string& pageID);
};

}  // namespace Tintora::Lobby
