#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "device/sprite_instance.h"
#include "objects/game_object.h"
#include "resources/fixed_string.h"

namespace vaelmoor {

class jObject_Effect;

// An NPC dressed in equipment, one slot of the scene's equipment-NPC pool. For now it carries the
// fields the scene's creators and drawing use and its twelve part sprites; its behaviour comes
// later. The base's kindState is the walk mode from the type record.
class jObject_EquipNPC : public jObject {
 public:
  static constexpr size_t kSpeechCapacity = 256;
  static constexpr int32_t kPartCount = 12;
  // Reset and the creators touch parts 0 to 10; part 11 keeps its state.
  static constexpr int32_t kResetPartCount = 11;

  jObject_EquipNPC();
  ~jObject_EquipNPC() override;

  // The base reset, the quest mark removed and parts 0 to 10 reset.
  void Reset() override;
  // Resets one part's sprite instance; an index outside 0..11 is ignored.
  void ResetPart(int32_t index);
  // The creators reset parts 0 to 10 one by one before dressing the NPC.
  void ResetPart0() { ResetPart(0); }
  void ResetPart1() { ResetPart(1); }
  void ResetPart2() { ResetPart(2); }
  void ResetPart3() { ResetPart(3); }
  void ResetPart4() { ResetPart(4); }
  void ResetPart5() { ResetPart(5); }
  void ResetPart6() { ResetPart(6); }
  void ResetPart7() { ResetPart(7); }
  void ResetPart8() { ResetPart(8); }
  void ResetPart9() { ResetPart(9); }
  void ResetPart10() { ResetPart(10); }

  int32_t roamRange = 0;
  int32_t jumpRequest = 0;
  int32_t questFlag = 0;  // the type record's index value: 0 or more registers the NPC
  jString displayName;
  std::string chatScriptPath;  // narrow text
  std::string npcScriptPath;   // narrow text
  std::array<char16_t, kSpeechCapacity> speechText{};
  int32_t speechCountdown = 0;
  float speechFade = 0.0f;  // balloon text scale, grows to 1.0
  jString auxText;          // the second text
  int16_t stateValue16 = 0;
  int32_t stateValue32 = 0;
  int32_t nameLabel = 0;
  int32_t lateDraw = 0;
  std::unique_ptr<jObject_Effect> questMark;  // owned
  std::array<CSpriteInstance, kPartCount> parts;
};

}  // namespace vaelmoor
