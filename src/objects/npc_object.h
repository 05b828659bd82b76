#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "objects/game_object.h"
#include "resources/fixed_string.h"

namespace vaelmoor {

// An NPC, one slot of the scene's NPC pool: it stands, idles or roams around its spawn point,
// follows the floors, chatters now and then and can carry a quest mark. Its behaviour is keyed on
// the motion: 0 stand, 1 idle action, 2 walk, 3 jump, 4 fall. The base's kindState is the
// movement kind from the type record (0 static, 1 idles, 2 walks, 3 jumps). Main thread.
class jObject_NPC : public jObject {
 public:
  static constexpr size_t kSpeechCapacity = 256;
  static constexpr int32_t kSpeechTicks = 250;

  jObject_NPC();
  ~jObject_NPC() override;

  // Frame step, quest mark, speech timer, then Update; false without a current frame record.
  bool Process() override;
  // The current frame when it lies on the screen; the colour is not used.
  void Draw(const Rect& view, int32_t colour) override;
  // The base reset and the quest mark removed; the other NPC fields are the creator's to set,
  // and the scene clears names and paths itself when it empties its NPC index.
  void Reset() override;

  // 0 exclamation, 1 in progress, 2 completed, other values remove the mark. Showing is ignored
  // while a mark is attached.
  void SetQuestMark(int32_t kind);
  void ShowQuestMark(bool show);
  // Copies a line into speechText, cut to its capacity, and starts the fade-in.
  void SetSpeech(std::u16string_view line);

  // The per-frame behaviour; false without a world scene.
  bool Update();
  void UpdateStand();
  void UpdateAction();
  void UpdateWalk();
  void UpdateJump();
  void UpdateFall();
  void StepOnGround();
  void StepInAir();

  int32_t roamRange = 0;    // walk range along x from the spawn point
  int32_t jumpRequest = 0;  // set to jump or after walking off an edge; cleared on landing
  int32_t scriptFlag = 0;   // the type record's index value: 0 or more registers the NPC
  jString displayName;
  std::string chatScriptPath;                          // narrow text
  std::string scriptPath;                              // narrow text
  std::array<char16_t, kSpeechCapacity> speechText{};  // the second text; empty when [0] is 0
  int32_t speechTicks = 0;                             // the balloon shows while above 0
  float speechAlpha = 0.0f;                            // the balloon's opacity, 0.0 to 1.0
  int16_t stateValue16 = 0;                            // cleared by the creators
  int32_t stateValue32 = 0;
  int32_t nameLabel = 0;  // non-zero shows the name label
  int32_t lateDraw = 0;
  std::unique_ptr<jObject> questMark;  // owned
  // What the dialogue script said last (NPC_SAY and the quest pages) and the page of the last
  // quest talk; the stage shows the dialogue only when the text is not empty.
  std::u16string lastSpokenText;
  int32_t currentPage = 0;
};

}  // namespace vaelmoor
