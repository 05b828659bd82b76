/*
 * Leaves a joined KB quiz locally and then tells the field server; when none is joined, no message
 * goes out.
 */
#include "ui/events/quiz_leave_replies.h"

#include "field/field_server.h"
#include "ui/events/case_helpers.h"
#include "ui/feature_replies_port.h"

namespace vaelmoor {

void OnKbQuizLeaveReply() {
  FeatureRepliesPort& features = GetFeatureRepliesPort();
  if (!features.KbQuizJoined()) return;
  features.LeaveKbQuiz();
  auto m = NewUnnumberedFieldMessage<16>(832);
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(m.size()));
}

}  // namespace vaelmoor
