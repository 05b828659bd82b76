#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vaelmoor {

// Resource list capacities.
inline constexpr int32_t kObjectResourceCapacity = 300;
inline constexpr int32_t kMonsterResourceCapacity = 450;
inline constexpr int32_t kUnitedCapacity[3] = {200, 250, 30};  // pet pool A, pet pool B, spirits

// Names of resource files are compared after turning '\' into '/' and folding case.
std::u16string NormalizeResourceName(std::u16string_view name);
bool SameResourceName(std::u16string_view a, std::u16string_view b);

// One fixed list of sprite sets or motion tables of the scene, made on first use. The object and
// monster lists fill from slot 0 (count = slots used); the united lists are addressed by slot
// and count only counts loads. Each slot remembers the normalised path it was loaded from, so a
// file is read once per map whatever name its own record carries.
template <class Resource>
class SceneResourceList {
 public:
  explicit SceneResourceList(int32_t capacity)
      : entries(std::make_unique<Resource[]>(static_cast<size_t>(capacity))),
        paths(static_cast<size_t>(capacity)),
        capacity(capacity) {}

  // The loaded slot whose own name or load path matches; null when none.
  Resource* Find(std::u16string_view name, std::u16string_view path) {
    const std::u16string key = NormalizeResourceName(path);
    for (int32_t i = 0; i < capacity; ++i) {
      if (paths[i].empty()) continue;
      if (paths[i] == key || SameResourceName(entries[i].name.view(), name)) return &entries[i];
    }
    return nullptr;
  }

  std::unique_ptr<Resource[]> entries;
  std::vector<std::u16string> paths;  // empty: slot not loaded
  int32_t capacity;
  int32_t count = 0;
};

}  // namespace vaelmoor
