#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "resources/sprite.h"

namespace vaelmoor {

class jObject_Effect;
struct ItemData;
struct ItemTooltipCall;

// The element bonus of a level 1..10 for kind 1 or 2; 0 otherwise.
int32_t ElementBonus(int32_t level, int32_t kind);

// One property chance table: values 0-3 are kept as read, value 4 + L is the chance of element
// level L in 1/10000.
struct PropertyRecord {
  static constexpr int32_t kValues = 15;
  void Clear() { values.fill(0); }
  std::array<int32_t, kValues> values{};
};

// "minsick.pms": a u32 count, then records of 15 little-endian i32.
inline constexpr uint32_t kPropertyRecordBytes = PropertyRecord::kValues * 4;
static_assert(sizeof(PropertyRecord) == kPropertyRecordBytes);

// The element rules' one object: the element icons, the property chance tables, the property
// window's two animations, the element buff timers and the element of the last roll.
// Main thread.
class PropertyInventory {
 public:
  static constexpr int32_t kTables = 10;
  static constexpr int32_t kBuffs = 4;

  // Loads "Property_Inven.spr" and "<table folder>\minsick.pms"; a missing file leaves the
  // sprite null or the chances 0 and reports nothing.
  PropertyInventory();
  ~PropertyInventory();
  PropertyInventory(const PropertyInventory&) = delete;
  // The interface sprite the construction loads.
  static std::span<const char16_t* const> SpriteFiles();
  PropertyInventory& operator=(const PropertyInventory&) = delete;

  // True when a file could be read. A file that ends early keeps what it filled; records past
  // the ten tables are ignored.
  bool LoadPropertyFile(const char16_t* path);

  // The chance of element 1..5 at level 0..10 from the weapon (records 0-4) or armour (5-9)
  // tables; 0 for anything outside them.
  int32_t WeaponChance(int32_t element, int32_t level) const;
  int32_t ArmorChance(int32_t element, int32_t level) const;

  // The two rolls of an element attack: true when the attacker's element takes effect.
  bool RollElementResistW(uint8_t atkElement, int8_t atkLevel, uint8_t defElement, int8_t defLevel);
  bool RollElementResistA(uint8_t atkElement, int8_t atkLevel, uint8_t defElement, int8_t defLevel);
  // An element effect reached the own character.
  void OnEffectHit(const jObject_Effect& effect);

  // The item tooltip's element title ("<element-level name> <text>", at most 127 characters);
  // false, with nothing queued, for an element or level without a name.
  static bool AddElementNameLine(ItemTooltipCall& call, const ItemData& item, uint32_t colour,
                                 std::u16string_view text);
  // The element block: element, level, the bonus of kind 1 or 2 and the count.
  static void AddElementTooltipLines(ItemTooltipCall& call, const ItemData& item, int32_t kind);

  // The element state word of the last armour roll: element bits 0-2, level bits 3-6, active
  // bit 8.
  uint16_t GetElementStateWord() const;
  // Starts or refreshes (clear 0) or ends (clear 1) the buff of element 1, 2, 3 or 5.
  void SetElementBuff(uint8_t element, int8_t clear);
  // Once per frame: counts the buffs down and announces an ended one to the peers.
  void UpdateElementBuffs();
  // The element flags of one character (message 0x01F5, 24 bytes; an entry of 0x01F6,
  // 12 bytes: the id and the five flags).
  void OnElementState(const uint8_t* record, size_t size);
  void OnElementStateEntry(const uint8_t* entry);

  // The property window's element attach (mode 500012) and rainbow upgrade (mode 500013):
  // the confirms check the slots and the cost and start a 200-frame animation, whose last frame
  // sends the request; the server's result (0x01E9, 0x01E7, 16 bytes each) ends it.
  void OnClick();
  void OnRainbowClick();
  // One frame each; the own state's frame step runs the rainbow first.
  void UpdateAttachEffect();
  void UpdateRainbowEffect();
  // The flying icons over the item-process window: the own state's window particles (layer 0)
  // and its window effect objects, shifted by (x, y) for the draw.
  void DrawWindowEffects(int32_t x, int32_t y);
  void OnAttachResult(const uint8_t* record, size_t size);
  void OnRainbowResult(const uint8_t* record, size_t size);

  uint8_t GetRainbowActive() const { return rainbowActive; }
  void SetRainbowActive(uint8_t value) { rainbowActive = value; }
  uint32_t GetRainbowFrame() const { return rainbowFrame; }
  void SetRainbowFrame(uint32_t value) { rainbowFrame = value; }
  uint8_t GetAttachActive() const { return attachActive; }
  void SetAttachActive(uint8_t value) { attachActive = value; }
  uint32_t GetAttachFrame() const { return attachFrame; }
  void SetAttachFrame(uint32_t value) { attachFrame = value; }
  uint32_t GetBuffItemId() const { return buffItemId; }
  void SetBuffItemId(uint32_t value) { buffItemId = value; }
  int32_t GetRolledElement() const { return rolledElement; }
  void SetRolledElement(int32_t value) { rolledElement = value; }
  int32_t GetRolledLevel() const { return rolledLevel; }
  void SetRolledLevel(int32_t value) { rolledLevel = value; }
  int32_t GetBuffTimer(int32_t index) const;
  void SetBuffTimer(int32_t index, int32_t value);
  int8_t GetLastElement() const { return lastElement; }
  void SetLastElement(int8_t value) { lastElement = value; }
  int8_t GetLastLevel() const { return lastLevel; }
  void SetLastLevel(int8_t value) { lastLevel = value; }
  const jSprite* IconSprite() const { return iconSprite.get(); }
  const PropertyRecord& Table(int32_t index) const { return tables[static_cast<size_t>(index)]; }

  uint8_t rainbowActive = 0;
  uint32_t rainbowFrame = 0;
  uint8_t attachActive = 0;
  uint32_t attachFrame = 0;
  int32_t glowAlpha = 0;
  int32_t glowFalling = 0;
  // The icons the attach animation still spawns.
  float spawnCounter = 0.0f;
  std::unique_ptr<jSprite> iconSprite;
  uint32_t buffItemId = 0;
  int32_t rolledElement = 0;
  int32_t rolledLevel = 0;
  std::array<int32_t, kBuffs> buffTimer{};
  std::array<PropertyRecord, kTables> tables{};
  int8_t lastElement = -1;
  int8_t lastLevel = -1;

 private:
  static int32_t Chance(const PropertyRecord& record, int32_t level);
};

// The run's instance (null before the preload made it), its creation (replacing an earlier one)
// and its release at shutdown.
PropertyInventory* GetPropertyInventory();
PropertyInventory& CreatePropertyInventory();
void ReleasePropertyInventory();

}  // namespace vaelmoor
