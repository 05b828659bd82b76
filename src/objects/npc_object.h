#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "objects/game_object.h"
#include "resources/fixed_string.h"

namespace vaelmoor {

// An NPC, one slot of the scene's NPC pool. For now it carries the fields the scene's creators,
// its NPC index and its drawing use; its behaviour comes later. The base's kindState is the walk
// mode from the type record.
class jObject_NPC : public jObject {
 public:
  static constexpr size_t kSpeechCapacity = 256;

  jObject_NPC();
  ~jObject_NPC() override;

  // The base reset and the quest mark removed; the other NPC fields are the creator's to set,
  // and the scene clears names and paths itself when it empties its NPC index.
  void Reset() override;

  int32_t roamRange = 0;   // walk range along x from the spawn point
  int32_t scriptFlag = 0;  // the type record's index value: 0 or more registers the NPC
  jString displayName;
  std::string chatScriptPath;                          // narrow text
  std::string scriptPath;                              // narrow text
  std::array<char16_t, kSpeechCapacity> speechText{};  // the second text; empty when [0] is 0
  int32_t speechTicks = 0;                             // the balloon shows while above 0
  int16_t stateValue16 = 0;                            // cleared by the creators
  int32_t stateValue32 = 0;
  int32_t nameLabel = 0;  // non-zero shows the name label
  int32_t lateDraw = 0;
  std::unique_ptr<jObject> questMark;  // owned
};

}  // namespace vaelmoor
