#pragma once
// The settings store as game code calls it: Settings::GetInt("SoundOn", 1). The app (or a
// test harness) owns the SettingsStore and hands it over with Use(); until then reads give
// defaults and writes are refused with an error line, so a missing set-up shows in the log.

#include <cstdint>
#include <string_view>

#include "engine/core/SettingsStore.h"

namespace pelmora {

class Settings {
public:
    // The store stays owned by the caller and must outlive its use; nullptr detaches.
    static void Use(SettingsStore* store);
    static SettingsStore* Current();

    static bool HasKey(std::string_view key);
    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    // False when no store is in use and the change is dropped; a write that fails later is
    // logged by the store, and Save() reports it.
    static bool SetInt(std::string_view key, std::int32_t value);
    static bool DeleteKey(std::string_view key);
    static bool Save();
};

}  // namespace pelmora
