#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "net/my_tcp.h"

namespace vaelmoor {

// Window message of the character-select link's socket notifications (WM_USER + 2).
inline constexpr uint32_t kCharSelServerMessage = 0x0400 + 2;

// The character-select link: plain field-header messages both ways. The connection thread
// connects it and sends the list request; everything else runs on the main thread.
class CCharSelServer : public MyTcp {
 public:
  CCharSelServer();

  // 1 connected; 0 when already connecting or active, or on failure (which shows
  // "CharSelServerConnectFail" and leaves the connecting flag set until Disconnect).
  int32_t Connect(uint32_t arg, uint32_t pause, const std::string& address,
                  const std::string& port);
  int32_t Disconnect();

  // -1 when not active; else the bytes sent within the 1000 ms cap (0 when the first send fails).
  int32_t SendRaw(const uint8_t* bytes, int32_t length);
  // The 268-byte list request, after a pause of 1 to 500 ms. A null message sends nothing.
  void SendCharListReq(const uint8_t* message);
  void Send20(const uint8_t* message);
  void Send32(const uint8_t* message);
  void Send56(const uint8_t* message);
  void Send16(const uint8_t* message);
  void SendDelete(const uint8_t* message);

  // Handles every whole buffered message. Main thread, after Recv on WM_USER+2.
  void ProcessPackets() override;

 private:
  void OnCharList(const uint8_t* message);
  void OnCreateAnswer(const uint8_t* message);
  void OnNameCheck(const uint8_t* message);
  void OnDeleteAnswer(const uint8_t* message);
  void OnPageAnswer(const uint8_t* message, int32_t length);

  uint32_t connect_arg_ = 0;
  std::unique_ptr<uint8_t[]> message_;
};

// The one character-select link.
CCharSelServer& GetCharSelServer();

}  // namespace vaelmoor
