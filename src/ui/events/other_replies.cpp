/*
 * Handles the yes replies that take the player out of the KB quiz and the OX quiz. Both functions
 * follow one path: they do nothing unless the quiz's port reports the player as joined, leave
 * through that port and then tell the server with one packet.
 */
#include "ui/events/other_replies.h"

#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "gamedata/item_gates.h"
#include "scripting/ox_quiz_port.h"
#include "ui/events/case_helpers.h"
#include "ui/feature_replies_port.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_state.h"

namespace vaelmoor {

void OnKbQuizLeaveReply() {
  FeatureRepliesPort& features = GetFeatureRepliesPort();
  if (!features.KbQuizJoined()) return;
  features.LeaveKbQuiz();
  auto m = NewUnnumberedFieldMessage<16>(832);
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(m.size()));
}

void OnOxQuizLeaveReply() {
  OxQuizPort& quiz = GetOxQuizPort();
  if (!quiz.OxQuizJoined()) return;
  quiz.LeaveOxQuiz();
  const FieldMsg498 m = BuildFieldMsg498(0);
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(FieldMsg498::kSize));
}

}  // namespace vaelmoor
