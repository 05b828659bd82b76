#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace vaelmoor {

struct GroupInfo;

// One request for the message popup of the GUI toolkit.
struct SystemMessageRequest {
  std::u16string text;
  uint32_t kind = 31102;
  uint8_t centre = 1;
  int32_t x = 0;
  int32_t y = 0;
  uint8_t mode = 0;
  uint8_t second_button = 0;
  float arg1 = 8.0f;
  float arg2 = 53.0f;
  int32_t colour = -1;
};

// What the network layer calls in subsystems that are built later (GUI toolkit, string table,
// character selection, stage, field protocol, messenger dispatcher). Every hook has a safe
// default so the links work and test before those exist; the owners replace fields at start-up
// on the main thread. Hooks run on the thread that calls them: the login answers, the
// character-select and messenger receive steps on the main thread, the connection-thread steps
// on the connection thread.
struct NetServices {
  // String-table text of an id; "NonData" like a table without the id.
  std::function<std::u16string(int32_t id)> get_string = [](int32_t) {
    return std::u16string(u"NonData");
  };
  // The message popup. Default: the text goes to the log.
  std::function<void(const SystemMessageRequest&)> show_system_message;
  // The client log / debug monitor line. Default: the platform log sink.
  std::function<void(std::string_view line)> log;

  // Login screen (application shell): rebuild it, make controls 30001/30003 usable again,
  // focus its password box 30005.
  std::function<void()> login_screen_create = [] {};
  std::function<void()> login_screen_enable = [] {};
  std::function<void()> login_screen_focus_password = [] {};
  // The launch-text encoder and the password digest of the shell; defaults keep the text.
  std::function<std::string(std::string_view text, int32_t number)> encode_launch_text =
      [](std::string_view text, int32_t) { return std::string(text); };
  std::function<std::string()> password_md5_hex = [] { return std::string(32, '0'); };
  // The partner-launch flags of the shell (any set).
  std::function<bool()> partner_launch = [] { return false; };
  // The first line of ".\DATA\common.dat" as a number (0 when missing).
  std::function<int32_t()> client_version_from_file = [] { return 0; };
  // The decimal value of the launch line's login-kind word.
  std::function<int32_t()> login_kind_value = [] { return 0; };
  // Resets the update and render pacing after the re-login request.
  std::function<void()> reset_frame_pacing = [] {};
  // System dialogs (dialog building) and the second-password dialog (GUI handlers).
  std::function<void()> build_system_dialogs = [] {};
  std::function<void(int32_t text_id)> open_second_password_dialog = [](int32_t) {};
};

NetServices& GetNetServices();

// Convenience wrappers over the hooks.
std::u16string NetString(int32_t id);
void NetLog(std::string_view line);
void NetShowMessage(std::u16string text, uint32_t kind = 31102);

}  // namespace vaelmoor
