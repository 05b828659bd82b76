#pragma once

namespace vaelmoor {

// What fills the shell's own hook slots (StartupHooks, MainWindowHooks, FrameLoopHooks and the
// chapters' hooks) with calls into the folders, until those steps call the folders directly.
// Each fills only its own slots and may be called alone (tests). Main thread, before WinMain.
void FillProcessObjectHooks();     // scene step and release of the global objects: the table
void FillWindowHooks();            // window class, main window, server links, stage keys
void FillInputHooks();             // input layer creation and set-up, key polling
void FillDeviceHooks();            // create_device
void FillFrameLoopHooks();         // frame_tick and focus_sound_step of the main loop
void FillSoundHooks();             // the sound player's creation
void FillChapterHooks();           // base sprites, intro drawing, loading steps, login pacing
void FillTableCatalogueHooks();    // table singletons, configuration tables
void FillGameDataHooks();          // new and data tables, word lists, cursor idle step
void FillConnectionThreadHooks();  // the connection thread's start and stop
void FillFieldLinkHooks();         // field and peer links: receive, keep-alive, traffic, shutdown
void FillWorldSceneHooks();        // the project environment, the server move's blackout
void FillScriptingHooks();         // the script state, its functions and quest.luc; its close step

// The data start-up's chapter table (init_game_data runs it first).
void FillChapterTable();

}  // namespace vaelmoor
