#include "stage/stage_messenger_adapter.h"

#include "stage/chat_history.h"
#include "stage/my_stage.h"
#include "stage/my_stage_events.h"
#include "stage/stage_state.h"

namespace vaelmoor {

void StageMessengerAdapter::ShowFadeInCaption(const std::u16string&) {}

bool StageMessengerAdapter::PendingWindowOpen() {
  return false;
}

void StageMessengerAdapter::SetMessageBoxAutoAnswer(int32_t) {}

void StageMessengerAdapter::ShowFieldTextMessage(const std::u16string&) {}

std::u16string StageMessengerAdapter::MonsterDictionaryName(uint32_t) {
  return {};
}

std::u16string StageMessengerAdapter::NamedEntryText(int32_t) {
  return {};
}

void StageMessengerAdapter::AddChatLine(int32_t kind, const std::u16string& text) {
  vaelmoor::AddChatLine(g_pChatHistory, kind, text);
}

int32_t StageMessengerAdapter::SingleInvitationFlag() {
  return 0;
}

void StageMessengerAdapter::InvitePendingChatTarget() {
  if (g_pMyStage != nullptr) SendMemberNameRequest(*g_pMyStage);
}

bool StageMessengerAdapter::BattleMatchActive() {
  return false;
}

bool StageMessengerAdapter::InvitationsAllowed() {
  return false;
}

bool StageMessengerAdapter::Theme77Map() {
  return false;
}

void StageMessengerAdapter::StartLetterBell() {}

int32_t StageMessengerAdapter::WindowRequestItemId() {
  return GetStageState().RecruitPlaceIndex;
}

std::u16string StageMessengerAdapter::ItemNameById(int32_t) {
  return {};
}

std::u16string StageMessengerAdapter::ItemNameById2(int32_t) {
  return {};
}

}  // namespace vaelmoor
