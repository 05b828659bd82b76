#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace vaelmoor {

class MyStage;

// Routes one of the stage's own field messages (1011, 483, 482, 598, 606, 597, 550, 687, 688,
// 468, 547, 552, 553, 556, 765, 790, 792, 793, 867, 1851, 31, 763, 803, 900, 537, 446; 548 has
// nothing to do)
// to its MyStage handler with the received record; false for any other id. Main thread, inside a
// receive step.
bool OnStageHandlerMessage(MyStage& stage, uint32_t id, const uint8_t* record, size_t size);

// Message 790 (no body): the return to character selection. Refused with a box while a GUI
// handler's count or id pair is set or on an instance map; an open web window is closed
// instead; otherwise the per-login windows are torn down and the success reply is handed on.
void OnGoToCharacterSelect(MyStage& stage, const uint8_t* record, size_t size);
// Message 31: the player of that server id and its shadow leave the world with the effects they
// own; the own character's id does nothing.
void OnPlayerRemoved(MyStage& stage, const uint8_t* record, size_t size);
void RemovePlayerById(MyStage& stage, uint32_t id);
// Messages 792 and 793: the record window's pages A (at most its nine rows, up to the first
// without a date) and B.
void FillRecordPageA(MyStage& stage, const uint8_t* record, size_t size);
void FillRecordPageB(MyStage& stage, const uint8_t* record, size_t size);
// Messages 803 (result above 0) and 900 (count above 0, held to 200 rows and to the rows the
// received bytes hold) fill the result lists of windows 70692 and 70773.
void FillResultList803(MyStage& stage, const uint8_t* record, size_t size);
void FillResultList900(MyStage& stage, const uint8_t* record, size_t size);
// Message 765: the recipe window lists the recipes whose flag character is "1" (positions 0 to
// 999 of the recipe table in key order). Message 1851: the own character's skill-33403 state;
// switching it off removes the skill's buff icons.
void OnRecipeList(MyStage& stage, const uint8_t* record, size_t size);
void OnSkill33403State(MyStage& stage, const uint8_t* record, size_t size);
// The success reply handed to the stage's return handler: message 201, serial 0, u32 1.
std::array<uint8_t, 16> ReturnToSelectReply();

}  // namespace vaelmoor
