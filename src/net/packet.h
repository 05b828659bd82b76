#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace vaelmoor {

// The byte stream of login packets: little-endian integers, an 8-byte value as two u32 (low
// first), texts as a u16 byte count and the bytes. A put or get that would cross the bound
// changes nothing and marks the stream failed; callers test Ok() after a chain.
class CPacketStream {
 public:
  static constexpr int32_t kDefaultCapacity = 8192;

  CPacketStream() : CPacketStream(kDefaultCapacity) {}
  explicit CPacketStream(int32_t capacity);
  CPacketStream(const uint8_t* bytes, int32_t length);
  explicit CPacketStream(std::string_view bytes);
  CPacketStream(CPacketStream&&) = default;
  CPacketStream& operator=(CPacketStream&&) = default;

  void Reset() {
    position_ = 0;
    failed_ = false;
  }
  const uint8_t* GetData() const { return data_.get(); }
  uint8_t* GetData() { return data_.get(); }
  int32_t GetLength() const { return position_; }
  int32_t GetCapacity() const { return capacity_; }
  bool Ok() const { return !failed_; }

  // A put refuses when position + size >= capacity: the last byte is never written.
  CPacketStream& PutU8(uint8_t v);
  CPacketStream& PutU16(uint16_t v);
  CPacketStream& PutU32(uint32_t v);
  CPacketStream& PutU64(uint64_t v);
  CPacketStream& PutBytes(const uint8_t* bytes, int32_t count);
  // Count, bytes, and one NUL that is not counted in the position.
  CPacketStream& PutString(std::string_view text);

  // A get refuses when position + size > capacity.
  CPacketStream& GetU8(uint8_t& v);
  CPacketStream& GetU16(uint16_t& v);
  CPacketStream& GetU32(uint32_t& v);
  CPacketStream& GetU64(uint64_t& v);
  CPacketStream& GetBytes(uint8_t* out, int32_t count);
  CPacketStream& GetString(std::string& text);

 private:
  bool CanPut(int64_t size) const { return position_ + size < capacity_; }
  bool CanGet(int64_t size) const { return position_ + size <= capacity_; }
  CPacketStream& PutRaw(const uint8_t* bytes, int32_t count);
  CPacketStream& GetRaw(uint8_t* out, int32_t count);

  std::unique_ptr<uint8_t[]> data_;
  int32_t position_ = 0;
  int32_t capacity_ = 0;
  bool failed_ = false;
};

// One login-link message: a type byte and its fields, written and read in the same order.
class CPacket {
 public:
  explicit CPacket(uint32_t type = 0) : type_(type) {}
  virtual ~CPacket() = default;
  CPacket(CPacket&&) = default;
  CPacket& operator=(CPacket&&) = default;

  // Resets the stream, puts the type byte, then the fields.
  virtual CPacketStream& Write();
  // Gets the type byte from the stream's current position, then the fields.
  virtual CPacketStream& Read();

  uint32_t GetType() const { return type_; }
  CPacketStream& Stream() { return stream_; }

 protected:
  uint32_t type_;
  CPacketStream stream_;
};

class CPacketLogin : public CPacket {
 public:
  CPacketLogin() : CPacket('0') {}
  CPacketStream& Write() override;
  CPacketStream& Read() override;

  std::string account_id;
  std::string password_proof;
  uint16_t login_number = 0;
  uint16_t login_kind = 190;
  uint32_t proof_mask = 0;
  uint16_t reserved = 0;
  uint8_t flag = 0;
  uint32_t client_version = 0;
  uint8_t byte1 = 0;
  uint8_t byte2 = 0;
  uint64_t value8 = 0;
  std::string text1;
  uint8_t byte3 = 0;  // 1 when logging in again from the stage or its return button
  std::string text2;
  std::string text3;
  std::string text4;
};

