/*
 * Holds the background images in an array made by the first LoadImage, with a count that serves
 * both as fill level and as index of the next slot. Lookups go by name, so an entry with a cleared
 * name is free.
 */
#include "world/map_images.h"

#include <string>

#include "device/jdib16.h"
#include "platform/wide_text.h"
#include "resources/fixed_string.h"

namespace vaelmoor {

SceneImageList::SceneImageList() = default;
// Defined here because unique_ptr needs the complete jDib16 to delete the array, and the header
// only declares it.
SceneImageList::~SceneImageList() = default;

jDib16* SceneImageList::GetEntry(int32_t index) {
  if (images_ == nullptr || index < 0 || index >= kCapacity) return nullptr;
  return &images_[index];
}

jDib16* SceneImageList::FindImage(const char16_t* name) {
  if (images_ == nullptr || count_ <= 0 || name == nullptr) return nullptr;
  for (int32_t i = 0; i < kCapacity; ++i) {
    // Only loaded entries have a name; a released one keeps its name but no texture.
    if (!images_[i].name.empty() && WcsICmp(images_[i].name, name) == 0) return &images_[i];
  }
  return nullptr;
}

jDib16* SceneImageList::LoadImage(const jString& baseFolder, const char16_t* name) {
  if (images_ == nullptr) {
    images_ = std::make_unique<jDib16[]>(kCapacity);
    count_ = 0;
  }
  if (count_ >= kCapacity || name == nullptr) return nullptr;
  jDib16& entry = images_[count_];
  const std::u16string path = std::u16string(baseFolder.view()) + name;
  if (!entry.LoadFile(path.c_str())) {
    // A failed load leaves the slot blank and uncounted, ready for the next try.
    entry.Reset();
    entry.name.clear();
    return nullptr;
  }
  ++count_;
  return &entry;
}

void SceneImageList::UnloadImage(const char16_t* name) {
  jDib16* entry = FindImage(name);
  if (entry == nullptr) return;
  entry->Reset();
  entry->name.clear();
  // With room for one image, the count returns to 0 and slot 0 is filled again.
  --count_;
}

void SceneImageList::Free() {
  images_.reset();
  count_ = 0;
}

}  // namespace vaelmoor
