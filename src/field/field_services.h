#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vaelmoor {

// One party member as the party code keeps it: character index (negative ends the list), the
// public and local address texts and the port in network order.
struct PartyMemberEntry {
  int32_t index = -1;
  std::string public_address;
  std::string local_address;
  uint16_t port_network = 0;
};

// The selected entry of the character list, as far as the field-entry reply reads it.
struct SelectedCharacterEntry {
  std::string name;      // narrow, client code page
  uint8_t byte_108 = 0;  // the entry's byte at offset 108
};

// What the field protocol calls in subsystems built later (GUI, stage, character selection,
// party, mini-games, combat handlers). Every hook has a safe default so the link and the relay
// work and test before those exist; the owners replace fields at start-up on the main thread.
// Every hook runs on the main thread, inside a receive step or a send.
struct FieldServices {
  // Notice line of the GUI toolkit (text, r, g, b, lifetime in ms). Default: the client log.
  std::function<void(const std::u16string& text, int r, int g, int b, int life_ms)> add_notice_line;
  // Stage state: theme and stage of the loaded map, the F12 switch of game-master notices,
  // whether players may attack each other here (no name given), the own player's state value.
  std::function<int32_t()> current_theme = [] { return 0; };
  std::function<int32_t()> current_stage = [] { return 0; };
  std::function<bool()> gm_notices_on = [] { return false; };
  std::function<bool()> can_attack_player = [] { return false; };
  std::function<int32_t()> own_player_state = [] { return 0; };
  // The stage's look-up after the pair requests (messages 122 and 124).
  std::function<void(int16_t key, int32_t a, int32_t b)> find_record_by_pair = [](int16_t, int32_t,
                                                                                  int32_t) {};
  // Removes a player from the scene (a character left the server).
  std::function<void(int32_t index)> hide_player = [](int32_t) {};
  // Ends the client as closing its window does. Default: WM_CLOSE to the window procedure.
  std::function<void()> close_main_window;

  // Field entry: what the reply and its checks read.
  std::function<uint32_t()> client_build_number = [] { return 0u; };
  std::function<std::u16string()> my_character_name = [] { return std::u16string(); };
  std::function<int32_t()> selected_character_index = [] { return -1; };
  std::function<SelectedCharacterEntry()> selected_character = [] {
    return SelectedCharacterEntry{};
  };
  std::function<std::string()> login_reply_text = [] { return std::string(); };
  std::function<bool()> stealth_mode = [] { return false; };

  // Field messages whose handling belongs to later subsystems: (id, whole message, bytes
  // available). Each handler copies what it reads into its own record.
  std::function<void(uint32_t id, const uint8_t* message, size_t available)> field_case =
      [](uint32_t, const uint8_t*, size_t) {};

  // Relay handlers: the handler's name as the relay table gives it ("MyStage::OnPeerPlayerMove"),
  // the local copy of the message and its length.
  std::function<void(const char* handler, const uint8_t* record, int32_t size)> relay_handler =
      [](const char*, const uint8_t*, int32_t) {};
  // The stage's answer to a peer's PlayerSync (its own PlayerMoveTo and pets to that peer).
  std::function<void(int32_t sender)> answer_peer_sync = [](int32_t) {};
  // Party state and members; the board game's object and partner slot (-1 none).
  std::function<bool()> in_party = [] { return false; };
  std::function<std::vector<PartyMemberEntry>()> party_members = [] {
    return std::vector<PartyMemberEntry>();
  };
  std::function<bool()> board_game_exists = [] { return false; };
  std::function<int32_t()> board_game_partner = [] { return -1; };
};

FieldServices& GetFieldServices();

// The GUI hooks with their defaults applied.
void FieldNoticeLine(const std::u16string& text, int r, int g, int b, int life_ms);

}  // namespace vaelmoor
