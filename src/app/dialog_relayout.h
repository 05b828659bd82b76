#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace vaelmoor {

class CGUIDialog;
class jSprite;

// Dialogs that the re-layout cannot find by id: they have none, or their id repeats. Their
// owners (the dialog builders and feature objects) store them here while they exist and clear
// the entry before deleting the dialog; the table owns nothing. Main thread.
enum RelayoutSlot : int32_t {
  kRelayoutHolder,           // the GUI handler's on-demand holder dialog
  kRelayoutEvent24100First,  // the three 24100 on "Dialog_Event.spr"
  kRelayoutEvent24100Second,
  kRelayoutEvent24100Third,
  kRelayoutCashShop70000,  // the cash shop's 70000 (not the one on "dialog_cash_buy.spr")
  kRelayoutCashBuy70000,   // 70000 on "dialog_cash_buy.spr"
  kRelayoutCashPopupA,     // the cash shop's two id-less pop-ups
  kRelayoutCashPopupB,
  kRelayoutToolDialog1,  // four id-less dialogs of the GUI handlers and tooltips
  kRelayoutToolDialog2,
  kRelayoutToolDialog3,
  kRelayoutToolDialog4,
  kRelayoutAfter30016,      // the id-less dialog built right after 30016
  kRelayoutMessageDialog,   // the id-less dialog on "Dialog_Message.spr"
  kRelayoutFeatureTriple1,  // three consecutive dialogs of one feature object
  kRelayoutFeatureTriple2,
  kRelayoutFeatureTriple3,
  kRelayoutCrossServerWarBoard,
  kRelayoutStackBase,  // a centred stage dialog and the one stacked on it
  kRelayoutStacked,
  kRelayoutOneThird,  // the feature object's dialog at one third, and its second one
  kRelayoutOneThirdSecond,
  kRelayoutEventBoardFirst,  // the event-status board's two dialogs
  kRelayoutEventBoardSecond,
  kRelayoutRuntimeQuest,
  kRelayoutOmok,
  kRelayoutOxQuiz1,
  kRelayoutOxQuiz2,
  kRelayoutOxQuiz3,
  kRelayoutKbQuiz1,
  kRelayoutKbQuiz2,
  kRelayoutKbQuiz3,
  kRelayoutKbQuiz4,
  kRelayoutRaidRanking,
  kRelayoutCwAttRanking,
  kRelayoutSlotCount
};
extern std::array<CGUIDialog*, kRelayoutSlotCount> RelayoutDialogSlots;

// The HUD position and chat setting saved in "./UserData/GameUISetting.ini".
struct GameUISettings {
  int32_t posX = 0;
  int32_t posY = 0;
  uint8_t chatShow = 1;
};

// The cash shop's origin and its two pop-up sprites.
struct CashShopLayout {
  int32_t x = 0;
  int32_t y = 0;
  jSprite* firstPopup = nullptr;
  jSprite* secondPopup = nullptr;
};

// What the re-layout needs of subsystems built elsewhere, filled by their owners on the main
// thread. Empty hooks: nothing to place or ask, sprites without frames measure 0.
struct DialogRelayoutHooks {
  // The global UI sprite loaded from that file; null when not loaded.
  std::function<jSprite*(std::u16string_view file)> ui_sprite;
  // Moves the animated soul-shop button; empty while it does not exist.
  std::function<void(int32_t x, int32_t y)> place_soul_shop_button;
  // LoadGameUISettings: reads the settings file again. Default: (0, H - 250), chat shown.
  std::function<GameUISettings()> load_game_ui_settings;
  // MyStage::RelayoutBuffIcons, and the buff-icon row's right edge.
  std::function<void()> relayout_buff_icons;
  std::function<void(uint16_t right)> set_buff_row_right;
  // The camera: present when the scene, its map view and the local player exist.
  std::function<bool()> camera_ready;
  std::function<float()> player_x;
  std::function<float()> player_y;
  std::function<void(float)> set_camera_x;  // clamping setters of the map view
  std::function<void(float)> set_camera_y;
  std::function<float()> camera_y;
  std::function<int32_t()> world_height;  // map view bottom - top
  std::function<std::optional<CashShopLayout>()> cash_shop;
  std::function<bool()> is_code_1012;
  // Feature objects that lay out their own dialogs.
  std::function<void()> relayout_card_album;
  std::function<void()> build_ie_dialog;
  std::function<void()> relayout_soul_warriors;
  std::function<void()> relayout_stage_dialog_group;
  std::function<void()> relayout_whisper_of_monster;
  std::function<void()> relayout_auto_hunt;
};
DialogRelayoutHooks& GetDialogRelayoutHooks();

// Puts every in-game dialog at its place for the current screen size. Runs from
// ApplyResolution after the device was resized.
void RelayoutDialogs();

}  // namespace vaelmoor
