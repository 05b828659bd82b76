/*
 * Turns login-link messages into bytes and back, and frames the result for sending. A message's
 * Write restarts its own stream and chains the fields; its Read must get them in the same order,
 * because nothing in the bytes names a field. The stream checks its bounds on the way and keeps a
 * failed flag until Reset, so one Ok() test covers a whole chain. LoginPayload is the separate
 * reader for received bytes: it works on the caller's buffer, which must outlive it.
 */
#include "net/packet.h"

#include <cstring>

#include "net/wire_bytes.h"

namespace vaelmoor {

// The trailing () zero-fills the buffer. A negative capacity becomes 0, and then every put fails.
// The clamp is written twice because data_ is initialised before capacity_, in declaration order.
CPacketStream::CPacketStream(int32_t capacity)
    : data_(new uint8_t[capacity > 0 ? capacity : 0]()), capacity_(capacity > 0 ? capacity : 0) {}

// Copies the bytes and leaves the position at 0, ready for gets. Null bytes with a positive length
// give a stream of zeros.
CPacketStream::CPacketStream(const uint8_t* bytes, int32_t length) : CPacketStream(length) {
  if (capacity_ > 0 && bytes != nullptr) std::memcpy(data_.get(), bytes, capacity_);
}

CPacketStream::CPacketStream(std::string_view bytes)
    : CPacketStream(reinterpret_cast<const uint8_t*>(bytes.data()),
                    static_cast<int32_t>(bytes.size())) {}

CPacketStream& CPacketStream::PutRaw(const uint8_t* bytes, int32_t count) {
  // The put bound is strict: with capacity 8 and position 6, two more bytes are refused, since 6 +
  // 2 is not below 8. A refusal does not stop later puts in the chain, so a smaller field may
  // still be written; the contents count only when Ok() holds.
  if (count < 0 || !CanPut(count)) {
    failed_ = true;
    return *this;
  }
  // The test keeps a null pointer with count 0 away from memcpy, which does not allow one.
  if (count > 0) std::memcpy(data_.get() + position_, bytes, count);
  position_ += count;
  return *this;
}

CPacketStream& CPacketStream::GetRaw(uint8_t* out, int32_t count) {
  // The get bound includes the last byte: capacity 8 and position 6 still yield two bytes.
  if (count < 0 || !CanGet(count)) {
    failed_ = true;
    return *this;
  }
  if (count > 0) std::memcpy(out, data_.get() + position_, count);
  position_ += count;
  return *this;
}

CPacketStream& CPacketStream::PutU8(uint8_t v) {
  return PutRaw(&v, 1);
}
CPacketStream& CPacketStream::PutU16(uint16_t v) {
  uint8_t b[2];
  PutLe16(b, v);
  return PutRaw(b, 2);
}
CPacketStream& CPacketStream::PutU32(uint32_t v) {
  uint8_t b[4];
  PutLe32(b, v);
  return PutRaw(b, 4);
}
CPacketStream& CPacketStream::PutU64(uint64_t v) {
  uint8_t b[8];
  PutLe64(b, v);
  return PutRaw(b, 8);
}
CPacketStream& CPacketStream::PutBytes(const uint8_t* bytes, int32_t count) {
  return PutRaw(bytes, count);
}

CPacketStream& CPacketStream::PutString(std::string_view text) {
  // Room for count and text is tested together before either is written, so a refusal leaves no
  // count without its text. "abc" needs 2 + 3 = 5 bytes below the capacity: capacity 6 takes it,
  // with the NUL at index 5, and capacity 5 refuses it.
  if (text.size() > 0xFFFF || !CanPut(2) || !CanPut(2 + static_cast<int64_t>(text.size()))) {
    failed_ = true;
    return *this;
  }
  PutU16(static_cast<uint16_t>(text.size()));
  PutRaw(reinterpret_cast<const uint8_t*>(text.data()), static_cast<int32_t>(text.size()));
  data_[position_] = 0;  // not counted; the put test keeps this byte inside the buffer
  return *this;
}

// On failure v keeps its old value; the wider gets assign from a zeroed local buffer and so give
// 0.
CPacketStream& CPacketStream::GetU8(uint8_t& v) {
  return GetRaw(&v, 1);
}
CPacketStream& CPacketStream::GetU16(uint16_t& v) {
  uint8_t b[2] = {};
  GetRaw(b, 2);
  v = GetLe16(b);
  return *this;
}
CPacketStream& CPacketStream::GetU32(uint32_t& v) {
  uint8_t b[4] = {};
  GetRaw(b, 4);
  v = GetLe32(b);
  return *this;
}
CPacketStream& CPacketStream::GetU64(uint64_t& v) {
  uint8_t b[8] = {};
  GetRaw(b, 8);
  v = GetLe64(b);
  return *this;
}
CPacketStream& CPacketStream::GetBytes(uint8_t* out, int32_t count) {
  return GetRaw(out, count);
}

// All or nothing: if the count or the text does not fit, the position returns to before the count
// and text stays as it was.
CPacketStream& CPacketStream::GetString(std::string& text) {
  const int32_t start = position_;
  uint16_t count = 0;
  GetU16(count);
  // failed_ may also come from an earlier get in the chain, so no text is taken once the stream
  // has gone wrong.
  if (failed_ || !CanGet(count)) {
    position_ = start;
    failed_ = true;
    return *this;
  }
  text.assign(reinterpret_cast<const char*>(data_.get() + position_), count);
  position_ += count;
  return *this;
}

// Reset makes the packet reusable for repeated writes. Only the low byte of type_ goes on the
// wire.
CPacketStream& CPacket::Write() {
  stream_.Reset();
  return stream_.PutU8(static_cast<uint8_t>(type_));
}

// Does not rewind: reading back a packet just written needs Stream().Reset() first. type_ is
// overwritten with the byte found, or 0 when there is none, and is not compared with the type the
// class was built with.
CPacketStream& CPacket::Read() {
  uint8_t t = 0;
  stream_.GetU8(t);
  type_ = t;
  return stream_;
}

// With all six texts empty the message takes 39 bytes: the type, 26 bytes of integers and six
// 2-byte counts. Any change here must be mirrored in Read.
CPacketStream& CPacketLogin::Write() {
  return CPacket::Write()
      .PutString(account_id)
      .PutString(password_proof)
      .PutU16(login_number)
      .PutU16(login_kind)
      .PutU32(proof_mask)
      .PutU16(reserved)
      .PutU8(flag)
      .PutU32(client_version)
      .PutU8(byte1)
      .PutU8(byte2)
      .PutU64(value8)
      .PutString(text1)
      .PutU8(byte3)
      .PutString(text2)
      .PutString(text3)
      .PutString(text4);
}
CPacketStream& CPacketLogin::Read() {
  return CPacket::Read()
      .GetString(account_id)
      .GetString(password_proof)
      .GetU16(login_number)
      .GetU16(login_kind)
      .GetU32(proof_mask)
      .GetU16(reserved)
      .GetU8(flag)
      .GetU32(client_version)
      .GetU8(byte1)
      .GetU8(byte2)
      .GetU64(value8)
      .GetString(text1)
      .GetU8(byte3)
      .GetString(text2)
      .GetString(text3)
      .GetString(text4);
}

CPacketStream& CPacketLoginAck::Write() {
  return CPacket::Write()
      .PutU8(result)
      .PutU8(account_state)
      .PutU8(account_level)
      .PutU8(second_password_state)
      .PutU16(login_number)
      .PutString(text1)
      .PutString(text2)
      .PutString(text3)
      .PutString(text4);
}
// The one-byte fields keep their previous values when the message is too short, so result stays
// 0xFF on a fresh object given an empty stream.
CPacketStream& CPacketLoginAck::Read() {
  return CPacket::Read()
      .GetU8(result)
      .GetU8(account_state)
      .GetU8(account_level)
      .GetU8(second_password_state)
      .GetU16(login_number)
      .GetString(text1)
      .GetString(text2)
      .GetString(text3)
      .GetString(text4);
}

// Always 5 bytes: group 1 and server 2 go out as 34 01 00 02 00.
CPacketStream& CPacketSelectServer::Write() {
  return CPacket::Write().PutU16(group_id).PutU16(server_id);
}
CPacketStream& CPacketSelectServer::Read() {
  return CPacket::Read().GetU16(group_id).GetU16(server_id);
}

CPacketStream& CPacketServerAck::Write() {
  return CPacket::Write().PutU8(result).PutString(address).PutU32(port).PutU32(second_word);
}
CPacketStream& CPacketServerAck::Read() {
  return CPacket::Read().GetU8(result).GetString(address).GetU32(port).GetU32(second_word);
}

CPacketStream& CPacketLogMsg::Write() {
  return CPacket::Write().PutU8(value).PutString(text);
}
CPacketStream& CPacketLogMsg::Read() {
  return CPacket::Read().GetU8(value).GetString(text);
}

CPacketStream& CPacketSubPasswordReq::Write() {
  return CPacket::Write().PutU32(value).PutString(text1).PutString(text2);
}
CPacketStream& CPacketSubPasswordReq::Read() {
  return CPacket::Read().GetU32(value).GetString(text1).GetString(text2);
}

CPacketStream& CPacketSubPasswordAck::Write() {
  return CPacket::Write().PutU32(request_kind).PutU32(result);
}
CPacketStream& CPacketSubPasswordAck::Read() {
  return CPacket::Read().GetU32(request_kind).GetU32(result);
}

CPacketStream& CPacketAgentServerListReq::Write() {
  return CPacket::Write().PutU32(server_index);
}
CPacketStream& CPacketAgentServerListReq::Read() {
  return CPacket::Read().GetU32(server_index);
}

CPacketStream& CPacketAgentServerListAck::Write() {
  return CPacket::Write().PutString(text1).PutString(text2).PutString(text3).PutString(text4);
}
CPacketStream& CPacketAgentServerListAck::Read() {
  return CPacket::Read().GetString(text1).GetString(text2).GetString(text3).GetString(text4);
}

CPacketStream& CPacketGoogleOTPLogin::Write() {
  return CPacket::Write().PutString(one_time_password);
}
CPacketStream& CPacketGoogleOTPLogin::Read() {
  return CPacket::Read().GetString(one_time_password);
}

CPacketStream& CPacketAuthXLauncherAck::Write() {
  return CPacket::Write().PutU32(result).PutString(text1).PutString(text2).PutString(text3);
}
// A failed GetU32 replaces the initial 0xFFFFFFFF of result with 0, so result means something only
// after Ok().
CPacketStream& CPacketAuthXLauncherAck::Read() {
  return CPacket::Read().GetU32(result).GetString(text1).GetString(text2).GetString(text3);
}

bool LoginPayload::Take(int32_t size) {
  // Compares with the bytes left instead of adding to the cursor, so a large size cannot overflow.
  // With length 5 and cursor 3, a u16 fits and a u32 fails. Once failed, every later Take fails
  // too.
  if (failed_ || bytes_ == nullptr || size > length_ - cursor_) {
    failed_ = true;
    return false;
  }
  return true;
}

uint8_t LoginPayload::GetU8() {
  if (!Take(1)) return 0;
  return bytes_[cursor_++];
}
uint16_t LoginPayload::GetU16() {
  if (!Take(2)) return 0;
  const uint16_t v = GetLe16(bytes_ + cursor_);
  cursor_ += 2;
  return v;
}
uint32_t LoginPayload::GetU32() {
  if (!Take(4)) return 0;
  const uint32_t v = GetLe32(bytes_ + cursor_);
  cursor_ += 4;
  return v;
}
// A count of 0 returns before Take and marks nothing. GetCountedString relies on this: a count
// that could not be read is 0 and gives an empty text, with the failure already recorded.
std::string LoginPayload::GetString(uint16_t count) {
  if (count == 0 || !Take(count)) return std::string();
  std::string text(reinterpret_cast<const char*>(bytes_ + cursor_), count);
  cursor_ += count;
  return text;
}

// The length field counts the payload alone: 5 bytes give an 11-byte frame starting AA 55 05 00. A
// default stream holds at most 8191 bytes, so its contents always pass the limit. A negative
// length or too little room also returns 0, with out untouched.
int32_t BuildLoginFrame(const uint8_t* payload, int32_t length, uint8_t* out, int32_t capacity) {
  if (length < 0 || length > 8191 || capacity < length + 6) return 0;
  out[0] = 0xAA;
  out[1] = 0x55;
  PutLe16(out + 2, static_cast<uint16_t>(length));
  if (length > 0) std::memcpy(out + 4, payload, length);
  out[4 + length] = 0x55;
  out[5 + length] = 0xAA;
  return length + 6;
}

}  // namespace vaelmoor
