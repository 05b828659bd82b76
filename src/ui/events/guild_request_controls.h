#pragma once

#include <cstdint>

namespace vaelmoor {

// The guild messenger's first set of handlers: opening the window, the guild information page,
// the guild notices with their editor, the guild mail, the leave question and the rename
// dialog. Main thread.
void OnGuildMessengerOpen();
void OnGuildDataTab();
// Shows notice `index` (0-4).
void OnGuildNoticeTab(int32_t index);
void OnGuildNoticeDelete();
void OnGuildNoticeSend();
void OnGuildMailSend();
void OnGuildLeaveAsk();
void OnGuildRenameOk();

}  // namespace vaelmoor
