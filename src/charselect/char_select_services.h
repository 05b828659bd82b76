#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "gui/gui_dialog.h"

namespace vaelmoor {

class SelectScene;
class jSprite;

// What the character selection calls outside its folder: the login and character-select links,
// sounds, popups, texts, the scene particles, and the subsystems built later (stage, options, the
// character list and creation). Every hook has a safe default; the owners replace fields at
// start-up on the main thread, tests replace them to watch the calls. All hooks run on the main
// thread.
struct CharSelectServices {
  // The select screen's scene (the world scene with its map view); null while it does not
  // exist, and every scene operation then does nothing. Default: the world scene (g_pProject) once
  // it and its map view exist.
  std::function<SelectScene*()> scene;
  // Loads a map project into the world scene; the map view only exists once one has loaded, so
  // this cannot go through `scene`. Default: g_pProject's LoadProject, false without a scene.
  std::function<bool(const std::string& path)> load_project;

  // String-table text of an id ("NonData" when missing). Default: the string table.
  std::function<std::u16string(int32_t id)> get_string;
  // The message popup with a text, centred, one button. Default: ShowSystemMessage.
  std::function<void(const std::u16string& text, int32_t kind)> show_message;
  // Effect bank A at the effect volume, and bank B unless the sound already plays.
  // Defaults: PlaySound2D and PlaySoundB.
  std::function<void(int32_t id, std::string_view path)> play_sound;
  std::function<void(int32_t id, std::string_view path)> play_sound_b;
  // The select music restart: options reload, music and bank-A effects stopped, then
  // "BGM_NewJob.mp3" looping at the music volume when `start` is set and the music option is
  // not off. Default: the sound player with music on.
  std::function<void(bool start)> restart_music;
  // The ambient level applied to the playing bank-A effects. Default: the sound player.
  std::function<void(int32_t volume)> set_effect_volume;
  // The effect volume option 0..100. Default: the sound front ends' volume.
  std::function<int32_t()> effect_volume;
  // One line of the client log. Default: the client log.
  std::function<void(const std::u16string& line)> log_line;
  // The millisecond tick (timeGetTime). Default: the platform clock.
  std::function<uint32_t()> now_ms;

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

  // The test-service flag of the launch. Default: the launch's TestServerMode.
  std::function<bool()> test_service;
  // The stage's channel-move flag, and its clearing after 600 updates. Default: never set.
  std::function<bool()> channel_move_active;
  std::function<void()> clear_channel_move;
  // The stage's shared bytes StageFlagA and StageFlagB. Default: nothing.
  std::function<void(uint8_t value)> set_stage_flag_a;
  std::function<void(uint8_t value)> set_stage_flag_b;
  // Set when the stage returned to character selection; cleared by the chapter. Default: none.
  std::function<bool()> music_restart_requested;
  std::function<void()> clear_music_restart_request;
  // Gives the main window the keyboard focus. Default: nothing.
  std::function<void()> focus_main_window;
  // The in-game GUI event callback of the delete dialog and the name box. Default: none.
  GUIEventCallback gui_event = nullptr;

  // Scene particles: emptying the lists, the per-frame update, drawing layer 1 over the map
  // view. Defaults: SceneParticles, nothing without it (or without a map view for the draw).
  std::function<void()> clear_particles;
  std::function<void(int32_t width, int32_t height, int32_t camera_x, int32_t camera_y)>
      update_particles;
  std::function<void()> draw_particles;

  // Text: font slot 0..9, queued text, flush. Defaults: the global text renderer.
  std::function<void(int32_t slot)> select_font;
  std::function<void(int32_t x, int32_t y, const std::u16string& text, uint32_t flags, float scale,
                     uint32_t colour, uint32_t outline)>
      draw_text;
  std::function<void()> flush_text;
  // A solid box centred on (x, y) with frame 0 of the screen fade's fill sprite (mode 1).
  // Default: the base white sprite.
  std::function<void(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t colour)>
      draw_fill_box;
  // The shared window sprite whose frame 5 is the delete dialog's background. Default: none.
  std::function<jSprite*()> shared_window_sprite;

  // Character list and creation (chapter 3). Defaults: safe no-ops; a list of 0 characters.
  std::function<int32_t()> character_count;
  // The selected record's lock value (1 or more: the character waits for deletion).
  std::function<int32_t()> selected_lock_value;
  // CharSlotCount of the list answer.
  std::function<int32_t()> char_slot_count;
  std::function<void(int32_t page)> show_character_page;
  std::function<void()> start_game;
  std::function<void(int32_t page)> send_page_request;
  std::function<void(uint16_t mode_word, int32_t page)> send_create_mode;
  std::function<void()> release_job_previews;
  // Either travel word (offsets 50 and 52) of the selected record is non-zero.
  std::function<bool()> selected_record_travels;
};

CharSelectServices& GetCharSelectServices();

}  // namespace vaelmoor
