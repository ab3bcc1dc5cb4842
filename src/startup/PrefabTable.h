#pragma once
// The common part of the screen and component tables, over the generic cached
// config-table manager: lookup by id, the template of a row, review-mode ids.
//
// The built-in copy is the resource "Configure/thrift/<name>"; the downloaded
// copy is "Configure/thrift/<name>.bytes" under the data folder. A downloaded
// copy that is missing or does not decode leaves the built-in one in force.
// The tables read through DataSources, which the client's start (or a test)
// wires to the app.

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/DataSources.h"
#include "data/tables/TavDataManager.h"
#include "platform/core/App.h"
#include "platform/res/Resources.h"
#include "protocol/rules/ScreenIds.h"
#include "startup/ClientApp.h"
#include "startup/ResPathMgr.h"

namespace com::oru::data {

using PrefabTemplate = std::shared_ptr<const platform::res::Template>;

template <class ListT, class ItemT>
class PrefabTable : public com::oru::manager::DefaultTavDataCacheManager<ListT, ItemT> {
    using Base = com::oru::manager::DefaultTavDataCacheManager<ListT, ItemT>;

public:
    using Row = std::shared_ptr<ItemT>;

    PrefabTable(std::string managerName, std::string tableName)
        : Base(std::move(managerName)), m_table(std::move(tableName)) {}

    const std::string& tableName() const { return m_table; }

    // The downloaded copy when it decodes, else the built-in one.
    bool LoadData() override { return this->LoadFixedFile(m_table); }
    using Base::LoadData;
    // The built-in copy only (the manager's wake-up).
    bool LoadBuiltIn() { return this->LoadData(com::oru::manager::fixedBuiltinPath(m_table)); }
    bool isLoaded() const { return this->m_list != nullptr; }

    // The row's path; empty when there is no row.
    std::string GetLoadPath(std::int32_t id) override {
        Row row = this->GetItem(id);
        if (!row || !row->Path()) return {};
        return *row->Path();
    }

    // Review-mode ids share the rows of their base ids.
    PrefabTemplate LoadPrefab(int id) {
        id = screens::baseId(id);
        if (auto hit = this->cached(id)) return hit;
        Row row = this->GetItem(id);
        if (!row) return nullptr;
        return loadPath(row->Path());
    }

    // Every row in file order.
    std::vector<Row> rows() const {
        if (!this->m_list) return {};
        return *this->m_list;
    }
    // Replaces the rows (fixtures, and tables built by code).
    void setRows(std::vector<Row> rows) { this->set_List(std::make_shared<std::vector<Row>>(std::move(rows))); }
    void reset() {
        this->resetManager();
        this->ClearCache();
    }

protected:
    // A downloaded table must keep the rows the client cannot do without, and every row's
    // template path must be one the resources accept.
    bool canServe(const ListT& table, std::string* why) const override {
        const auto& items = table.Items();
        for (std::int32_t id : m_required) {
            const bool present = items && std::any_of(items->begin(), items->end(), [id](const Row& r) {
                return r && r->Id() == id;
            });
            if (!present) {
                if (why) *why = "no row " + std::to_string(id);
                return false;
            }
        }
        if (items)
            for (const Row& r : *items)
                if (r && r->Path() && !r->Path()->empty() && !platform::res::Resources::isSafePath(*r->Path())) {
                    if (why) *why = "row " + std::to_string(r->Id()) + " names a path outside the resources";
                    return false;
                }
        return true;
    }
    // The ids a downloaded table must have rows for.
    void setRequiredRows(std::vector<std::int32_t> ids) { m_required = std::move(ids); }

    static PrefabTemplate loadPath(const std::optional<std::string>& path) {
        platform::App* app = core::clientApp();
        if (!app || !path || path->empty()) return nullptr;
        auto& resources = app->resources();
        return resources.loadTemplate(manager::ResPathMgr::Instance().GetResPath(resources, *path));
    }

private:
    std::string m_table;
    std::vector<std::int32_t> m_required;
};

}  // namespace com::oru::data
