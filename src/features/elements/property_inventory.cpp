/*
 * Loads the element chance tables and the icon sprite, answers chance lookups and owns the
 * process's one PropertyInventory. The constructor fills the object from files and ignores
 * failures, so lookups then read zeros. Outside code reaches the instance through
 * GetPropertyInventory, which returns null until CreatePropertyInventory has run and again after
 * ReleasePropertyInventory.
 */
#include "features/elements/property_inventory.h"

#include <cstring>
#include <string>
#include <vector>

#include "core/client_log.h"
#include "core/process_owned.h"
#include "core/resource_config.h"
#include "gamedata/file_cipher.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "resources/ui_sprite_loaders.h"

namespace vaelmoor {

namespace {

std::unique_ptr<PropertyInventory>& PropertyInventorySlot() {
  return ProcessOwned<std::unique_ptr<PropertyInventory>, struct PropertyInventorySlotTag>();
}

// The plain content of the file, deciphered in memory when it is enciphered.
bool ReadPropertyFile(const char16_t* path, std::vector<uint8_t>& content) {
  FileCipher cipher;
  // Only a file that is not enciphered goes on to the plain read; a damaged one is refused, so its
  // bytes are not parsed as records.
  switch (cipher.Decipher(path, kFileKindPropertyInventory, content)) {
    case FileCipher::Result::kDeciphered:
      return true;
    case FileCipher::Result::kDamaged:
      g_ClientLog.WriteLine("minsick.pms: damaged enciphered file; refused");
      return false;
    case FileCipher::Result::kNotEnciphered:
      break;
  }
  const auto resolved = ResolveDataPath(std::u16string_view(path));
  auto bytes = resolved ? ReadFileBytes(*resolved) : std::nullopt;
  if (!bytes) return false;
  content = std::move(*bytes);
  return true;
}

int32_t ReadI32(const uint8_t* at) {
  // The bytes are joined as unsigned, so that a high byte is not shifted into a sign bit: 10 27 00
  // 00 gives 0x2710, 10000.
  uint32_t value = static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 |
                   static_cast<uint32_t>(at[2]) << 16 | static_cast<uint32_t>(at[3]) << 24;
  return static_cast<int32_t>(value);
}

}  // namespace

std::span<const char16_t* const> PropertyInventory::SpriteFiles() {
  static constexpr const char16_t* kFiles[] = {u"Property_Inven.spr"};
  return kFiles;
}

PropertyInventory::PropertyInventory() {
  iconSprite = LoadUISpriteNew(SpriteFiles()[0], false);
  const std::u16string folder =
      ResourceConfig != nullptr ? ResourceFolderText(ResourceConfig->table_folder) : u"";
  const std::u16string path = folder + u"\\" + u"minsick.pms";
  LoadPropertyFile(path.c_str());
}

PropertyInventory::~PropertyInventory() = default;

bool PropertyInventory::LoadPropertyFile(const char16_t* path) {
  if (path == nullptr) return false;
  std::vector<uint8_t> content;
  if (!ReadPropertyFile(path, content)) return false;
  if (content.size() < 4) return true;
  const uint32_t count = static_cast<uint32_t>(ReadI32(content.data()));
  size_t at = 4;
  // The count is capped at the ten tables. A file of 70 bytes with count 2 fills record 0 from
  // bytes 4 to 63, then one value of record 1, and stops at byte 68, where four more bytes would
  // pass the end.
  for (uint32_t i = 0; i < count && i < static_cast<uint32_t>(kTables); ++i) {
    PropertyRecord& record = tables[i];
    for (int32_t v = 0; v < PropertyRecord::kValues; ++v) {
      // A file that ends early keeps the values it did not reach.
      if (at + 4 > content.size()) return true;
      record.values[static_cast<size_t>(v)] = ReadI32(content.data() + at);
      at += 4;
    }
  }
  return true;
}

int32_t PropertyInventory::Chance(const PropertyRecord& record, int32_t level) {
  if (level < 0 || level > 10) return 0;
  // Levels 0 to 10 map to values 4 to 14, the last of the 15.
  return record.values[static_cast<size_t>(4 + level)];
}

int32_t PropertyInventory::WeaponChance(int32_t element, int32_t level) const {
  if (element < 1 || element > 5) return 0;
  return Chance(tables[static_cast<size_t>(element - 1)], level);
}

int32_t PropertyInventory::ArmorChance(int32_t element, int32_t level) const {
  if (element < 1 || element > 5) return 0;
  // The armour tables follow the five weapon tables: element 3 reads tables[7] here and tables[2]
  // in WeaponChance.
  return Chance(tables[static_cast<size_t>(element + 4)], level);
}

int32_t PropertyInventory::GetBuffTimer(int32_t index) const {
  if (index < 0 || index >= kBuffs) return 0;
  return buffTimer[static_cast<size_t>(index)];
}

void PropertyInventory::SetBuffTimer(int32_t index, int32_t value) {
  if (index < 0 || index >= kBuffs) return;
  buffTimer[static_cast<size_t>(index)] = value;
}

PropertyInventory* GetPropertyInventory() {
  return PropertyInventorySlot().get();
}

PropertyInventory& CreatePropertyInventory() {
  // The old instance is destroyed before the new one is built, so the two do not exist together.
  // Pointers taken earlier from GetPropertyInventory are dead from here on.
  PropertyInventorySlot().reset();
  PropertyInventorySlot() = std::make_unique<PropertyInventory>();
  return *PropertyInventorySlot();
}

void ReleasePropertyInventory() {
  PropertyInventorySlot().reset();
}

}  // namespace vaelmoor
