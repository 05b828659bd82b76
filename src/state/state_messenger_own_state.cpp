#include "state/state_messenger_own_state.h"

#include <algorithm>

#include "charselect/my_char_select.h"
#include "field/field_state.h"
#include "net/my_guild_info.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_messenger.h"
#include "state/own_war.h"

namespace vaelmoor {

uint32_t StateMessengerOwnState::OwnCharacterId() {
  return static_cast<uint32_t>(MyCharacterId);
}

uint16_t StateMessengerOwnState::SelectedChannelIndex() {
  return static_cast<uint16_t>(GetMyCharSelect().GetChannelIndex());
}

// Constant: ui/ installs UiMessengerOwnState over this port; it reads the option file's line.
std::u16string StateMessengerOwnState::OptInText() {
  return {};
}

// The grade is the second word of the guild state record the messenger keeps.
uint32_t StateMessengerOwnState::GuildGrade() {
  return static_cast<uint32_t>(MyGuildInfo.grade);
}

void StateMessengerOwnState::SetGuildGrade(uint32_t grade) {
  MyGuildInfo.grade = static_cast<int32_t>(grade);
}

int32_t StateMessengerOwnState::WarState() {
  return g_pMyInfoState != nullptr ? static_cast<int32_t>(g_pMyInfoState->War().warState) : 0;
}

// Waits for: which byte of the local player its per-frame update reads (nothing names it).
void StateMessengerOwnState::SetLocalPlayerUpdateFlag() {}

std::u16string StateMessengerOwnState::OwnCharacterName() {
  return g_pMyInfoState != nullptr ? g_pMyInfoState->Character().Name() : std::u16string();
}

// The class and the three growth steps, the four values the own job name is formatted from.
void StateMessengerOwnState::OwnJobBytes(uint8_t out[4]) {
  if (g_pMyInfoState == nullptr) {
    out[0] = out[1] = out[2] = out[3] = 0;
    return;
  }
  const OwnCharacter& c = g_pMyInfoState->Character();
  out[0] = c.job1;
  out[1] = c.job2;
  out[2] = c.profileByte3;
  out[3] = c.profileByte4;
}

// Constant: ui/ installs UiMessengerOwnState over this port; it stores the stage's
// TargetChannelNumber, which comes after this folder.
void StateMessengerOwnState::SetChannelMoveTarget(uint32_t) {}

uint8_t StateMessengerOwnState::OwnLevel() {
  return g_pMyInfoState != nullptr ? g_pMyInfoState->Character().level : 0;
}

void StateMessengerOwnState::SetGuildWarState(int32_t mode, int32_t value, int32_t otherGuild) {
  if (g_pMyInfoState != nullptr)
    g_pMyInfoState->SetWarState(mode, value, static_cast<uint32_t>(otherGuild));
}

std::u16string StateMessengerOwnState::OwnGuildName() {
  if (g_pMyInfoState == nullptr) return {};
  const char16_t* name = g_pMyInfoState->War().warOwnName;
  return std::u16string(name, std::find(name, name + 20, u'\0'));
}

void StateMessengerOwnState::SetChatRoom(uint8_t amOwner, std::string_view title) {
  if (g_pMyInfoState == nullptr) return;
  OwnMessenger& m = g_pMyInfoState->Messenger();
  m.chatRoomOwner = amOwner;
  m.chatRoomTitle = title;
}

// The rows the own table has room for; a longer list's later rows are never asked.
void StateMessengerOwnState::SetChatRoomLocks(std::span<const uint8_t> locked) {
  if (g_pMyInfoState == nullptr) return;
  auto& table = g_pMyInfoState->Messenger().chatRoomLocked;
  table.fill(0);
  std::copy_n(locked.begin(), std::min(locked.size(), table.size()), table.begin());
}

std::u16string StateMessengerOwnState::WarOpponentName() {
  if (g_pMyInfoState == nullptr) return {};
  const char16_t* name = g_pMyInfoState->War().warOtherName;
  return std::u16string(name, std::find(name, name + 20, u'\0'));
}

int32_t StateMessengerOwnState::WarOpponentId() {
  return g_pMyInfoState != nullptr ? g_pMyInfoState->War().warOtherId : 0;
}

void StateMessengerOwnState::ClearWarOpponent() {
  if (g_pMyInfoState == nullptr) return;
  OwnWar& war = g_pMyInfoState->War();
  std::fill(std::begin(war.warOtherName), std::end(war.warOtherName), u'\0');
  war.msg304.ClearBody();
}

}  // namespace vaelmoor
