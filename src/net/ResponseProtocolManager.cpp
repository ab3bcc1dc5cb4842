#include "net/ResponseProtocolManager.h"

#include "data/tables/DataSources.h"
#include "platform/core/Log.h"
#include "protocol/Codec.h"

#include "platform/core/AppSettings.h"

#include <fstream>
#include <set>
#include <iterator>
#include <vector>

namespace com::oru::data {

ResponseProtocolManager::ResponseProtocolManager(protocol::ClassTable classes) : m_classes(classes) {}

ResponseProtocolManager& ResponseProtocolManager::Instance() {
    static ResponseProtocolManager manager;
    return manager;
}

std::shared_ptr<protocol::TBase> ResponseProtocolManager::InstanceProtocol(int Id) const {
    auto list = rows();
    const ResponseItem* row = nullptr;
    if (list->Items()) {
        for (const auto& item : *list->Items()) {
            if (item && IsMatch(*item, Id)) {
                row = item.get();
                break;
            }
        }
    }
    std::string message;
    if (!row) {
        message = "no row";
    } else if (auto value = protocol::createStruct(m_classes, row->ClsName().value_or(""))) {
        return value;
    } else {
        message = "no struct class " + row->ClsName().value_or("");
    }
    platform::Log::error("InstanceProtocol:::error=" + message + "/id=" + std::to_string(Id));
    return nullptr;
}

void ResponseProtocolManager::setRows(std::shared_ptr<const ResponseItemList> list) {
    if (!list) list = std::make_shared<ResponseItemList>();
    std::lock_guard lock(m_mutex);
    m_rows = std::move(list);
}

std::shared_ptr<const ResponseItemList> ResponseProtocolManager::rows() const {
    std::lock_guard lock(m_mutex);
    return m_rows;
}

std::string ResponseProtocolManager::check(const ResponseItemList& list) const {
    std::set<int> ids;
    if (list.Items()) {
        for (const auto& item : *list.Items()) {
            if (!item) continue;
            const std::string cls = item->ClsName().value_or("");
            if (!protocol::createStruct(m_classes, cls))
                return "row " + std::to_string(item->Id()) + " names no known class " +
                       platform::cutForMessage(cls);
            ids.insert(item->Id());
        }
    }
    for (int id : kRequiredIds)
        if (!ids.count(id)) return "no row for response " + std::to_string(id);
    return {};
}

bool ResponseProtocolManager::LoadData(std::span<const std::uint8_t> bytes, std::string* error) {
    auto decoded = protocol::decode<ResponseItemList>(bytes);
    if (!decoded) {
        if (error) *error = "ResponseItemList: " + decoded.error;
        return false;
    }
    if (std::string why = check(*decoded.value); !why.empty()) {
        if (error) *error = "ResponseItemList: " + why;
        return false;
    }
    setRows(std::move(decoded.value));
    return true;
}

bool ResponseProtocolManager::LoadData(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read " + path;
        return false;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return LoadData(bytes, error);
}

bool ResponseProtocolManager::loadBuiltin(std::string* error) {
    auto path = com::oru::manager::DataSources::builtinDataRoot() / "Configure/thrift/ResponseItemList.bytes";
    return LoadData(path.string(), error);
}

}  // namespace com::oru::data
