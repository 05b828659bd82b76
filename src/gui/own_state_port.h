#pragma once

#include <cstdint>
#include <string>

namespace vaelmoor {

// What the lists read of the own character: inventory records, held items, level. Main thread.
class OwnStatePort {
 public:
  virtual ~OwnStatePort() = default;
  // Copies the 184-byte inventory record of a pocket slot; false when there is none.
  virtual bool GetItemRecord(int32_t pocket, int32_t index, uint8_t* record184) = 0;
  // Pocket 4 holds an item with an id above 8996000 and below 8997000.
  virtual bool FindItemInRange8996() = 0;
  // Pocket 4 holds an item with an id from 8950201 up to 8950304.
  virtual bool HasItemRange8950201() = 0;
  // Pocket 4 holds an item with an id from 8950231 up to 8950234.
  virtual bool HasItemRange8950231() = 0;
  // The own character's level.
  virtual int32_t PlayerLevel() = 0;
  // The stack counts of every inventory slot holding the item, added up.
  virtual int32_t CountHeldItems(int32_t itemId) = 0;
  // Whether a text is one of the emoticon shortcut texts (the shortcut-text check).
  virtual bool IsEmoticonText(const std::u16string& text) = 0;
  // The own character's name.
  virtual std::u16string OwnCharacterName() = 0;
};

// Installed until the own state installs its own: nothing held, level 0.
class NullOwnStatePort final : public OwnStatePort {
 public:
  bool GetItemRecord(int32_t, int32_t, uint8_t*) override { return false; }
  bool FindItemInRange8996() override { return false; }
  bool HasItemRange8950201() override { return false; }
  bool HasItemRange8950231() override { return false; }
  int32_t PlayerLevel() override { return 0; }
  int32_t CountHeldItems(int32_t) override { return 0; }
  bool IsEmoticonText(const std::u16string&) override { return true; }
  std::u16string OwnCharacterName() override { return {}; }
};

// Main thread. Null restores the null implementation; the port is not owned.
void SetOwnStatePort(OwnStatePort* port);
OwnStatePort& GetOwnStatePort();

}  // namespace vaelmoor
