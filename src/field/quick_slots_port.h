#pragma once

#include <cstdint>
#include <utility>

namespace vaelmoor {

// One quick-slot entry: the item (or skill) id, -1 when empty, and where it comes from.
struct QuickSlotEntry {
  int32_t itemId = -1;
  uint16_t pocket = 0xFFFF;
  uint16_t slot = 0xFFFF;
};

// The three quick-slot banks of 24 entries (4 rows of 6): the live bank, its backup and the
// second bar. Kept by the inventory and quick slots; main thread.
// Implemented by: ui/
class QuickSlotsPort {
 public:
  static constexpr int32_t kLive = 0;
  static constexpr int32_t kBackup = 1;
  static constexpr int32_t kSecondBar = 2;
  static constexpr int32_t kEntries = 24;
  static constexpr int32_t kColumns = 6;
  static constexpr int32_t kSkillReferences = 18;

  virtual ~QuickSlotsPort() = default;
  // Entry 0..23 of a bank; an empty entry outside them.
  virtual QuickSlotEntry Entry(int32_t bank, int32_t index) = 0;
  virtual void SetEntry(int32_t bank, int32_t index, const QuickSlotEntry& entry) = 0;
  // Reference 0..17 of the skill quick slots (three rows of six): (tab, index) of a skill
  // record; (-1, -1) when unused.
  virtual std::pair<int16_t, int16_t> SkillReference(int32_t index) = 0;
  // The quick slots as the soul form swaps them: the first 18 entries of the live bank (the
  // references with the id each names: its tab or pocket and index are the reference), of the
  // backup (the normal form's set while the soul form is on) and of the second bar (the soul
  // form's set). Entry 0..17; an empty entry outside them.
  static constexpr int32_t kBarLive = 0;
  static constexpr int32_t kBarNormalSave = 1;
  static constexpr int32_t kBarSoulSave = 2;
  virtual QuickSlotEntry BarEntry(int32_t set, int32_t index) = 0;
  virtual void SetBarEntry(int32_t set, int32_t index, const QuickSlotEntry& entry) = 0;
};

// Installed until the owner installs its own: every entry and reference empty, nothing stored.
class NullQuickSlotsPort final : public QuickSlotsPort {
 public:
  QuickSlotEntry Entry(int32_t, int32_t) override { return {}; }
  void SetEntry(int32_t, int32_t, const QuickSlotEntry&) override {}
  std::pair<int16_t, int16_t> SkillReference(int32_t) override { return {-1, -1}; }
  QuickSlotEntry BarEntry(int32_t, int32_t) override { return {}; }
  void SetBarEntry(int32_t, int32_t, const QuickSlotEntry&) override {}
};

// Null restores the null implementation. The port is not owned; main thread, at start-up.
void SetQuickSlotsPort(QuickSlotsPort* port);
QuickSlotsPort& GetQuickSlotsPort();

}  // namespace vaelmoor
