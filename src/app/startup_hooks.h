#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace vaelmoor {

// The calls start-up, the main loop and shutdown make into subsystems that are built elsewhere.
// Each owner installs its hook before WinMain runs (main thread, from main() or a test); an
// empty hook means "nothing to do" and the step succeeds, except where noted. Hooks run on the
// main thread in the order of the start-up and shutdown steps.
struct StartupHooks {
  // Registry helper: register the client as a firewall exception.
  std::function<void()> register_firewall_exception;
  // Configuration: resource folders, fonts, string table, filter words. Default: the
  // configuration step of the shell (LoadClientConfig).
  std::function<void()> load_client_config;
  // Table catalogue: create and load the resource-path and fortune tables when absent.
  std::function<void()> create_table_singletons;
  // Self-update: true when an update replaced the client (the user must start again).
  std::function<bool()> apply_self_update;
  // Obsolete files: delete what delfile.txt and delfolder.txt list.
  std::function<void()> delete_obsolete_files;
  // Network core: give the field and messenger ciphers their start-up key half. Default: the
  // network core's own set-up.
  std::function<void()> setup_link_ciphers;
  // Single instance: true when another client already runs (name, window title in the code page).
  // Default: a lock file in the working directory.
  std::function<bool(const std::string& name, const std::string& title)> another_instance_running;
  // Field link: its server address and port strings ("0.0.0.0", "8000" at start-up).
  std::function<void(const std::string& address, const std::string& port)>
      set_field_server_endpoint;
  // Main window: register the class, create the input layer, create and show the window at
  // (left, top). Default: no window (head-less).
  std::function<void()> register_window_class;
  std::function<void()> create_input_layer;
  std::function<void(int32_t left, int32_t top, int32_t width, int32_t height)> create_main_window;

  // The 3D shell's steps. create_device: true when the render device exists; without a device
  // owner it is false, so start-up shows "Start fail" and ends cleanly.
  std::function<void()> set_windowed_style;
  std::function<bool()> create_device;
  std::function<bool()> load_base_sprites;
  std::function<void()> setup_input;  // option data, input layer set-up and first poll
  std::function<void()> create_sound;
  std::function<void()> create_scene;  // scene, particle manager, text renderer
  std::function<void()> create_screen_effects;
  std::function<void()> collect_system_report;
  std::function<void()> load_new_tables;
  // Data start-up: -1 on failure; fills ChapterTable.
  std::function<int()> init_game_data;
  std::function<void()> create_video_capture;
  std::function<void()> load_feature_sprites;

  // The rest of start-up.
  std::function<void()> register_web_ctrl_class;
  std::function<void()> build_sprite_path_lists;
  std::function<void()> load_project_environment;
  std::function<void()> build_word_list_texts;
  std::function<void()> start_connection_thread;
  std::function<void()> start_scripting;

  // The main loop. frame_tick: one turn of the frame loop when no message waits; the default
  // runs the chapter machine at the update period. focus_sound_step follows each frame tick.
  std::function<void()> frame_tick;
  std::function<void()> focus_sound_step;

  // Shutdown, in its order.
  std::function<void()> write_traffic_statistics;  // account levels 1 and 2
  std::function<void()> release_mini_game_sprites;
  std::function<void()> stop_connection_thread;
  std::function<void()> disconnect_links;
  std::function<void()> release_global_objects;
  std::function<void()> close_scripting;
  std::function<void()> release_application;
  std::function<void()> release_preloaded_objects;
};

// The process's hooks. Main thread; tests replace them wholesale.
StartupHooks& GetStartupHooks();

}  // namespace vaelmoor
