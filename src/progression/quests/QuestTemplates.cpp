/*
 * Reads the quest templates from their JSON asset, finds one by name and turns its kind string
 * into a component on a scene object. The link between string and class is a static table of maker
 * functions, so a kind can be made once it has a row there. The component comes back without its
 * quest data; the caller passes that to it with Init.
 */
#include "progression/quests/QuestTemplates.h"

#include <functional>
#include <string_view>

#include "core/constants/ConstantsConvert.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/io/Resources.h"
#include "progression/quests/kinds/BoosterQuests.h"
#include "progression/quests/kinds/MatchingQuests.h"
#include "progression/quests/kinds/PlayOverNMinutes.h"
#include "progression/quests/kinds/WatchPromotionalVideo.h"

namespace Tintora::Progression {
namespace {

using KindMaker = QuestType& (*)(Engine::SceneObject& object, const QuestTemplate& questTemplate);

// Ignores the template but keeps the parameter, so that each instance has the KindMaker signature
// and can stand in the same table as MakeUniqueBoosts.
template <class TKind>
QuestType& Make(Engine::SceneObject& object, const QuestTemplate& /*questTemplate*/) {
    return object.AddComponent<TKind>();
}

QuestType& MakeUniqueBoosts(Engine::SceneObject& object, const QuestTemplate& questTemplate) {
    std::vector<CURRENCY> boosters;
    for (const std::string& name : questTemplate.Boosters) {
        // A name that converts to no currency is left out without an error, so the quest may get a
        // shorter list than the template holds.
        if (const std::optional<CURRENCY> booster = ConstantsConvert::StringToCurrency(name)) boosters.push_back(*booster);
    }
    return object.AddComponent<UseUniqueBoosts>(std::move(boosters));
}

struct Kind {
    std::string_view name;
    KindMaker make;
};

// The names must match the Kind strings of the asset exactly, case included. A new kind without
// further data needs just a row with its Make instance.
constexpr Kind Kinds[] = {
    {"FinishPattern", &Make<FinishPattern>},
    {"StartNewPattern", &Make<StartNewPattern>},
    {"UseBoosters", &Make<UseBoosters>},
    {"AddStickerToFinishedPattern", &Make<AddStickerToFinishedPattern>},
    {"PaintOverTheNewSticker", &Make<PaintOverTheNewSticker>},
    {"UnlockRarePatternForWatchingAds", &Make<UnlockRarePatternForWatchingAds>},
    {"FinishPatternFromSpecificSection", &Make<FinishPatternFromSpecificSection>},
    {"StartPatternFromSpecificSection", &Make<StartPatternFromSpecificSection>},
    {"WatchPromotionalVideo", &Make<WatchPromotionalVideo>},
    {"PlayOverNMinutes", &Make<PlayOverNMinutes>},
    {"UseBoostersInSpecificSequence", &Make<UseBoostersInSpecificSequence>},
    {"UseUniqueBoosts", &MakeUniqueBoosts},
    {"UnlockNewSticker", &Make<UnlockNewSticker>},
};

}  // namespace

std::vector<QuestTemplate> LoadQuestTemplates(const Engine::ILogContext* logContext) {
    const std::shared_ptr<const std::string> text = Engine::Resources::LoadText(QuestTemplatesAsset::AssetPath);
    if (!text) {
        Engine::Log::Error(std::string("QuestsService: no quest templates at ") + QuestTemplatesAsset::AssetPath, logContext);
        return {};
    }
    QuestTemplatesAsset asset;
    // The result is tested inside the if so that its error text is at hand for the log; a failed
    // read gives no templates at all, not the part read so far.
    if (const Engine::RecordResult read = Engine::Records::OverlayFromText(asset, *text); !read) {
        Engine::Log::Error("QuestsService: the quest templates do not parse: " + read.error, logContext);
        return {};
    }
    // A member of a local is not moved on return by itself; the explicit move avoids copying the
    // list.
    return std::move(asset.Templates);
}

// The pointer refers into the caller's vector and is valid as long as that vector is neither
// changed nor destroyed. With duplicate names the earlier template wins.
const QuestTemplate* FindQuestTemplate(const std::vector<QuestTemplate>& templates, const std::string& name) {
    for (const QuestTemplate& questTemplate : templates) {
        if (questTemplate.Name == name) return &questTemplate;
    }
    return nullptr;
}

QuestType* AddQuestKind(Engine::SceneObject& object, const QuestTemplate& questTemplate) {
    for (const Kind& kind : Kinds) {
        if (kind.name == questTemplate.Kind) return &kind.make(object, questTemplate);
    }
    Engine::Log::Error("QuestsService: the template " + questTemplate.Name + " names no quest kind '" +
                           questTemplate.Kind + "'");
    return nullptr;
}

}  // namespace Tintora::Progression
