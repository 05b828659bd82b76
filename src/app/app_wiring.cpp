#include "app/app_wiring.h"

#include <memory>

#include "app/app_select_drawing.h"
#include "app/client_version_file.h"
#include "app/dump_report_sender.h"
#include "app/effect_pack_sprites.h"
#include "app/field_entry_answers.h"
#include "app/loading_chapter.h"
#include "app/loading_file_counter.h"
#include "app/loading_screen.h"
#include "app/login_chapter_adapter.h"
#include "app/login_frame_pacing.h"
#include "app/login_key_case.h"
#include "app/login_screen.h"
#include "app/login_screen_adapter.h"
#include "app/main_window_closer.h"
#include "app/main_window_input.h"
#include "app/main_window_presence.h"
#include "app/message_box_link_service.h"
#include "app/otp_dialog_case.h"
#include "app/preloaded_quest_marks.h"
#include "app/preloaded_stall_boards.h"
#include "app/process_objects.h"
#include "app/screenshot_owner.h"
#include "app/select_window_focus.h"
#include "app/stage_restart.h"
#include "app/system_dialogs.h"
#include "app/text_renderer_width.h"
#include "app/video_capture_stand_in.h"
#include "app/win_app_window_style.h"
#include "charselect/select_drawing_port.h"
#include "charselect/select_window_port.h"
#include "core/main_window_port.h"
#include "core/text_width_port.h"
#include "device/screenshot_port.h"
#include "device/window_style_port.h"
#include "field/field_entry_port.h"
#include "field/main_window_close_port.h"
#include "gui/gui_services.h"
#include "gui/login_port.h"
#include "gui/window_input_port.h"
#include "net/client_version_port.h"
#include "net/frame_pacing_port.h"
#include "net/login_screen_port.h"
#include "net/system_dialogs_port.h"
#include "objects/quest_mark_port.h"
#include "objects/stall_board_port.h"
#include "resources/file_loaded_port.h"
#include "stage/system_report_port.h"
#include "stage/video_capture_port.h"
#include "ui/stage_restart_port.h"
#include "world/scene_effect_sprite_port.h"

namespace vaelmoor {

void InstallApp() {
  // The text helpers reach the main window and the text renderer's widths.
  static MainWindowPresence main_window;
  SetMainWindowPort(&main_window);
  static TextRendererWidth text_width;
  SetTextWidthPort(&text_width);
  static WinAppWindowStyle window_style;
  SetWindowStylePort(&window_style);
  // Every finished sprite or motion file moves the loading bar (counted only while the
  // resource chapter preloads).
  static LoadingFileCounter loading_bar;
  SetFileLoadedPort(&loading_bar);
  // The re-login of the network layer resets the pacing as the login request does.
  static LoginFramePacing pacing;
  SetFramePacingPort(&pacing);
  static FieldEntryAnswers field_entry;
  SetFieldEntryPort(&field_entry);
  static MainWindowCloser closer;
  SetMainWindowClosePort(&closer);
  // A box on the main thread keeps the links' timed sends going while it waits.
  static MessageBoxLinkService box_links;
  SetMessageBoxWaitPort(&box_links);
  InstallLoginScreenPorts();
  // The loading chapter draws its screen on the render device.
  SetLoadingScreenDrawing(&GetAppLoadingScreen());
  // The scene and its particles draw effects from the effect packs the data start-up loads.
  static EffectPackSprites effect_sprites;
  SetSceneEffectSpritePort(&effect_sprites);
  // The select screen draws its texts and boxes with the text renderer and the white sprite.
  static AppSelectDrawing select_drawing;
  SetSelectDrawingPort(&select_drawing);
  static SelectWindowFocus select_window;
  SetSelectWindowPort(&select_window);
  // The NPCs' quest marks and the stalls' boards draw with what the loading chapter preloads.
  static PreloadedQuestMarks quest_marks;
  SetQuestMarkPort(&quest_marks);
  static PreloadedStallBoards stall_boards;
  SetStallBoardPort(&stall_boards);
  // The message box's restart reply enters the stage chapter again.
  static StageRestart stage_restart;
  SetStageRestartPort(&stage_restart);
  // Screenshots are named after the own character and noticed in the main notice lines.
  static ScreenshotOwner screenshot_owner;
  SetScreenshotPort(&screenshot_owner);
  // The game master's report and the screen-video capture (a stand-in on Linux).
  static DumpReportSender dump_report;
  SetSystemReportPort(&dump_report);
  static VideoCaptureStandIn video_capture;
  SetVideoCapturePort(&video_capture);
}

void InstallLoginScreenPorts() {
  static LoginChapterAdapter login_port;
  SetLoginPort(&login_port);
  static LoginScreenAdapter login_screen;
  SetLoginScreenPort(&login_screen);
  static MainWindowInput window_input;
  SetWindowInputPort(&window_input);
  // Enter submitted in a login edit box is the login chapter's Enter.
  static LoginKeyCase login_keys;
  for (uint32_t id : LoginKeyCase::kIds) GetGuiEventTable().cases.Register(id, login_keys);
  static OtpDialogCase otp_dialog;
  for (uint32_t id : OtpDialogCase::kIds) GetGuiEventTable().cases.Register(id, otp_dialog);
  // The launcher form skips the login screen: its answer builds the message popup instead.
  static AppSystemDialogs system_dialogs;
  SetSystemDialogsPort(&system_dialogs);
}

void InstallLoginScreen() {
  // The view lives as long as the chapter holds it; the window's key routing finds it there.
  g_MyLogin.SetView(std::make_unique<GuiLoginScreen>());
  GuiServices& gui = GetGuiServices();
  // The caret is a stretched white frame.
  if (gui.fillSprite == nullptr) gui.fillSprite = &BaseWhiteSprite();
}

void InstallShellPorts() {
  static ClientVersionFile client_version;
  SetClientVersionPort(&client_version);
}

}  // namespace vaelmoor
