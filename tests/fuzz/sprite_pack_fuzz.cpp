// Sprite packs (.csp) and motion packs (.cmo) through the effect group's readers, picked by the
// input's first byte: a sprite pack read lazily (then every record read on its own, as the id
// lookups do), one read with its images, and motion packs of the first and second kind.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "resources/effect_group.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vaelmoor;
  const fuzz::Choice choice = fuzz::TakeChoice(data, size);
  fuzz::WriteInput("input.pak", choice.rest.data(), choice.rest.size());
  const std::u16string path = u"input.pak";
  EffectGroup group;
  switch (choice.selector % 4) {
    case 0:
      if (group.OpenSpritePack(path, false)) {
        const auto count = static_cast<int32_t>(group.spriteEntries.size());
        for (int32_t i = -1; i <= count; ++i) LoadPackRecordSprite(group, i, path);
        // A loaded entry is answered without the file.
        for (int32_t i = 0; i < count; ++i) LoadPackRecordSprite(group, i, path);
      }
      break;
    case 1:
      group.OpenSpritePack(path, true);
      break;
    case 2:
      group.OpenMotionPack(path);
      break;
    default:
      group.OpenMotionPack2(path);
      break;
  }
  for (const auto& entry : group.motionEntries) entry->HasId(0);
  return 0;
}
