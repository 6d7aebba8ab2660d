#pragma once
// A cell of a grid page that shows something other than a picture (an album, a saved story):
// Init binds it to one item of its page and the page's ID. The item comes as the page hands it
// out (ContentCatalogPage::GetItemData); each kind of cell says what it expects.

#include <any>
#include <string>

namespace Tintora::Lobby {

class IContentCatalogItemView {
public:
    virtual ~IContentCatalogItemView() = default;
    virtual void Init(const std::any& itemData, const std::string& category) = 0;
};

}  // namespace Tintora::Lobby
