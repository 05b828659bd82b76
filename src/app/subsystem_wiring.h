#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/process_objects.h"

namespace vaelmoor {

// The one place that puts the real implementations behind the seams the shell and the lower
// folders expose (StartupHooks, MainWindowHooks, FrameLoopHooks, the lower folders' ports) and
// calls each folder's own Install<Folder>(). The objects behind the start-up steps belong to the
// process-object table (process_objects.h). Tests leave all of this out and install what they need
// themselves.
//
// Threading: every call here belongs to the main thread and runs before WinMain.

// Runs every installer below and each folder's own Install<Folder>(), once, in subsystem order
// (the one list of them is in subsystem_wiring.cpp). Calling it again does nothing.
void InstallSubsystems();

// The built-in installers, in the order InstallSubsystems runs them. Each fills only its own
// seams and may be called alone (tests).
void InstallProcessObjects();    // scene step and release of the global objects: the table
void InstallWindowSystem();      // window class, main window, window procedure, server links
void InstallInputLayer();        // input layer creation and set-up, key polling
void InstallRenderDevice();      // create_device, and the device folder's own installer
void InstallResources();         // file-loaded port
void InstallTableServices();     // nothing left: the table loaders call the shell directly
void InstallFrameLoop();         // frame_tick and focus_sound_step of the main loop
void InstallSound();             // the sound player's creation and release
void InstallTextRenderer();      // the scene step's text renderer, its fonts, its release
void InstallChapters();          // chapter table, base sprites, intro drawing, login pacing
void InstallFrameOverlay();      // the frame loop's overlay drawing, from the scene step on
void InstallLoginServices();     // the password digest of the login answer's launch line
void InstallTableCatalogue();    // table singletons, configuration, new and data tables, release
void InstallGameData();          // data start-up hooks, cursor set and its idle step
void InstallConnectionThread();  // the connection thread's start and stop
void InstallFieldLink();     // field and peer links: connect, notifications, keep-alive, shutdown
void InstallWorldScene();    // the world scene's creation and release, the character selection
void InstallScriptEngine();  // the script state, its functions and quest.luc; its close step

// What the installers above put behind their hooks (tests).
void FillChapterTable();

// Releases the process objects the installers' steps created (text renderer and overlay, base
// sprites, input layer, connection thread, cursor set, render device) and forgets the
// installation, so InstallSubsystems runs again. Tests.
void ResetWiringState();

// Names of the installers run so far, in their order (diagnostics, tests).
std::vector<std::string> InstalledSubsystems();

}  // namespace vaelmoor
