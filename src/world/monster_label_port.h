#pragma once

#include <cstdint>
#include <string>

namespace vaelmoor {

// The monster dictionary and the map tests the monster labels ask. Implemented by the feature
// windows; main thread.
// Implemented by: features/
class MonsterLabelPort {
 public:
  virtual ~MonsterLabelPort() = default;
  // The dictionary's name of a monster kind (empty when none).
  virtual std::u16string EntryName(int32_t kind) = 0;
  // Rewrites `label` (which holds the entry name) into the label's text; 0 means no label.
  virtual int32_t LabelText(int32_t kind, std::u16string& label) = 0;
  virtual bool IsInfinityDungeonMap() = 0;
  // Whether the current map shows monster labels at all.
  virtual bool IsMonsterLabelMap() = 0;
  // Whether a restricted-view player still sees this monster kind.
  virtual bool IsRestrictedViewMonster(int32_t kind) = 0;
};

// No dictionary: no label anywhere; every monster is seen.
class NullMonsterLabelPort final : public MonsterLabelPort {
 public:
  std::u16string EntryName(int32_t) override { return {}; }
  int32_t LabelText(int32_t, std::u16string&) override { return 0; }
  bool IsInfinityDungeonMap() override { return false; }
  bool IsMonsterLabelMap() override { return false; }
  bool IsRestrictedViewMonster(int32_t) override { return true; }
};

// The installed port (not owned); null restores the null one. Main thread.
void SetMonsterLabelPort(MonsterLabelPort* port);
MonsterLabelPort& GetMonsterLabelPort();

}  // namespace vaelmoor
