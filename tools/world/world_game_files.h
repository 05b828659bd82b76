#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace vaelmoor::world {

// The data start-up's own game-data files, written through the client's record layouts and
// text-field scrambling, so the world and the loaders cannot drift apart.

struct WorldItem {
  int section;
  int32_t id;
  std::u16string name;
  // How many one inventory cell holds (0: the item does not say).
  int32_t stack = 0;
  // The level the item needs and its shop price (0: the item does not say).
  int32_t level = 0;
  uint32_t price = 0;
  // A usable item's description, the tooltip's green line (section 6), or a pet equipment's
  // text (section 15).
  std::u16string description;
  // A section-6 item's usable byte: 0 keeps the item off the quick-slot keys.
  uint8_t usable = 0;
  // Whether a shop takes the item and it may be dropped (its second code, 1).
  bool sellable = false;
  // Its category code: 1 marks an item the cash shop sells (0: a plain item).
  uint8_t kind = 0;
};

// The plain item file: the 50-value header (zero), then the 26 sections with their counts.
std::vector<uint8_t> ItemFileBytes(const std::vector<WorldItem>& items);

// One level row of a skill: its kind and the value it has at every level.
struct WorldSkillRow {
  int32_t kind;
  float value;
};
struct WorldSkill {
  int32_t id;
  std::u16string name;
  float cool_down;
  std::u16string description;
  uint8_t job = 1;  // the job the skill belongs to (value 1)
  uint8_t max_targets = 0;
  std::vector<WorldSkillRow> rows = {{1, 0.0f}};
  uint8_t raise_limit = 10;  // the level from which the skill windows stop offering a raise
  uint8_t max_level = 10;
};
// The plain skill-definition file: a count, then each skill with its level rows.
std::vector<uint8_t> SkillFileBytes(const std::vector<WorldSkill>& skills);

struct WorldWord {
  int32_t id;
  std::u16string text;
};
// The four word lists, in file order.
std::vector<uint8_t> WordListBytes(const std::array<std::vector<WorldWord>, 4>& lists);

// Skill counters: (skill id, count) pairs.
std::vector<uint8_t> SkillCountBytes(const std::vector<std::pair<int32_t, int32_t>>& pairs);

// Replaces the file at `root / relative` by its enciphered form for the cipher's file `kind`.
// The cipher resolves paths against the working directory, so it runs from `root`.
bool EncipherWorldFile(const std::filesystem::path& root, const std::filesystem::path& relative,
                       int kind);

}  // namespace vaelmoor::world
