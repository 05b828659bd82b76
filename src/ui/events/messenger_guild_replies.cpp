#include "ui/events/messenger_guild_replies.h"

#include <cstdint>

#include "core/code_page_fonts.h"
#include "net/wire_bytes.h"
#include "platform/code_page.h"
#include "ui/events/messenger_request.h"
#include "ui/events/messenger_window_state.h"

namespace vaelmoor {
namespace {

template <uint16_t Id>
void SendIdOnlyRequest() {
  SendMessengerRequest<Id>(NewMessengerRequest<Id>());
}

void SendGuildAnswer3403(uint32_t answer) {
  auto m = NewMessengerRequest<3403>();
  PutLe32(m.data() + 4, answer);
  SendMessengerRequest<3403>(m);
}

}  // namespace

void OnGuildRequestConfirm3160() {
  auto m = NewMessengerRequest<3160>();
  PutCodePageField(m.data() + 2, 20, ClientCodePage,
                   GetMessengerWindowState().PendingGuildRequestName);
  SendMessengerRequest<3160>(m);
}

void OnGuildRequestConfirm3402() {
  SendIdOnlyRequest<3402>();
  GetMessengerWindowState().GuildRequestSent3402 = 1;
}

void OnGuildInviteRefuse() {
  auto m = NewMessengerRequest<3401>();
  PutLe32(m.data() + 4, 1);
  PutCodePageField(m.data() + 8, 20, ClientCodePage,
                   GetMessengerWindowState().PendingGuildRequestName);
  SendMessengerRequest<3401>(m);
}

void OnGuildAnswerFirst() {
  SendGuildAnswer3403(0);
}

void OnGuildAnswerSecond() {
  SendGuildAnswer3403(1);
}

void OnMessengerTargetConfirm() {
  const std::u16string& target = GetMessengerWindowState().KeptMessengerTarget;
  if (target.empty()) return;
  auto m = NewMessengerRequest<3130>();
  PutCodePageField(m.data() + 2, 20, ClientCodePage, target);
  m[22] = 1;
  SendMessengerRequest<3130>(m);
}

void OnConfirm3516() {
  SendIdOnlyRequest<3516>();
}

void OnConfirm3518() {
  SendIdOnlyRequest<3518>();
}

void OnCastleWarJoinConfirm() {
  SendIdOnlyRequest<3508>();
}

void OnCastleWarListConfirm() {
  SendIdOnlyRequest<3510>();
}

}  // namespace vaelmoor
