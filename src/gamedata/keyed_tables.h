#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace vaelmoor {

struct ItemCooldownRecord {
  char16_t name[128] = {};
  int32_t itemId = 0;
  int32_t coolTime = 0;
  int32_t coolGroup = 0;
};

struct SocketRecord {
  int32_t a = 0, b = 0, c = 0, d = 0;
  bool flags[11] = {};  // columns E..O
};

struct SelectBoxRecord {
  int32_t a = 0, b = 0, c = 0;
  bool e = false;
  int32_t f = 0, h = 0, j = 0, k = 0;
};

struct WeaponAccRecord {
  int32_t id = 0;
  bool permissions[12] = {};
};

// The rows of the keyed tables, in file (or key) order; filled once at start-up, main thread.
std::vector<ItemCooldownRecord>& ItemCooldownTable();
std::vector<SocketRecord>& SocketTable();
std::vector<SelectBoxRecord>& SelectBoxTable();
std::vector<WeaponAccRecord>& WeaponAccList();

// Always true: an unreadable file leaves its table empty.
bool LoadItemCooldownTable(const char16_t* path);
bool LoadSocketTable(const char16_t* path);
bool LoadSelectBoxTable(const char16_t* path);
// One record per 20-byte TB_WEAPONACC record (key at 0, permission bytes at 8..19), in key order.
bool BuildWeaponAccList(const std::vector<std::array<uint8_t, 20>>& records);

// Item rules over these tables and the item database.
int32_t GetItemCooldownTime(int32_t itemId);
int32_t GetItemCooldownGroup(int32_t itemId);
bool IsItemAllowedInSlot(int32_t itemId, int32_t accessoryId);

}  // namespace vaelmoor
