#pragma once
// The item inventory: one model per configured item, its count saved under "items_data". The
// first run gives the configured start counts once. Using a chest opens its drop table and
// consumes one; an auto-use item is used whenever its count changes and is above 0, so a chest
// that arrives N at a time opens N times.
//
// Those N openings run one after another in a loop of the first count change, not nested in
// each other's count changes: a large N costs no stack. An opening that leaves the count where
// it was (a chest that gives itself) ends the loop.

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/save/ISaveService.h"
#include "core/services/ServiceWithConfig.h"
#include "economy/droptables/IDropTablesService.h"
#include "economy/items/IItemsService.h"
#include "economy/items/ItemSaveData.h"
#include "economy/items/MainItemsConfig.h"
#include "engine/EventSource.h"

namespace Tintora::Economy {

class ItemsService final : public Core::ServiceWithConfig<MainItemsConfig>, public IItemsService {
    TINTORA_LOCATOR_CLASS(Tintora::Economy::ItemsService)
    TINTORA_SERVICE_BIND(IItemsService)
    TINTORA_INJECT_SERVICES(ItemsService, Core::ServiceWithConfig<MainItemsConfig>,
                            TINTORA_INJECT_PRIVATE(_saveService), TINTORA_INJECT_PRIVATE(_dropTables))
public:
    void Load() override;
    void OnDestroy() override;

    void SetAutoUseAction(AutoUseCallback action) override { _autoUseAction = std::move(action); }
    std::optional<std::vector<ItemModel*>> GetAllGroupItems(const std::string& group) override;
    ItemModel* GetItem(const std::string& id, const std::string& group) override;
    DropTableRewardData UseItems(const std::vector<ItemModel*>& items) override;
    DropTableRewardData UseItem(ItemModel& item, bool applyRewards) override;

    // Raised after every use, with the item.
    Engine::EventSource<ItemModel&>& ItemUsed() { return _itemUsed; }
    const ItemSaveData& SaveData() const { return _saveData; }

private:
    struct GroupModels {
        std::string id;
        std::vector<std::unique_ptr<ItemModel>> items;
    };

    void CreateItemModels();
    void LoadItems();
    void GiveStartItems();
    void OnItemCountChanged(ItemModel& item);
    void AutoUseWhileAvailable(ItemModel& item);
    DropTableRewardData OpenChest(ItemModel& item, bool applyRewards);
    void SaveItem(const ItemModel& item);
    GroupModels* FindGroup(const std::string& group);

    Engine::Ref<Core::ISaveService> _saveService;
    Engine::Ref<IDropTablesService> _dropTables;
    ItemSaveData _saveData;
    std::vector<GroupModels> _groups;
    AutoUseCallback _autoUseAction;
    Engine::EventSource<ItemModel&> _itemUsed;
    // Count changes are followed once loading is done, so the restored counts save nothing.
    bool _followCountChanges = false;
    // The auto-use items whose loop is running.
    std::set<const ItemModel*> _autoUsing;
};

}  // namespace Tintora::Economy
