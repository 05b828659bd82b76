#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "device/sprite_instance.h"
#include "objects/game_object.h"
#include "resources/fixed_string.h"

namespace vaelmoor {

class jObject_Effect;

// An NPC dressed in equipment, one slot of the scene's equipment-NPC pool: a body drawn with up
// to eleven equipment parts in front of and behind it by layer code, chattering, blinking and
// carrying an optional quest mark. It does not walk; it only falls onto floors and stays inside
// the map. The base's kindState is the walk mode from the type record.
//
// Main thread only, parts included: the sprite reload after a resource reset must reach the
// parts (GetPartForGroup) from the main thread, never from its worker.
class jObject_EquipNPC : public jObject {
 public:
  static constexpr size_t kSpeechCapacity = 256;
  static constexpr int32_t kPartCount = 12;
  // Reset and the creators touch parts 0 to 10; part 11 keeps its state.
  static constexpr int32_t kResetPartCount = 11;

  jObject_EquipNPC();
  ~jObject_EquipNPC() override;

  static constexpr int32_t kSpeechTicks = 250;

  // Frame step, quest mark, speech, chatter, gravity, bounds, parts and blink; false without a
  // current frame record.
  bool Process() override;
  // The body and its parts by layer code; the colour tints the parts.
  void Draw(const Rect& view, int32_t colour) override;
  // The base reset, the quest mark removed and parts 0 to 10 reset.
  void Reset() override;

  // Dresses one part 0..10 with the avatar loaders' sprite and motion set: reset, the two
  // resources, enabled as the NPC is active, then synced. Other indexes are ignored.
  void SetPart(int32_t index, jSprite* sprite, jMotionSet* motions);
  // An enabled part 0..10 takes the NPC's position, scale, facing, loop, draw mode, motion and
  // frame.
  void SyncPart(int32_t index);
  void SyncParts();
  // The part that shows a sprite-resource group, or null for a group no part shows.
  CSpriteInstance* GetPartForGroup(int32_t group);
  // True attaches the quest mark when none is attached; false removes it.
  void SetQuestMark(bool show);
  // Copies a line into speechText, cut to its capacity, and starts the fade-in.
  void SetSpeech(std::u16string_view line);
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
  int32_t blinkCount = 0;                     // frames of the eyes-closed image left
  // As the plain NPC's: the dialogue script's last words and the page of its last quest talk.
  std::u16string lastSpokenText;
  int32_t currentPage = 0;
  std::array<CSpriteInstance, kPartCount> parts;
};

}  // namespace vaelmoor
