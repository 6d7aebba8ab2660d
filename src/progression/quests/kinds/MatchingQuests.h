#pragma once
// The quest kinds that only compare texts of a record: which text they compare and the text
// they show.

#include "progression/quests/kinds/QuestType.h"

namespace Tintora::Progression {

// A picture completed (the Id alone, so a story's completion counts too).
class FinishPattern final : public QuestType {};

class StartNewPattern final : public QuestType {};

// Never earns a point from a record.
class UnlockNewSticker final : public QuestType {
public:
    bool CheckCompleteQuest(const Core::DataProfile& data) override;
};

// Earns a point when the record's Id equals the match key; its text names the points.
class CountedQuest : public QuestType {
public:
    std::string GetTextQuest() const override { return TextWithPoints(); }
};

class UseBoosters final : public CountedQuest {};
class AddStickerToFinishedPattern final : public CountedQuest {};

// Matches the record's Id followed by its Description against the Key followed by the
// Description.
class DetailedQuest : public QuestType {
public:
    using QuestType::Init;
    void Init(const std::string& id, const std::string& key, const std::string& description,
              const std::vector<bool>& isFulfillmentPoints) override;
    bool CheckCompleteQuest(const Core::DataProfile& data) override;
};

class PaintOverTheNewSticker final : public DetailedQuest {};
class UnlockRarePatternForWatchingAds final : public DetailedQuest {};

// A picture of one catalogue category (the Description), completed or started: the match key
// is the record Id of that fact followed by the category; the text names the points and then the
// category.
class SectionQuest : public QuestType {
public:
    using QuestType::Init;
    void Init(const std::string& id, const std::string& key, const std::string& description,
              const std::vector<bool>& isFulfillmentPoints) override;
    bool CheckCompleteQuest(const Core::DataProfile& data) override;
    std::string GetTextQuest() const override;

protected:
    explicit SectionQuest(std::string recordId) : _recordId(std::move(recordId)) {}

private:
    std::string _recordId;
};

class FinishPatternFromSpecificSection final : public SectionQuest {
public:
    FinishPatternFromSpecificSection();
};

class StartPatternFromSpecificSection final : public SectionQuest {
public:
    StartPatternFromSpecificSection();
};

}  // namespace Tintora::Progression
