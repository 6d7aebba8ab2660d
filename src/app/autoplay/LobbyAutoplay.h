#pragma once
// The lobby part of an autoplay run: it chooses the picture and opens it the way a player does,
// through the lobby's own controls. The picture is the one asked for, or else the first picture
// of the catalogue pages (in the order of their category strip, the daily page left out) that
// is not finished; a locked picture opens the unlocker's own way, as it does for a player: a picture
// sold for coins is bought with the buy button of its popup. The run goes to the Pictures tab when another lobby tab is in
// front, swipes the category pages to the first page that lists the picture, drags its grid
// until the picture's cell is in view, and taps the cell. A started picture opens its continue
// popup, where the run taps "continue". Other popups in the way are closed with the back key.
//
// A picture that is not in the catalogue, is finished already, or is on no catalogue page is
// refused with a message saying which.

#include <string>

#include "app/autoplay/AutoplayInput.h"
#include "content/ContentLoadSpinner.h"
#include "engine/Rect.h"
#include "engine/Ref.h"

namespace Engine {
class Loop;
class SceneObject;
}  // namespace Engine

namespace Tintora::Lobby {
class ContentCatalogCategoryPage;
class PagesScrollList;
}  // namespace Tintora::Lobby

namespace Tintora::App {

class LobbyAutoplay final {
public:
    enum class Status { Waiting, Playing, Opened, Refused };

    // The pages and the grid are at rest once they have not moved for this many frames.
    static constexpr int RestFrames = 3;
    // A tap that opened nothing is made again after this many frames with no picture loading.
    static constexpr int FramesForATapToOpen = 180;
    // A swipe of the category pages covers this fraction of a page's width.
    static constexpr float SwipeFraction = 0.4f;
    // A drag of the grid covers at most this fraction of its view's height.
    static constexpr float GridDragFraction = 0.6f;

    // An empty picture ID: the first unfinished picture.
    LobbyAutoplay(AutoplayInput& input, std::string pictureID) : _input(input), _pictureID(std::move(pictureID)) {}
    ~LobbyAutoplay();
    LobbyAutoplay(const LobbyAutoplay&) = delete;
    LobbyAutoplay& operator=(const LobbyAutoplay&) = delete;

    // One look at the lobby and, when it is ready, one gesture. Call once a frame.
    Status Step(Engine::Loop& loop);

    // The picture chosen; empty before the catalogue is loaded.
    const std::string& PictureID() const { return _pictureID; }
    // Why the picture was refused.
    const std::string& Refusal() const { return _refusal; }

private:
    bool ChoosePicture();
    Status Refuse(std::string why);
    bool CloseStrayPopup(Engine::Loop& loop);
    bool ContinueStartedPicture(Engine::Loop& loop);
    // Taps the buy button of the picture's buy-for-coins popup.
    bool BuyLockedPicture(Engine::Loop& loop);
    bool ShowPicturesTab(Engine::Loop& loop);
    bool AtRest(const Engine::SceneObject& moving);
    Status SwipeToCategory(Engine::Loop& loop, Lobby::PagesScrollList& pages);
    Status TapCell(Engine::Loop& loop, Lobby::ContentCatalogCategoryPage& page);

    AutoplayInput& _input;
    std::string _pictureID;
    std::string _categoryID;
    std::string _refusal;
    bool _chosen = false;
    Engine::Rect _lastRect;
    int _restFrames = 0;
    int _framesSinceTap = -1;
    // The content loads started and not yet ended: a tapped cell whose picture is still loading
    // is not tapped again (a second tap would open a second colouring screen).
    ContentApp::ContentLoadEventsSubscription _loadEvents;
    bool _watchingLoads = false;
    int _loadsUnderWay = 0;
};

}  // namespace Tintora::App
