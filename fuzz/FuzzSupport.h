#pragma once
// What every fuzz program shares: a quiet log, inputs holding several texts, and what every
// catalogue the readers produce must hold whatever text they were given. A broken promise
// aborts, so the fuzzer keeps the input that broke it. Include it from one source per program.

#include "engine/core/Log.h"
#include "rules/Category.h"
#include "rules/TextFields.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace pelmora {

// The readers log every malformed line they meet; the fuzzer meets millions.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::SetStandardErrorEnabled(false);
    return 0;
}

inline void Require(bool condition) {
    if (!condition) std::abort();
}

// Inputs hold several texts one after the other, each ended by a zero byte.
inline std::vector<std::string_view> FuzzTexts(const std::uint8_t* data, std::size_t size) {
    return SplitFields(std::string_view(reinterpret_cast<const char*>(data), size), '\0');
}

inline void RequireSoundShape(const Item& item) {
    Require(!(item.isSplitPair && item.isSymmetricPair));
    Require(item.isSplitPair || item.splitTextureName.empty());
    if (!item.isFromSprite) Require(item.localIndex == 0 && !item.isSymmetricPair && !item.isSplitPair);
}

// The lock type an item gets from one status list: its entry, or free past the end.
inline bool HasLockTypeFrom(const Item& item, const std::vector<int>& lockStatuses) {
    const bool hasStatus = item.index >= 0 && static_cast<std::size_t>(item.index) < lockStatuses.size();
    return item.lockType == (hasStatus ? lockStatuses[static_cast<std::size_t>(item.index)] : 0);
}

inline void RequireSoundItem(const Item& item, const std::vector<int>& lockStatuses) {
    RequireSoundShape(item);
    Require(HasLockTypeFrom(item, lockStatuses));
}

inline void RequireDistinctNames(const std::vector<Category>& categories) {
    for (std::size_t position = 0; position < categories.size(); ++position) {
        Require(FindCategory(categories, categories[position].name) == position);
    }
}

}  // namespace pelmora
