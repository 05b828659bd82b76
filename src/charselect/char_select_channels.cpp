// The chapter's server and channel table operations.
#include <cstring>

#include "charselect/my_char_select.h"
#include "charselect/select_scene.h"
#include "core/chapter_machine.h"
#include "core/client_log.h"
#include "objects/game_object.h"
#include "platform/wide_text.h"

namespace vaelmoor {

void MyCharSelect::LoadChannelTable(const std::string& path) {
  // The result can be ignored: a failed load has already shown its box and left the rows empty.
  LoadChannelExpRows(Utf8ToUtf16(path), channel_exp_rows_);
}

void MyCharSelect::FillChannelTable(const ServerGroups& groups) {
  if (SelectScene* scene = Scene()) {
    for (int32_t i = 0; i < scene->MapObjectCount(kTopObjectKind); ++i)
      if (jObject* o = scene->MapObject(kTopObjectKind, i)) o->visible = 0;
  }
  // Only phase 2 of the server-list chapter moves on; in any other state the answer refreshes the
  // table and leaves the phase as it is.
  if (ChapterIndex.load() == kChapterServerList && ChapterPhase.load() == 2) ChapterPhase = 3;
  channel_table_.Fill(groups, selected_server_, selected_channel_);
}

bool MyCharSelect::GetChannelRecord(ChannelRecord& out, int32_t server, int32_t channel) const {
  const ChannelRecord* record = channel_table_.Find(server, channel);
  if (record == nullptr) return false;
  // The caller gets a copy, which a later refill of the table does not change; outside the range
  // `out` stays untouched.
  out = *record;
  return true;
}

void MyCharSelect::CopyChannelTable(const uint8_t* message, size_t length) {
  if (message == nullptr) return;
  // Null has already returned without a log line, so false here means a short message.
  if (!channel_table_.CopyFromMessage(message, length))
    g_ClientLog.WriteLineW(u"Channel table message too short; dropped");
}

void MyCharSelect::SetSelectedChannelAddress(const std::string& address) {
  // The selection is looked up anew on each call; when it is out of range, nothing is written.
  ChannelRecord* r = channel_table_.Find(selected_server_, selected_channel_);
  if (r == nullptr) return;
  std::memset(r->address, 0, sizeof(r->address));
  // Clearing the field first and copying at most 19 bytes keep the text terminated, also when a
  // short address replaces a longer one.
  std::memcpy(r->address, address.data(), std::min(address.size(), sizeof(r->address) - 1));
}

void MyCharSelect::SetSelectedChannelPort(uint16_t port) {
  if (ChannelRecord* r = channel_table_.Find(selected_server_, selected_channel_)) r->port = port;
}

void MyCharSelect::SetSelectedChannelWord1(uint16_t word1) {
  if (ChannelRecord* r = channel_table_.Find(selected_server_, selected_channel_)) r->word1 = word1;
}

uint16_t MyCharSelect::GetSelectedChannelPort() const {
  const ChannelRecord* r = channel_table_.Find(selected_server_, selected_channel_);
  // Zero is returned for a selection out of range, but a cleared record reads as zero too.
  return r != nullptr ? r->port : 0;
}

uint16_t MyCharSelect::GetSelectedChannelWord1() const {
  const ChannelRecord* r = channel_table_.Find(selected_server_, selected_channel_);
  return r != nullptr ? r->word1 : 0;
}

std::string MyCharSelect::GetSelectedChannelAddress() const {
  const ChannelRecord* r = channel_table_.Find(selected_server_, selected_channel_);
  // strnlen stops after 20 bytes, so the read stays inside the field even if no terminator is
  // there.
  return r != nullptr ? std::string(r->address, strnlen(r->address, sizeof(r->address)))
                      : std::string();
}

}  // namespace vaelmoor
