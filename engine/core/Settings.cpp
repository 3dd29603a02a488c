/*
 * Forwards static settings calls to one store shared by the whole process. With no store set,
 * reads give the default, or false for HasKey, without logging, while SetInt, DeleteKey and Save
 * log an error and return false.
 */
#include "engine/core/Settings.h"

#include <string>

#include "engine/core/Log.h"

namespace pelmora {
namespace {

// Returns the pointer by reference so that Use can replace it; it is null until then.
SettingsStore*& CurrentStore() {
    static SettingsStore* store = nullptr;
    return store;
}

bool ReportNoStore(const std::string& call) {
    Log::Error("no settings store in use: " + call + " dropped");
    return false;
}

std::string Quoted(std::string_view key) { return "(\"" + std::string(key) + "\")"; }

}  // namespace

// The store is not owned, so it must outlive its use here; passing nullptr detaches it.
void Settings::Use(SettingsStore* store) { CurrentStore() = store; }

SettingsStore* Settings::Current() { return CurrentStore(); }

bool Settings::HasKey(std::string_view key) {
    const SettingsStore* store = CurrentStore();
    return store != nullptr && store->HasKey(key);
}

std::int32_t Settings::GetInt(std::string_view key, std::int32_t defaultValue) {
    const SettingsStore* store = CurrentStore();
    return store == nullptr ? defaultValue : store->GetInt(key, defaultValue);
}

bool Settings::SetInt(std::string_view key, std::int32_t value) {
    SettingsStore* store = CurrentStore();
    if (store == nullptr) return ReportNoStore("SetInt" + Quoted(key));
    store->SetInt(key, value);
    // True means only that a store received the call; Save passes on the store's own result.
    return true;
}

bool Settings::DeleteKey(std::string_view key) {
    SettingsStore* store = CurrentStore();
    if (store == nullptr) return ReportNoStore("DeleteKey" + Quoted(key));
    store->DeleteKey(key);
    return true;
}

bool Settings::Save() {
    SettingsStore* store = CurrentStore();
    return store == nullptr ? ReportNoStore("Save()") : store->Save();
}

}  // namespace pelmora
