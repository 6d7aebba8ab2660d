#pragma once
// The quest templates of the built-in asset "Quests/Templates.json": each a name, under which
// the quests service finds it for a quest (by the quest's Description, its Key, or its Key
// followed by its Description), and the kind of live quest object it makes; the unique-boosters
// kind carries its booster list.

#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Engine {
class ILogContext;
class SceneObject;
}  // namespace Engine

namespace Tintora::Progression {

class QuestType;

struct QuestTemplate {
    std::string Name;
    // The kind's class name (FinishPattern, UseBoosters, PlayOverNMinutes, ...).
    std::string Kind;
    // The boosters of a UseUniqueBoosts template, by currency name.
    std::vector<std::string> Boosters;
    TINTORA_RECORD(QuestTemplate, Name, Kind, Boosters)
};

struct QuestTemplatesAsset {
    static constexpr const char* AssetPath = "Quests/Templates.json";
    std::vector<QuestTemplate> Templates;
    TINTORA_RECORD(QuestTemplatesAsset, Templates)
};

// The templates of the asset; none (with an error) when it is missing or does not parse.
std::vector<QuestTemplate> LoadQuestTemplates(const Engine::ILogContext* logContext);

// The first template of that name; null when there is none.
const QuestTemplate* FindQuestTemplate(const std::vector<QuestTemplate>& templates, const std::string& name);

// Adds the template's kind to the object; null (with an error) for a kind that does not exist.
QuestType* AddQuestKind(Engine::SceneObject& object, const QuestTemplate& questTemplate);

}  // namespace Tintora::Progression
