/*
 * Keeps unowned manager pointers by id in one shared dictionary and reloads them in id order,
 * finishing with KWConfigures; a manager must unregister before it is destroyed.
 */
#include "data/tables/SuperManager.h"

#include "data/tables/KWConfigures.h"
#include "platform/core/Log.h"

#include <exception>
#include <vector>

namespace com::oru::manager {

SuperManager& SuperManager::Instance() {
    static SuperManager instance;
    return instance;
}

bool SuperManager::Regist(const std::string& id, IManager* manager) {
    if (manager == nullptr) return false;
    if (!m_dict.emplace(id, manager).second) {
        platform::Log::error("SuperManager:::Regist:::duplicate key " + id);
        return false;
    }
    return true;
}

void SuperManager::Unregist(const std::string& id) { m_dict.erase(id); }

void SuperManager::Reload() {
    // The pointers are copied first, so a manager that registers or unregisters during its own
    // Reload cannot invalidate the iteration; one added meanwhile waits for the next round.
    std::vector<IManager*> managers;
    for (auto& [id, manager] : m_dict) managers.push_back(manager);
    for (IManager* manager : managers) {
        try {
            manager->Reload();
        } catch (const std::exception& e) {
            platform::Log::error(std::string("SuperManager reload error =") + e.what());
        }
    }
    KWConfigures::Instance().Reload();
}

}  // namespace com::oru::manager
