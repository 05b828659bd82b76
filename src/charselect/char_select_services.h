#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace vaelmoor {

// What the character selection calls in earlier folders and watches in its tests: popups, the
// music and the two server links. The defaults are the real ones; tests replace
// fields to watch the calls. Later subsystems are reached through the ports beside this header
// (stage, character list, window, in-game dialogs, drawing). Main thread.
struct CharSelectServices {
  // The message popup with a text, centred, one button. Default: ShowSystemMessage.
  std::function<void(const std::u16string& text, int32_t kind)> show_message;
  // The select music restart: options reload, music and bank-A effects stopped, then
  // "BGM_NewJob.mp3" looping at the music volume when `start` is set and the music option is
  // not off. Default: the sound player with music on.
  std::function<void(bool start)> restart_music;
  // Login link: connected, the server-list and agent-list requests, the select request
  // ('4' with the record's group and channel ids), closing. Defaults: the one CChannelServer.
  std::function<bool()> login_connected;
  std::function<void()> send_server_list_request;
  std::function<void(uint32_t server_index)> send_agent_server_list_request;
  std::function<void(uint16_t group_id, uint16_t channel_id)> send_select_server;
  std::function<void()> disconnect_login;
  // Character-select link: connecting in progress, closing. Defaults: the one CCharSelServer.
  std::function<bool()> char_sel_connecting;
  std::function<void()> disconnect_char_sel;
};

CharSelectServices& GetCharSelectServices();
// Puts the real services back.
void ResetCharSelectServices();

}  // namespace vaelmoor
