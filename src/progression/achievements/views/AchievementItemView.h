#pragma once
// An achievement card: one tier of the achievements service, its name and description, its
// progress as "points/target" and a bar, the achievement's icon in the tier's frame (grey until
// the tier is collected), the gift while it is not collected, and the collect button, ready only
// while the tier is finished and not collected. The popup's cards collect their tier; a feed
// card's button only refreshes it. A feed card may have a see-all button.

#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "progression/achievements/AchievementTiers.h"
#include "ui/IconLoader.h"
#include "ui/text/UniversalText.h"

namespace Engine {
class Material;
}

namespace Tintora::Progression {

class AchievementItemView final : public Engine::Component {
public:
    using CollectAction = std::function<void(AchievementItemView&)>;

    Engine::Ref<UI::UniversalText> _nameText;
    Engine::Ref<UI::UniversalText> _descriptionText;
    Engine::Ref<UI::UniversalText> _countCompleteText;
    Engine::Ref<Engine::UI::Slider> _slider;
    Engine::Ref<Engine::SceneObject> _collectObj;
    Engine::Ref<Engine::UI::Button> _collectBtn;
    // The button's looks: the grey one while it cannot collect, the bright one while it can.
    Engine::Ref<Engine::SceneObject> _btnCollectNormal;
    Engine::Ref<Engine::SceneObject> _btnCollectDisable;
    Engine::Ref<UI::IconLoader> _iconLoader;
    Engine::Ref<UI::IconLoader> _iconFrameLoader;
    std::shared_ptr<Engine::Material> _grayMat;
    Engine::Ref<Engine::SceneObject> _gift;
    Engine::Ref<Engine::UI::Button> _seeAllBtn;

    void Init(AchievementItem& item, const std::string& nameText, const std::string& descriptionText,
              const std::string& pathIcon, const std::string& pathIconFrame, CollectAction onCollect);
    void UpdateItemView(AchievementItem& item);
    AchievementItem* GetAchievementItem() const { return _currentItem; }
    Engine::SceneObject* GetStartRect() const { return _gift.Get(); }

    void OnDestroy() override;

private:
    void ApplyCollectedState();
    void LoadImages();
    void ShowMaterial(const UI::IconLoader& loader) const;
    void RunCollect();

    AchievementItem* _currentItem = nullptr;
    std::string _pathIcon;
    std::string _pathIconFrame;
    CollectAction _onCollect;
    Engine::UI::ListenerId _collectListener = 0;
};

}  // namespace Tintora::Progression
