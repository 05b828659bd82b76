/*
 * Builds what the sample world needs for a pet: its table, the sprite and motion files of its two
 * grades, and the look message that shows it beside its owner. The table and the message take the
 * pet's id and name from the same WorldSettings, so they agree when given the same settings. The
 * picture and motion helpers are tied as well: one draws two frames and the other plays frames 0
 * and 1. No state is kept between calls.
 */
#include "world/world_pet.h"

#include <algorithm>
#include <cstring>

#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "world/char_select_server.h"
#include "world/world_files.h"

namespace vaelmoor::world {
namespace {

constexpr uint16_t kLookChangeType = 92;
// The last byte written is the show flag at 179, so every offset below stays inside the message.
constexpr uint16_t kLookChangeSize = 192;
// Offsets of the look change the own summon fills.
constexpr size_t kCharacterAt = 12;
constexpr size_t kHairAt = 16;     // E4
constexpr size_t kEyesAt = 32;     // E6
constexpr size_t kCostumeAt = 36;  // E1
constexpr size_t kWeaponAt = 44;   // E0
constexpr size_t kPetIdAt = 52;
constexpr size_t kBaseLookAt = 68;
constexpr size_t kPetNameAt = 72;
// The name fills bytes 72 to 91, right up to the level at 92.
constexpr size_t kPetNameBytes = 20;
constexpr size_t kPetLevelAt = 92;
constexpr size_t kPetValue1At = 96;
constexpr size_t kPetValue2At = 100;
// The show flags of the worn parts: 1 keeps a part, 0 would hide it.
constexpr size_t kShowFlagsFirst = 153;
constexpr size_t kShowFlagsLast = 160;
constexpr size_t kLateShowFlags[] = {178, 179};
// Enough motions for every one a pet's routines select (0 to 13).
constexpr int32_t kPetMotions = 14;

std::vector<Canvas> PetFigure() {
  std::vector<Canvas> frames;
  for (int f = 0; f < 2; ++f) {
    Canvas c(kWorldPetWidth, kWorldPetHeight, kClear);
    c.FillCircle(20, 14, 11, kWorldPetColour);
    c.FillCircle(30 + f, 8, 6, kWorldPetColour);  // the head, nodding
    c.FillRect(31 + f, 6, 2, 2, kInk);            // the eye
    // The legs stand at x 12 and 24 in the first frame and 14 and 26 in the second, which reads as
    // a step.
    for (int leg = 0; leg < 2; ++leg) c.FillRect(12 + leg * 12 + f * 2, 23, 3, 7, kInk);
    frames.push_back(std::move(c));
  }
  return frames;
}

std::vector<uint8_t> PetMotionBytes(const std::string& name) {
  constexpr auto kFeet = static_cast<int16_t>(-kWorldPetHeight / 2);
  std::vector<WorldMotion> motions;
  // Every motion plays the same two frames, so whichever one a routine selects has a picture.
  for (int32_t i = 0; i < kPetMotions; ++i)
    motions.push_back({"motion" + std::to_string(i), {0, 1}, 8, kFeet});
  return MotionSetBytes(name, motions);
}

}  // namespace

std::vector<uint8_t> PetTableBytes(const WorldSettings& settings) {
  // "A" the id, "B" the name, the rest numbers; one sub-row per pet level, the per-row columns
  // read from the first.
  std::vector<int32_t> types(26, 0);
  // Column B is the one text column; its type must match the text put in row[1] below.
  types[1] = 2;
  std::vector<std::vector<EtbValue>> levels;
  for (int32_t level = 1; level <= kWorldPetLevels; ++level) {
    std::vector<EtbValue> row(26);
    // Turns a column letter into an index, so 'J' is 9. Only 'A' to 'Z' fit the 26 cells.
    const auto set = [&row](char column, int32_t value) { row[column - 'A'].number = value; };
    if (level == 1) {
      set('A', settings.field_pet_id);
      row[1].text = settings.field_pet_name;
      set('D', kWorldPetClass);
      set('E', 1);  // every mode from level 1
      set('F', 1);
      set('G', 1);
    }
    // Each level needs more growth and holds more than the last.
    set('J', kWorldPetExpNeeded * level);
    set('K', kWorldPetHp + kWorldPetHpPerLevel * (level - 1));
    set('L', kWorldPetStamina + kWorldPetStaminaPerLevel * (level - 1));
    set('M', 100);
    set('N', kWorldPetDefence + (level - 1));
    set('Q', 2);    // the fastest attack and pick-up cool-downs
    set('S', 100);  // reach
    set('U', kWorldPetMoveKind);
    set('V', 100);
    // The row is moved away here, so every `set` call, which writes through a reference to it,
    // must come before.
    levels.push_back(std::move(row));
  }
  return EtbSubRowFileBytes(types, levels, kWorldPetLevels);
}

std::vector<WorldFile> PetFiles() {
  std::vector<WorldFile> files;
  for (const char* grade : {"_1", "_2"}) {
    const std::string stem = std::string(kWorldPetStem) + grade;
    // The part after the last slash; without a slash, npos + 1 wraps to 0 and the whole stem is
    // kept.
    const std::string name = stem.substr(stem.rfind('/') + 1);
    files.push_back({stem + ".spr", SpriteFileBytes(name + ".spr", PetFigure())});
    files.push_back({stem + ".mot", PetMotionBytes(name + ".mot")});
  }
  return files;
}

// Gives an empty vector when the settings name no pet. Without a character, the body look comes
// from the settings and costume, hair and eyes stay 0.
std::vector<uint8_t> OwnPetLookMessage(const WorldSettings& settings,
                                       const CharListEntry* character) {
  if (settings.field_pet_id <= 0) return {};
  std::vector<uint8_t> m(kLookChangeSize, 0);
  WriteFieldMsgHeader(m.data(), kLookChangeType, kLookChangeSize, 0);
  uint8_t* p = m.data();
  PutLe32(p + kCharacterAt, settings.field_character_index);
  PutLe32(p + kWeaponAt, static_cast<uint32_t>(settings.field_weapon));
  PutLe32(p + kBaseLookAt, settings.field_body_look);
  if (character != nullptr) {
    const CharListEntry c = *character;
    // Replaces the settings' body look written above, so it must come after it.
    PutLe32(p + kBaseLookAt, c.body_id);
    PutLe32(p + kCostumeAt, c.worn_items[CharSelectTestServer::kCostumeItem]);
    PutLe32(p + kHairAt, c.worn_items[CharSelectTestServer::kHairItem]);
    PutLe32(p + kEyesAt, c.worn_items[CharSelectTestServer::kEyesItem]);
  }
  PutLe32(p + kPetIdAt, static_cast<uint32_t>(settings.field_pet_id));
  // Copies at most 19 bytes, so the zero-filled buffer always leaves an end mark: a 25-byte name
  // is cut to 19.
  std::memcpy(p + kPetNameAt, settings.field_pet_name.data(),
              std::min(settings.field_pet_name.size(), kPetNameBytes - 1));
  p[kPetLevelAt] = settings.field_pet_level;
  PutLe32(p + kPetValue1At, static_cast<uint32_t>(settings.field_pet_value1));
  PutLe32(p + kPetValue2At, static_cast<uint32_t>(settings.field_pet_value2));
  for (size_t at = kShowFlagsFirst; at <= kShowFlagsLast; ++at) p[at] = 1;
  for (size_t at : kLateShowFlags) p[at] = 1;
  return m;
}

}  // namespace vaelmoor::world
