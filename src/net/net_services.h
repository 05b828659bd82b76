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

  // Character selection chapter.
  std::function<void()> char_select_create = [] {};
  std::function<void(const std::map<int, std::unique_ptr<GroupInfo>>& groups,
                     const std::array<uint8_t, 13>& order)>
      char_select_take_server_list = [](const auto&, const auto&) {};
  std::function<void(const std::string& address, uint32_t port, uint32_t second_word)>
      char_select_set_selected_channel = [](const std::string&, uint32_t, uint32_t) {};
  std::function<void()> char_select_clear_pending_selection = [] {};
  // The raw channel table message (header and 216 records), as received.
  std::function<void(const uint8_t* message, int32_t length)> char_select_copy_channel_table =
      [](const uint8_t*, int32_t) {};
  std::function<void(uint8_t state)> char_select_second_password_state = [](uint8_t) {};
  std::function<void()> char_select_second_password_accepted = [] {};
  // Address text and port of the selected server and channel record.
  std::function<std::string()> selected_channel_address = [] { return std::string(); };
  std::function<uint16_t()> selected_channel_port = [] { return uint16_t{0}; };
  // Character-select messages, each given the whole message as received.
  std::function<void(const uint8_t* message)> on_char_list = [](const uint8_t*) {};
  std::function<void(const uint8_t* message)> on_char_created = [](const uint8_t*) {};
  std::function<void()> on_create_refused = [] {};
  std::function<void(bool accepted)> on_name_check = [](bool) {};
  std::function<void(const uint8_t* message, int32_t page)> on_char_deleted = [](const uint8_t*,
                                                                                 int32_t) {};
  std::function<void(const uint8_t* message)> on_char_page = [](const uint8_t*) {};
  // Own character state: the twelve character names of the list.
  std::function<void(const std::array<std::u16string, 12>& names)> store_character_names =
      [](const std::array<std::u16string, 12>&) {};
  // The character-info dialog gets every list answer.
  std::function<void(const uint8_t* message)> char_info_dialog_take = [](const uint8_t*) {};

  // Stage: the re-entry connect, the game clock and countdown steps, whether the own player
  // object exists, whether a stage is loaded.
  std::function<void()> stage_reentry_connect = [] {};
  std::function<void()> step_game_clock = [] {};
  std::function<void()> step_stage_countdowns = [] {};
  std::function<bool()> own_player_exists = [] { return false; };
  std::function<bool()> stage_loaded = [] { return false; };

  // Field protocol: connect the game server; non-zero on success (it shows its own box).
  std::function<int32_t(uint32_t code, uint32_t pause, const std::string& address, uint16_t port)>
      field_connect = [](uint32_t, uint32_t, const std::string&, uint16_t) { return 0; };

  // Messenger dispatcher and the messenger state it owns.
  std::function<void(uint16_t id, const uint8_t* payload, int32_t length)> messenger_dispatch =
      [](uint16_t, const uint8_t*, int32_t) {};
  std::function<void()> messenger_connect_failed = [] {};
  std::function<void()> messenger_reset_state = [] {};
  // The messenger socket was closed: guild-war notice and state (before the link disconnects).
  std::function<void()> messenger_link_closed = [] {};
};

NetServices& GetNetServices();

// Convenience wrappers over the hooks.
std::u16string NetString(int32_t id);
void NetLog(std::string_view line);
void NetShowMessage(std::u16string text, uint32_t kind = 31102);

}  // namespace vaelmoor
