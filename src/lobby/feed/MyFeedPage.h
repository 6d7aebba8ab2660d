#pragma once
// The feed page's content view: a vertical feed of blocks (quests, achievements, stories,
// banners) made from their template addresses in order, each time the view is enabled (the old
// blocks released first). A block whose root says it takes part (IsUse) is kept and waited for
// until it has loaded before the next is made; the others stay in the container untouched. Every
// show of the page tells the kept blocks, in feed order, that the page opened.

#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/Content.h"

namespace Tintora::Lobby {

class IMyFeedElement {
public:
    virtual ~IMyFeedElement() = default;
    virtual bool IsLoaded() const = 0;
    virtual bool IsUse() const = 0;
    virtual void OnPageOpen() = 0;
};

class MyFeedPage : public UI::Content {
public:
    std::vector<std::string> _myFeedCategories;
    Engine::Ref<Engine::SceneObject> Container;

    void Show(const std::any& data) override;
    void OnEnable() override;
    void OnDestroy() override;

    const std::vector<Engine::Ref<IMyFeedElement>>& Loaded() const { return _feedLoadedElements; }

private:
    Engine::Routine LoadBlocks();
    void ReleaseBlocks();

    std::vector<Engine::Ref<IMyFeedElement>> _feedLoadedElements;
};

}  // namespace Tintora::Lobby