class CPacketLoginAck : public CPacket {
 public:
  CPacketLoginAck() : CPacket('1') {}
  CPacketStream& Write() override;
  CPacketStream& Read() override;
  uint8_t result = 0xFF;
  uint8_t account_state = 0;
  uint8_t account_level = 0;
  uint8_t second_password_state = 0;
  uint16_t login_number = 0;
  std::string text1, text2, text3, text4;
};

class CPacketServerListReq : public CPacket {
 public:
  CPacketServerListReq() : CPacket('2') {}
};

class CPacketSelectServer : public CPacket {
 public:
  CPacketSelectServer() : CPacket('4') {}
  CPacketStream& Write() override;
  CPacketStream& Read() override;
  uint16_t group_id = 0;
  uint16_t server_id = 0;
};

class CPacketServerAck : public CPacket {
 public:
  CPacketServerAck() : CPacket('5') {}
  CPacketStream& Write() override;
  CPacketStream& Read() override;
  uint8_t result = 0xFF;
  std::string address;
  uint32_t port = 0;
  uint32_t second_word = 0;
};

class CPacketLogMsg : public CPacket {
 public:
  CPacketLogMsg() : CPacket('6') {}
  CPacketStream& Write() override;
  CPacketStream& Read() override;
  uint8_t value = 0xFF;
  std::string text;
};

class CPacketSubPasswordReq : public CPacket {
 public:
  CPacketSubPasswordReq() : CPacket('9') {}
  CPacketStream& Write() override;
  CPacketStream& Read() override;
  uint32_t value = 0;
  std::string text1, text2;
};

class CPacketSubPasswordAck : public CPacket {
 public:
  CPacketSubPasswordAck() : CPacket(':') {}
  CPacketStream& Write() override;
  CPacketStream& Read() override;
  uint32_t request_kind = 0;
  uint32_t result = 0;
};

class CPacketAgentServerListReq : public CPacket {
 public:
  CPacketAgentServerListReq() : CPacket(';') {}
  CPacketStream& Write() override;
  CPacketStream& Read() override;
  uint32_t server_index = 99;
};

class CPacketAgentServerListAck : public CPacket {
 public:
  CPacketAgentServerListAck() : CPacket('<') {}
  CPacketStream& Write() override;
  CPacketStream& Read() override;
  std::string text1, text2, text3, text4;
};

class CPacketGoogleOTPLogin : public CPacket {
 public:
  CPacketGoogleOTPLogin() : CPacket('=') {}
  CPacketStream& Write() override;
  CPacketStream& Read() override;
  std::string one_time_password;
};

class CPacketAuthXLauncherAck : public CPacket {
 public:
  CPacketAuthXLauncherAck() : CPacket('s') {}
  CPacketStream& Write() override;
  CPacketStream& Read() override;
  uint32_t result = 0xFFFFFFFFu;
  std::string text1, text2, text3;
};

// A cursor over a received payload. Reads never cross its end: a read that would marks the
// reader failed and yields zero / empty, so a short answer is recognised and dropped.
class LoginPayload {
 public:
  LoginPayload(const uint8_t* bytes, int32_t length, int32_t start = 0)
      : bytes_(bytes), length_(length < 0 ? 0 : length), cursor_(start) {}

  uint8_t GetU8();
  uint16_t GetU16();
  uint32_t GetU32();
  // `count` bytes as a text (0 gives an empty text).
  std::string GetString(uint16_t count);
  // A u16 count followed by that many bytes.
  std::string GetCountedString() { return GetString(GetU16()); }

  bool Ok() const { return !failed_; }
  int32_t Cursor() const { return cursor_; }

 private:
  bool Take(int32_t size);
  const uint8_t* bytes_;
  int32_t length_;
  int32_t cursor_;
  bool failed_ = false;
};

// Frames a serialised packet as AA 55, u16 length, payload, 55 AA into `out` (length + 6 bytes
// of room). Returns the frame length, or 0 when the payload exceeds 8191 bytes.
int32_t BuildLoginFrame(const uint8_t* payload, int32_t length, uint8_t* out, int32_t capacity);

}  // namespace vaelmoor
