#pragma once
// A catalogue cell that the completion popup offers as a next picture to colour: it binds the
// lobby cell beside it, which shows the picture's preview and marks. A tap closes the popup and
// opens the picture once the finished picture's screen has closed and the screen below it shows,
// as a tap on its cell there would: the colouring screen is never asked to open a second picture
// while it still finishes the first. The completion popup plays its interstitial before it closes.

#include <string>

#include "coloring/complete/CompletionParts.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/ButtonClickListener.h"

namespace Tintora::Lobby {

class ContentCatalogItemView;

class NextPictureCell : public UI::ButtonClickListener, public Coloring::ICatalogItemView {
public:
    static constexpr const char* LogPrefix = "NextPictureCell : ";

    // The lobby cell on the same object; its own click handling is off.
    Engine::Ref<ContentCatalogItemView> _cell;

    void Init(const ContentApp::ContentInfo& info, const std::string& category) override;
    void OnButtonClick() override;

private:
    static void OpenWhenBackFromColoring(const std::string& contentID, const std::string& category);
};

}  // namespace Tintora::Lobby
