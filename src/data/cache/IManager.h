#pragma once
// The observer contract shared by the bag, general, cool-down and quest caches: an ordered
// list of items, an ordered list of observers, and a notice to every observer after each
// change of the content.

#include <cstdint>
#include <memory>
#include <vector>

namespace com::varn::data::cache {

enum class UpdateType : std::uint8_t { Add = 1, Remove = 2, Update = 3 };

enum class UpdateItemType : std::uint8_t {
    Package = 1,
    General = 2,
    Goods = 3,
    CDTime = 4,
    Player = 5,
    Task = 6,
    TaskInfo = 7,
    TaskNotify = 8,
    Friend = 9,
    GeneralAttribute = 10,
};

class IUpdateItem {
public:
    virtual ~IUpdateItem() = default;
    virtual UpdateItemType GetUpdateItemType() const = 0;
    // 0 when both denote the same entry by the cache's identity rule, anything else otherwise.
    virtual int CompareTo(const IUpdateItem& other) const = 0;
};

using ItemPtr = std::shared_ptr<IUpdateItem>;
using ItemList = std::vector<ItemPtr>;
using ItemListPtr = std::shared_ptr<ItemList>;

class IUpdater {
public:
    virtual ~IUpdater() = default;
    // item may be null for the task cache's info and notice items before they exist.
    virtual void UpdateItem(const ItemPtr& item, UpdateType type) = 0;
    // The cache's own list, not a copy; null where a cache announces "no list" (task cache).
    virtual void UpdateItemList(const ItemListPtr& items) = 0;
};

class IPackageUpdater : public virtual IUpdater {};
class IGeneralUpdater : public virtual IUpdater {};
class ITaskUpdater : public virtual IUpdater {};
class ICDUpdater : public virtual IUpdater {};
class IGeneralAttriUpdater : public virtual IUpdater {};

class IManager {
public:
    virtual ~IManager() = default;
    IManager(const IManager&) = delete;
    IManager& operator=(const IManager&) = delete;

    virtual void regist(IUpdater* listener);
    virtual void unregist(IUpdater* listener);
    virtual int Contains(const IUpdateItem& item) const;

    void Init(ItemListPtr items);
    void Add(const ItemPtr& item);
    void Update(const ItemPtr& item);
    void Remove(const ItemPtr& item);
    void Clear();

    const ItemListPtr& Items() const { return items; }
    const std::vector<IUpdater*>& Listeners() const { return listeners; }
    bool IsRegistered(const IUpdater* listener) const;

protected:
    IManager();
    void CallUpdate(const ItemPtr& item, UpdateType type);
    virtual void CallUpdateAll();

    std::vector<IUpdater*> listeners;
    ItemListPtr items;
};

}  // namespace com::varn::data::cache
