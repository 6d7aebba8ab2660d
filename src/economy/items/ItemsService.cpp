/*
 * Builds the item models, fills their counts from the save or the start configuration, and then
 * follows every count change it is told of. Once loaded, SetCount on a model comes back through
 * its callback to OnItemCountChanged, which uses up auto-use items and records the count in
 * _saveData. UseItem consumes a chest through SetCount too, so it takes the same path to the save.
 * The models belong to _groups, and the pointers handed out hold until CreateItemModels runs
 * again.
 */
#include "economy/items/ItemsService.h"

#include <algorithm>

#include "engine/Log.h"

namespace Tintora::Economy {

void ItemsService::Load() {
    Engine::Log::Info("ItemsService: Load", this);
    // The order matters: the models are built from the configuration, and LoadItems needs both the
    // models and the loaded save data. Count changes are followed last, or an auto-use chest with
    // a saved count would open in the middle of loading.
    LoadServiceConfig();
    CreateItemModels();
    if (_saveService) _saveService->RegisterAndLoad(ItemSaveData::SaveKey, _saveData);
    LoadItems();
    ServiceLoadingComplete();
    _followCountChanges = true;
}

void ItemsService::OnDestroy() {
    // Switched off before the base class shuts down, so a count change during that is neither
    // saved nor auto-used.
    _followCountChanges = false;
    Core::ServiceWithConfig<MainItemsConfig>::OnDestroy();
}

void ItemsService::CreateItemModels() {
    _groups.clear();
    for (const ItemsGroup& group : Config().ItemGroups) {
        if (FindGroup(group.Id)) {
            Engine::Log::Error("ItemsService: the group " + group.Id + " is configured twice; the later one is left out", this);
            continue;
        }
        GroupModels& models = _groups.emplace_back(GroupModels{group.Id, {}});
        for (const ItemConfig& item : group.Items) {
            // Searches the group being filled, which is already in _groups, so a repeat within the
            // group is found. The same id in another group is allowed.
            if (GetItem(item._id, group.Id)) {
                Engine::Log::Error("ItemsService: the item " + group.Id + "/" + item._id +
                                       " is configured twice; the later one is left out",
                                   this);
                continue;
            }
            // The flag is read when the count changes, not when the model is made, so models built
            // during loading are followed afterwards. Each model is held by pointer and keeps its
            // address when the vectors grow.
            models.items.push_back(std::make_unique<ItemModel>(item, group.Id, [this](ItemModel& changed) {
                if (_followCountChanges) OnItemCountChanged(changed);
            }));
        }
    }
}

void ItemsService::LoadItems() {
    if (!_saveData.startItemsInited) {
        GiveStartItems();
        return;
    }
    for (const ItemDataVO& record : _saveData.items) {
        // A record whose item is no longer configured is skipped but stays in the save data. A
        // configured item without a record keeps the count 0, as start counts are given only on
        // the first run.
        if (ItemModel* item = GetItem(record.itemId, record.itemGroup)) item->SetCount(record.ItemCount);
    }
}

void ItemsService::GiveStartItems() {
    for (GroupModels& group : _groups) {
        for (const std::unique_ptr<ItemModel>& item : group.items) {
            item->SetCount(Config().GetStartItemCount(item->ID(), item->Group()));
            // Changes are not followed yet, so the record is added by hand. The count is read back
            // from the model, which has turned a negative start count into 0.
            _saveData.items.push_back({item->ID(), item->Group(), item->Count()});
        }
    }
    // Set before saving, so the flag goes with the counts; without it the next load would give the
    // start items again.
    _saveData.startItemsInited = true;
    if (_saveService) _saveService->Save(true);
}

ItemsService::GroupModels* ItemsService::FindGroup(const std::string& group) {
    const auto found = std::ranges::find(_groups, group, &GroupModels::id);
    return found == _groups.end() ? nullptr : &*found;
}

std::optional<std::vector<ItemModel*>> ItemsService::GetAllGroupItems(const std::string& group) {
    GroupModels* models = FindGroup(group);
    if (!models) return std::nullopt;
    std::vector<ItemModel*> items;
    for (const std::unique_ptr<ItemModel>& item : models->items) items.push_back(item.get());
    return items;
}

ItemModel* ItemsService::GetItem(const std::string& id, const std::string& group) {
    GroupModels* models = FindGroup(group);
    if (!models) return nullptr;
    const auto found = std::ranges::find_if(models->items, [&](const auto& item) { return item->ID() == id; });
    return found == models->items.end() ? nullptr : found->get();
}

void ItemsService::OnItemCountChanged(ItemModel& item) {
    // Auto-use comes before the save, so that the count recorded last is the one left over.
    if (item.AutoUse() && item.Count() > 0) AutoUseWhileAvailable(item);
    SaveItem(item);
}

void ItemsService::AutoUseWhileAvailable(ItemModel& item) {
    // Inside the loop of this item a count change is only saved: the loop goes on with it.
    if (!_autoUsing.insert(&item).second) return;
    // With 3 chests, the first use sets the count to 2; that change re-enters OnItemCountChanged,
    // finds the item in _autoUsing and only saves. The loop then goes on with 2 and 1 until the
    // count is 0.
    while (item.Count() > 0) {
        const int before = item.Count();
        UseItem(item, true);
        if (item.Count() >= before) break;  // not consumed by its use, or it gave itself back
    }
    // An item left in the set would never be auto-used again.
    _autoUsing.erase(&item);
}

DropTableRewardData ItemsService::UseItems(const std::vector<ItemModel*>& items) {
    DropTableRewardData rewards;
    for (ItemModel* item : items) {
        if (item) rewards.Merge(UseItem(*item, true));
    }
    return rewards;
}

DropTableRewardData ItemsService::UseItem(ItemModel& item, bool applyRewards) {
    if (item.Count() < 1) {
        Engine::Log::Error("Can't use " + item.Group() + "/" + item.ID() + " because item count is less than 1", this);
        return {};
    }
    DropTableRewardData rewards;
    // The chest used up and what it gave reach the save in one write.
    const Core::SaveWriteHold hold(_saveService.Get());
    if (item.Group() == MainItemsConfig::ChestGroup) {
        const ChestConfig* chest = item.ChestData();
        if (!chest || !_dropTables) {
            // Consuming a chest that cannot open would lose it for nothing.
            Engine::Log::Error("Can't open " + item.Group() + "/" + item.ID() +
                                   (chest ? ": there is no drop-table service" : ": it has no chest data"),
                               this);
            return {};
        }
        rewards = _dropTables->OpenDropTableById(chest->dropTableId, applyRewards).value_or(DropTableRewardData{});
        // The count is read after the opening, because the opening may have granted this very
        // chest: from 1, a gain of one makes 2, and 1 is stored.
        item.SetCount(item.Count() - 1);
    }
    // Items outside the chest group arrive here with empty rewards and an unchanged count. The
    // write hold lasts until the return, so it also covers what the callback and the listeners
    // save.
    if (item.AutoUse() && _autoUseAction) _autoUseAction(item, rewards);
    _itemUsed.Raise(item);
    return rewards;
}

void ItemsService::SaveItem(const ItemModel& item) {
    const auto record = std::ranges::find_if(_saveData.items, [&](const ItemDataVO& saved) {
        return saved.itemGroup == item.Group() && saved.itemId == item.ID();
    });
    if (record != _saveData.items.end()) {
        record->ItemCount = item.Count();
    } else {
        // Reached by an item that had no record yet, such as one configured after the first run.
        _saveData.items.push_back({item.ID(), item.Group(), item.Count()});
    }
    if (_saveService) _saveService->Save(false);
}

}  // namespace Tintora::Economy
