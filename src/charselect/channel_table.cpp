/*
 * Holds the login server's channel list as one flat array of fixed-size records. The array is
 * filled either record by record from decoded server groups, or whole from a raw message whose
 * bytes already have the record layout. Filling from groups also updates the shared selected
 * server id and the group count, while the raw copy leaves both alone.
 */
#include "charselect/channel_table.h"

#include <algorithm>
#include <cstring>

#include "net/field_msg_header.h"

namespace vaelmoor {

uint8_t SelectedServerId = 0;
std::u16string CurrentServerName;

namespace {

// The record is the wire layout: it is read whole.
ChannelRecord DecodeRecord(const uint8_t* in) {
  ChannelRecord r{};
  std::memcpy(&r, in, sizeof(r));
  // A raw record may fill all 20 bytes; the address stays a terminated text.
  r.address[sizeof(r.address) - 1] = '\0';
  return r;
}

void CopyAddress(char (&out)[20], const std::string& text) {
  std::memset(out, 0, sizeof(out));
  // At most 19 bytes are copied, so the zeroed last byte ends the text; a 25-byte address loses
  // its last six.
  std::memcpy(out, text.data(), std::min(text.size(), sizeof(out) - 1));
}

}  // namespace

ChannelRecord* ChannelTable::Find(int32_t server, int32_t channel) {
  // Server 2, channel 5 is record 2 * 18 + 5 = 41. Without the range test, channel 18 would land
  // on the next server's first record.
  return InRange(server, channel) ? &records_[server * kChannelsPerServer + channel] : nullptr;
}

const ChannelRecord* ChannelTable::Find(int32_t server, int32_t channel) const {
  return InRange(server, channel) ? &records_[server * kChannelsPerServer + channel] : nullptr;
}

void ChannelTable::Clear() {
  std::memset(records_.data(), 0, kChannelTableBytes);
}

void ChannelTable::Fill(const ServerGroups& groups, int32_t selectedServer,
                        int32_t selectedChannel) {
  // Counts the groups past the twelfth too, although the loop below drops them.
  group_count_ = static_cast<int32_t>(groups.size());
  Clear();
  int32_t g = 0;
  for (const auto& [group_key, group] : groups) {
    // The ordinal advances before the null test, so an empty group keeps its row and later groups
    // do not move up.
    const int32_t server = g++;
    if (server >= kChannelServerCount) break;
    if (!group) continue;
    int32_t k = 0;
    for (const auto& [channel_key, info] : group->servers) {
      const int32_t channel = k++;
      if (channel >= kChannelsPerServer) break;
      if (!info) continue;
      ChannelRecord& r = records_[server * kChannelsPerServer + channel];
      r.state = static_cast<uint8_t>(info->value5);
      r.groupId = static_cast<uint8_t>(group->group_id);
      r.channelId = static_cast<uint8_t>(info->server_id);
      r.capacity = static_cast<int16_t>(info->value2);
      r.userCount = info->value1;
      r.port = static_cast<uint16_t>(info->port);
      r.word1 = static_cast<uint16_t>(info->second_word);
      r.flags = static_cast<uint8_t>(info->value4);
      r.kind = static_cast<uint16_t>(info->value3);
      CopyAddress(r.address, info->address);
      if (const ChannelRecord* selected = Find(selectedServer, selectedChannel))
        SelectedServerId = selected->groupId;
    }
  }
}

bool ChannelTable::CopyFromMessage(const uint8_t* message, size_t length) {
  if (message == nullptr || length < kChannelTableMessageBytes) return false;
  const uint8_t* body = message + kFieldMsgHeaderSize;
  for (int32_t i = 0; i < kChannelRecordCount; ++i)
    records_[i] = DecodeRecord(body + i * sizeof(ChannelRecord));
  return true;
}

float ChannelLoad(const ChannelRecord& record) {
  // Both sides become float before dividing, so 150 users of 200 give 0.75 and not an integer 0.
  return static_cast<float>(record.userCount) / static_cast<float>(record.capacity);
}

}  // namespace vaelmoor
