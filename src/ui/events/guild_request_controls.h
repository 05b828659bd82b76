#pragma once

#include <cstdint>

namespace vaelmoor {

// The guild messenger's first set of handlers: opening the window, the guild information page,
// the guild notices with their editor, the guild mail, the leave question and the rename
// dialog, the relation dialog and the benefits window's donation. Main thread.
void OnGuildMessengerOpen();
void OnGuildDataTab();
// Shows notice `index` (0-4).
void OnGuildNoticeTab(int32_t index);
void OnGuildNoticeDelete();
void OnGuildNoticeSend();
void OnGuildMailSend();
void OnGuildLeaveAsk();
void OnGuildRenameOk();
// The relation request: its two kind boxes exclude each other; OK checks the name and sends.
void OnGuildRelationKindA();
void OnGuildRelationKindB();
void OnGuildRelationOk();
// The guild benefits window's donation of its points.
void OnGuildFameDonate();

}  // namespace vaelmoor
