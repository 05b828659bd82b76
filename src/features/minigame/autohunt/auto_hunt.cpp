/*
 * Runs the auto-hunt window, its small companion bar and the exchange with the field server behind
 * them. Clicks on charge, option, percent and skill cells are turned into requests, and the
 * server's answers write the state and redraw the controls. Starting goes from OnPlay through
 * RequestRunning to the server, and OnRunningResult then calls SetRunning. While a run lasts,
 * Update counts down the level time, steps the blink and fades the window before it calls the
 * bot's step. One process-owned object holds all this, and its sprites have to be loaded before
 * BuildDialogs, which takes positions and sizes from their frames.
 */
#include "features/minigame/autohunt/auto_hunt.h"

#include <algorithm>
#include <limits>
#include <string>

#include "core/app_globals.h"
#include "core/code_page_fonts.h"
#include "core/process_owned.h"
#include "core/screen_size.h"
#include "device/input_layer.h"
#include "features/events/screen_effect_holder.h"
#include "features/minigame/seance/seance_card_album.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "gamedata/event_map_rules.h"
#include "gamedata/item_data.h"
#include "gamedata/skill_tables.h"
#include "gui/character_window_ids.h"
#include "gui/energy_orb_panel_ids.h"
#include "gui/free_warp_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_services.h"
#include "gui/gui_static.h"
#include "gui/guild_messenger_ids.h"
#include "gui/inventory_window_ids.h"
#include "gui/menu_ids.h"
#include "gui/messenger_window_ids.h"
#include "gui/mini_game_ids.h"
#include "gui/parcel_search_ids.h"
#include "gui/personal_shop_ids.h"
#include "gui/shop_window_ids.h"
#include "gui/system_dialog_ids.h"
#include "gui/title_nickname_ids.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "platform/rect.h"
#include "resources/text_renderer.h"
#include "resources/ui_sprite_loaders.h"
#include "stage/my_stage.h"
#include "stage/my_stage_actions.h"
#include "stage/stage_state.h"
#include "state/inventory_pocket_queries.h"
#include "state/my_info_state.h"
#include "state/own_stats.h"
#include "state/party_state.h"
#include "tables/string_tbl.h"
#include "tables/table_catalogue.h"
#include "ui/dialogs/dialog_recipe.h"
#include "ui/dialogs/emoticon_list_dialogs.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/dialogs/hud_dialogs.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/dialogs/pet_toy_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/static/static_drawing.h"
#include "world/scene_event_state_port.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// Each value is an index into sprites_ and into the file list of SpriteFiles, so both have to keep
// the same order: kPercentSelect is 6 and loads Btn_HPMPSet_Select.spr.
enum AutoHuntSprite : size_t {
  kMainBack,
  kMiniButton,
  kNormalTab,
  kGuideTab,
  kHpMpGauge,
  kPercentScroll,
  kPercentSelect,
  kPercentDown,
  kSelfChargeButton,
  kAutoChargeButton,
  kPlayGauge,
  kPlayButton,
  kCancelButton,
  kCloseButton,
  kMiniBack,
  kMiniMainButton,
  kMiniHpMpGauge,
  kMiniPlayGauge,
  kMiniOnOff,
  kGuidePictures,
  kArrowLeft,
  kArrowRight,
};

constexpr int32_t kRefusalText = 111106;
// The frame that the auto-charge button shows while automatic charging is on.
constexpr uint32_t kHeldFrame = 3;
constexpr uint32_t kTooltipColour = 0xFFFFFF32u;
constexpr uint32_t kTooltipLayout = 4097;
// The page texts spell out "/ 4" themselves, so a change here has to be made in those strings too.
constexpr int32_t kGuidePages = 4;
// Item numbers the bot keeps for itself while it runs.
constexpr int32_t kBotItemFirst = 1100001;
// Both ends belong to the range: 1199998 is still one of the bot's items, 1199999 is not.
constexpr int32_t kBotItemLast = 1199998;

// The slot is empty until CreateAutoHunt fills it, and the tag struct keeps it apart from other
// process-owned values of the same type.
std::unique_ptr<AutoHunt>& AutoHuntSlot() {
  return ProcessOwned<std::unique_ptr<AutoHunt>, struct AutoHuntObjectSlot>();
}

// The first buff cell; skill 63203 goes to the attack cells whatever its attributes.
constexpr int32_t kFirstBuffSlot = 6;
// Goes only into the first six cells, whatever its attributes say.
constexpr int32_t kAttackCellsOnlySkill = 63203;
constexpr int32_t kBuffAttribute = 19;

bool IsBuffSkill(const SkillEntry& skill) {
  // An unknown attribute record counts as not shown (no table error box for a drop).
  if (g_pSkillAttrTbl == nullptr || g_pSkillAttrTbl->Find(kBuffAttribute) == nullptr) return false;
  // The first row with the buff attribute settles the answer: it counts when the attribute is
  // shown and has a name. A skill without such a row is an attack.
  for (const SkillLevelRow& row : skill.rows)
    if (row.value == kBuffAttribute)
      return g_pSkillAttrTbl->IsShow(kBuffAttribute) &&
             g_pSkillAttrTbl->GetName(kBuffAttribute) != nullptr;
  return false;
}

void AutoHuntRefuse() {
  ShowTextBox(kRefusalText);
}

void AutoHuntSend(const uint8_t* data, int32_t length) {
  GetFieldServer().Send(data, length);
}

// The requests carry size field 16 whatever length goes out.
template <size_t N>
std::array<uint8_t, N> AutoHuntRequest(uint16_t type) {
  // The array starts zeroed and the callers write their fields from offset 12 on, so bytes they
  // leave alone go out as zero.
  std::array<uint8_t, N> m{};
  WriteFieldMsgHeader(m.data(), type, 16, 0);
  return m;
}

int32_t AutoHuntI32(const uint8_t* r, size_t at) {
  return static_cast<int32_t>(GetLe32(r + at));
}

int16_t AutoHuntI16(const uint8_t* r, size_t at) {
  return static_cast<int16_t>(GetLe16(r + at));
}

void AutoHuntShowControl(CGUIDialog& d, uint32_t id, uint8_t shown) {
  if (CGUIControl* c = d.GetControlById(id)) c->visible = shown;
}

void AutoHuntFontSlot(CTextRenderer& text, size_t slot) {
  // Slots are counted from 1, so slot 7 reads FontFiles[6], and slot 0 must not be passed.
  text.SelectFont(FontSlotText(FontFiles[slot - 1]));
}

// One tooltip line at (x, y) in the tooltip font, then the default font again; its wrap is kept
// in `kept` from frame to frame.
void AutoHuntTooltipLine(KeptTooltipWrap& kept, int32_t textId, int32_t x, int32_t y) {
  CTextRenderer* text = GetGuiServices().textRenderer;
  if (text == nullptr) return;
  AutoHuntFontSlot(*text, 7);
  kept.AddLine(*text, StringText(textId), kTooltipLayout, 1.0f, kTooltipColour);
  text->FlushAsTooltip(x, y, false, false, false);
  // The renderer is shared, so without this step the texts drawn next would come out in the
  // tooltip font.
  AutoHuntFontSlot(*text, 1);
}

}  // namespace

// SetRunning writes this byte beside the object's own `running`, and it can be read without an
// AutoHunt object.
uint8_t& g_AutoHuntRunningFlag = ProcessOwned<uint8_t, struct AutoHuntRunningFlagSlot>();

AutoHunt::AutoHunt() {
  AutoHuntBotReset();
}

AutoHunt::~AutoHunt() {
  ReleaseSprites();
  // The dialogs are members of this object while the manager holds plain pointers to them, so they
  // have to leave its list before they are destroyed.
  for (CGUIDialog* d : {&mainDialog, &miniDialog}) {
    if (int32_t at = GUIManager.dialogList.IndexOf(d); at >= 0) GUIManager.dialogList.Remove(at);
  }
}

std::span<const char16_t* const> AutoHunt::SpriteFiles() {
  // The order is that of AutoHuntSprite; a file inserted here without its enum value would shift
  // every picture after it.
  static constexpr std::array<const char16_t*, 22> kFiles = {
      u"Dialog_AutoHunt_Main.spr",     u"Btn_AutoHunt_Mini.spr",
      u"Btn_AutoHunt_Normal.spr",      u"Btn_AutoHunt_Tooltip.spr",
      u"AutoHunt_HPMP_Gauge.spr",      u"Dialog_HPMPSet_Scroll.spr",
      u"Btn_HPMPSet_Select.spr",       u"Btn_HPMPSet_Scroll_Down.spr",
      u"Btn_HPMP_SelfCharge.spr",      u"Btn_HPMP_AutoCharge.spr",
      u"AutoHunt_Play_Gauge.spr",      u"Btn_AutoHunt_Play.spr",
      u"Btn_AutoHunt_cancel.spr",      u"Btn_AutoHunt_Close.spr",
      u"Dialog_AutoHunt_Mini.spr",     u"Btn_AutoHunt_Mini_Main.spr",
      u"AutoHunt_Mini_HPMP_Gauge.spr", u"AutoHunt_Mini_Play_Gauge.spr",
      u"Btn_Mini_AutoHunt_OnOff.spr",  u"Dialog_AutoHunt_Tooltip.spr",
      u"btn_Arrow16_Left.spr",         u"btn_Arrow16_Right.spr"};
  return kFiles;
}

void AutoHunt::LoadSprites() {
  const auto files = SpriteFiles();
  // A missing file leaves its control without a picture.
  for (size_t i = 0; i < sprites_.size(); ++i)
    static_cast<void>(LoadUISprite(sprites_[i], files[i]));
}

void AutoHunt::ReleaseSprites() {
  for (auto& s : sprites_) s.reset();
}

jSprite* AutoHunt::GetPercentSelectSprite() const {
  return sprites_[kPercentSelect].get();
}

// Fills both dialogs from the loaded sprites. The main window starts hidden and the small bar
// shown.
void AutoHunt::BuildDialogs() {
  CGUIDialog& d = mainDialog;
  jSprite* back = sprites_[kMainBack].get();
  BeginDialog(d, kAutoHuntMainDialog, back);
  d.AddRadioButton(kAutoHuntSettingsTab, 1, 10, 29, sprites_[kNormalTab].get(), 0, 1, 1, nullptr);
  d.AddRadioButton(kAutoHuntGuideTab, 1, FrameWidth(sprites_[kNormalTab].get(), 0) + 9, 29,
                   sprites_[kGuideTab].get(), 0, 1, 0, nullptr);
  d.AddButton(kAutoHuntMinimize, 366, 12, sprites_[kMiniButton].get(), 0, 1, nullptr);
  d.AddStatic(kAutoHuntGauge, 113, 89, sprites_[kHpMpGauge].get(), 0, 1, nullptr);
  // The text is anchored halfway across the gauge picture, so it follows a change of the picture's
  // width.
  d.AddStatic(kAutoHuntGaugeText, 113 + FrameWidth(sprites_[kHpMpGauge].get(), 0) / 2, 103, nullptr,
              0, 1, nullptr);
  CGUIStatic* list = nullptr;
  // The list hangs under the chosen value: that picture sits at y 123, and the list starts one
  // pixel below its lower edge.
  d.AddStatic(kAutoHuntPercentList, 113, 124 + FrameHeight(sprites_[kPercentSelect].get(), 0),
              sprites_[kPercentScroll].get(), 0, 1, &list);
  if (list != nullptr) {
    // The size comes from the picture's first frame, and the list stays hidden until
    // ToggleHpMpList opens it.
    list->width = FrameWidth(sprites_[kPercentScroll].get(), 0);
    list->height = FrameHeight(sprites_[kPercentScroll].get(), 0);
    list->visible = 0;
  }
  CGUIStatic* choice = nullptr;
  d.AddStatic(kAutoHuntPercentChoice, 113, 123, sprites_[kPercentSelect].get(), 0, 1, &choice);
  // Frame 8 stands for 90 percent, by the same rule as in OnPercentResult: 90 / 10 - 1 = 8.
  if (choice != nullptr) choice->frameIndex = 8;
  d.AddButton(kAutoHuntPercentOpen, 174, 123, sprites_[kPercentDown].get(), 0, 1, nullptr);
  d.AddButton(kAutoHuntSelfCharge, 112, 145, sprites_[kSelfChargeButton].get(), 0, 1, nullptr);
  d.AddButton(kAutoHuntAutoCharge, 171, 145, sprites_[kAutoChargeButton].get(), 0, 1, nullptr);
  jSprite* radio = GuiSprite(u"Radio_Setting.spr");
  // The three options form radio group 2, apart from group 1 of the tabs, so
  // ClearRadioButtonGroup(1) on a page change does not touch them.
  d.AddRadioButton(kAutoHuntOption75, 2, 259, 148, radio, 0, 1, 0, nullptr);
  d.AddRadioButton(kAutoHuntOption50, 2, 309, 148, radio, 0, 1, 0, nullptr);
  d.AddRadioButton(kAutoHuntOption25, 2, 359, 148, radio, 0, 1, 0, nullptr);
  // Cells stand 37 pixels apart, except for a step of 54 before the seventh: the last two are the
  // buff cells that begin at kFirstBuffSlot.
  constexpr std::array<int32_t, kSkillSlots> kSlotX = {45, 82, 119, 156, 193, 230, 284, 321};
  for (int32_t k = 0; k < kSkillSlots; ++k)
    d.AddSlot(kAutoHuntFirstSkillSlot + static_cast<uint32_t>(k), kSlotX[static_cast<size_t>(k)],
              201, 0, 32, 32, 1, nullptr);
  d.AddStatic(kAutoHuntPlayGauge, 36, 278, sprites_[kPlayGauge].get(), 0, 1, nullptr);
  d.AddStatic(kAutoHuntTimeText, 120, 302, nullptr, 0, 1, nullptr);
  d.AddStatic(kAutoHuntLevelText, 285, 302, nullptr, 0, 1, nullptr);
  d.AddButton(kAutoHuntPlay, 100, 346, sprites_[kPlayButton].get(), 0, 1, nullptr);
  d.AddButton(kAutoHuntCancel, 173, 346, sprites_[kCancelButton].get(), 0, 1, nullptr);
  d.AddButton(kAutoHuntClose, 246, 346, sprites_[kCloseButton].get(), 0, 1, nullptr);
  CGUIStatic* guide = nullptr;
  d.AddStatic(kAutoHuntGuidePicture, 16, 57, sprites_[kGuidePictures].get(), 0, 1, &guide);
  if (guide != nullptr) {
    guide->SetTextNoResize(FormatW(u"%d / 4", 1).c_str());
    guide->visible = 0;
  }
  const int32_t backWidth = FrameWidth(back, 0);
  CGUIButton* prev = nullptr;
  d.AddButton(kAutoHuntGuidePrev, backWidth / 2 - FrameWidth(sprites_[kArrowLeft].get(), 0) - 25,
              305, sprites_[kArrowLeft].get(), 0, 1, &prev);
  if (prev != nullptr) prev->visible = 0;
  CGUIButton* next = nullptr;
  d.AddButton(kAutoHuntGuideNext, backWidth / 2 + 25, 305, sprites_[kArrowRight].get(), 0, 1,
              &next);
  if (next != nullptr) next->visible = 0;
  d.AddStatic(kAutoHuntTicketText, static_cast<int32_t>(backWidth * 0.5 + 70.0), 32, nullptr, 0, 1,
              nullptr);
  CenterMainDialog();
  d.visible = 0;
  // The lookup keeps a second build from listing the same dialog twice.
  if (GUIManager.dialogList.IndexOf(&d) < 0) GUIManager.dialogList.Add(&d);
  d.Refresh();

  CGUIDialog& m = miniDialog;
  BeginDialog(m, kAutoHuntMiniDialog, sprites_[kMiniBack].get());
  // The bar goes to the right of the character info window and past the orb cell's width. Without
  // either of them it lands at (8, 0).
  int32_t miniX = 0;
  int32_t miniY = 0;
  if (const CGUIDialog* hud = FindDialog(kCharacterInfoDialogId)) {
    miniX = hud->x + FrameWidth(hud->sprite, hud->frameIndex);
    miniY = hud->y;
  }
  if (const CGUIDialog* orb = FindDialog(kOrbSlotDialogId))
    if (const CGUIControl* slot = orb->GetControlById(kOrbSlotCell)) miniX += slot->width;
  m.SetLocation(miniX + 8, miniY);
  m.AddButton(kAutoHuntMiniToggle, 44, 5, sprites_[kMiniOnOff].get(), 0, 1, nullptr);
  m.AddButton(kAutoHuntMiniRestore, 250, 5, sprites_[kMiniMainButton].get(), 0, 1, nullptr);
  m.AddStatic(kAutoHuntMiniGauge, 82, 4, sprites_[kMiniHpMpGauge].get(), 0, 1, nullptr);
  m.AddStatic(kAutoHuntMiniLevel, 82, 24, sprites_[kMiniPlayGauge].get(), 0, 1, nullptr);
  m.visible = 1;
  if (GUIManager.dialogList.IndexOf(&m) < 0) GUIManager.dialogList.Add(&m);
  m.Refresh();
}

// One lookup serves both dialogs, the main window first. Null means that neither holds the id.
CGUIStatic* AutoHunt::Static(uint32_t id) const {
  if (CGUIStatic* s = mainDialog.GetStatic(id)) return s;
  return miniDialog.GetStatic(id);
}

// During a run, messages about the bot's own items are held back: 1100001 to 1199998 give false,
// other numbers true.
bool AutoHunt::AllowsItemMessage(int32_t itemNumber) const {
  if (!IsRunning()) return true;
  return itemNumber < kBotItemFirst || itemNumber > kBotItemLast;
}

// The result is not clamped, so a charge above kGaugeFull gives more than 1.
float AutoHunt::GetGaugeFraction() const {
  return static_cast<float>(chargeGauge) / static_cast<float>(kGaugeFull);
}

// One hour is the full scale: 1800000 ms gives 0.5. The countdown can pass below zero, and the
// fraction then does too.
float AutoHunt::GetHourFraction() const {
  return static_cast<float>(levelRemainingMs) / 3600000.0f;
}

void AutoHunt::DrawRunningIcon(int32_t frame, int32_t x, int32_t y) {
  if (jSprite* icon = sprites_[kMiniOnOff].get())
    icon->DrawFrameEx2(frame, x, y - 110, 1, 1.0f, 0.0f, 0xFFFFFFFFu, 0.0f, 0.0f);
}

void AutoHunt::DrawLowGaugeWarning() {
  // The percentage is cut to a whole number, so 20.9 counts as 20 and still warns, while 21 does
  // not.
  const auto p = static_cast<int32_t>(static_cast<double>(chargeGauge) / kGaugeFull * 100.0);
  if (p > 20) return;
  if (mainDialog.visible != 0) {
    const CGUIControl* button = mainDialog.GetControlById(kAutoHuntAutoCharge);
    if (button == nullptr) return;
    AutoHuntTooltipLine(lowGaugeTip_, 111105, mainDialog.x + button->x,
                        mainDialog.y + button->y + 2 * button->height);
  } else if (miniDialog.visible != 0) {
    // The main window has the first claim on the tip. One call draws in one place at most, so both
    // places share the same kept wrap.
    AutoHuntTooltipLine(lowGaugeTip_, 111105, miniDialog.x + 13, miniDialog.y + 52);
  }
}

void AutoHunt::Update() {
  if (IsRunning()) {
    TickSecond();
    StepBlink();
    // The window brightens while the mouse is over it and fades otherwise, 5 per call between 100
    // and 250, so the whole way takes 30 calls. A hidden main window counts as not pointed at.
    const bool over =
        mainDialog.visible != 0 && PtInRect(mainDialog.rect, MouseX.load(), MouseY.load());
    const int32_t alpha = mainDialog.opacity;
    mainDialog.opacity =
        static_cast<uint8_t>(over ? std::min(alpha + 5, 250) : std::max(alpha - 5, 100));
  }
  // The bot step stands outside the running test, so a direct call of Update reaches it when
  // stopped; OnStageUpdate does not.
  AutoHuntBotStep();
}

void AutoHunt::OnStageUpdate() {
  if (IsRunning()) Update();
}

void AutoHunt::TickSecond() {
  const uint32_t now = TickCount();
  // The first call sets the starting point, so time from before it is not charged to the level.
  if (tickStarted == 0) {
    tickStarted = 1;
    lastTickMs = now;
  }
  // The unsigned difference stays right when the tick counter wraps around to zero.
  if (now - lastTickMs < 1000) return;
  // The countdown may go below zero, and the limit keeps the subtraction from overflowing. One
  // call takes off 1000 ms at most.
  if (levelRemainingMs > std::numeric_limits<int32_t>::min() + 1000) levelRemainingMs -= 1000;
  lastTickMs = now;
  ShowTimeText(false);
  idleMs += 1000;
}

void AutoHunt::StepBlink() {
  const uint32_t now = TickCount();
  if (now - blinkLastMs <= 300) return;
  blinkLastMs = now;
  // The frame runs 0, 1, 2 and back to 0, moving on when more than 300 ms have passed.
  blinkFrame = blinkFrame >= 2 ? 0 : blinkFrame + 1;
}

std::u16string AutoHuntTwoDigits(int32_t value) {
  return value <= 9 ? FormatW(u"0%d", value) : FormatW(u"%d", value);
}

std::u16string AutoHuntTimeText(int32_t level, int32_t remainingMs, bool capAtLevel5) {
  // 754000 ms gives 12 minutes, and the remaining 34000 ms give 34 seconds.
  const int32_t minutes = remainingMs / 60000;
  const int32_t seconds = (remainingMs - minutes * 60000) / 1000;
  // The window's own countdown uses the strings for levels 1 to 4 only; the server's info
  // message for every level below 5.
  const bool counted = capAtLevel5 ? level < 5 : level >= 1 && level <= 4;
  // A level that is not counted shows 00 in both places, whatever time remains: level 5 does so in
  // either mode.
  const std::u16string m = counted ? AutoHuntTwoDigits(minutes) : AutoHuntTwoDigits(0);
  const std::u16string s = counted ? AutoHuntTwoDigits(seconds) : AutoHuntTwoDigits(0);
  return FormatW(StringText(111101), level, m.c_str(), s.c_str());
}

void AutoHunt::ShowTimeText(bool capAtLevel5) {
  if (CGUIStatic* t = Static(kAutoHuntTimeText))
    t->SetTextNoResize(AutoHuntTimeText(playLevel, levelRemainingMs, capAtLevel5).c_str());
}

void AutoHunt::SetEfficiency() {
  constexpr std::array<int32_t, 5> kByLevel = {100, 90, 80, 70, 50};
  // The test also guards the array index. Level 4 gives 70 percent, and a level outside 1 to 5
  // keeps the percentage from before.
  if (playLevel >= 1 && playLevel <= 5)
    efficiencyPercent = kByLevel[static_cast<size_t>(playLevel - 1)];
}

void AutoHunt::ShowLevelText() {
  if (CGUIStatic* t = Static(kAutoHuntLevelText))
    t->SetTextNoResize(FormatW(StringText(111102), playLevel, efficiencyPercent).c_str());
}

void AutoHunt::SetLevelFrames() {
  for (uint32_t id : {kAutoHuntPlayGauge, kAutoHuntMiniLevel})
    // The level is the server's: the frame is counted in unsigned arithmetic, so no level
    // (INT32_MIN included) overflows; a level without a frame draws none.
    if (CGUIStatic* s = Static(id)) s->frameIndex = static_cast<uint32_t>(playLevel) - 1u;
}

void AutoHunt::SetGaugeText(const std::u16string& text) {
  // Both windows show the same text, so the small bar is up to date when it takes over.
  for (uint32_t id : {kAutoHuntGaugeText, kAutoHuntMiniGauge})
    if (CGUIStatic* s = Static(id)) s->SetTextNoResize(text.c_str());
}

void AutoHunt::SetOptionRadios(int32_t option) {
  uint32_t chosen = 0;
  if (option == 75) chosen = kAutoHuntOption75;
  if (option == 50) chosen = kAutoHuntOption50;
  if (option == 25) chosen = kAutoHuntOption25;
  // All three radios are written each time, so the choice from the last answer is cleared along
  // with setting the new one.
  for (uint32_t id : {kAutoHuntOption75, kAutoHuntOption50, kAutoHuntOption25})
    if (CGUIRadioButton* r = mainDialog.GetRadioButton(id))
      r->SetChecked(id == chosen ? 1 : 0, 1, 0);
}

void AutoHunt::SetRemainingFromSeconds(uint32_t seconds) {
  // A full hour shows as 60:00, never as 00:00.
  if (seconds != 0 && seconds % 3600 == 0)
    levelRemainingMs = 3600000;
  else
    levelRemainingMs = static_cast<int32_t>(seconds % 3600) * 1000;
}

// --- The controls ---

void AutoHunt::ShowSettingsPage() {
  CGUIDialog& d = mainDialog;
  d.ClearRadioButtonGroup(1);
  if (CGUIRadioButton* r = d.GetRadioButton(kAutoHuntSettingsTab)) r->SetChecked(1, 0, 0);
  // The whole id range is shown first, and the loop after it hides the percent list and the guide
  // controls. In the other order a list inside the range would stand open.
  for (uint32_t id = kAutoHuntGauge; id <= kAutoHuntLevelText; ++id) AutoHuntShowControl(d, id, 1);
  for (uint32_t id :
       {kAutoHuntPercentList, kAutoHuntGuidePicture, kAutoHuntGuidePrev, kAutoHuntGuideNext})
    AutoHuntShowControl(d, id, 0);
}

void AutoHunt::ShowGuidePage() {
  CGUIDialog& d = mainDialog;
  d.ClearRadioButtonGroup(1);
  if (CGUIRadioButton* r = d.GetRadioButton(kAutoHuntGuideTab)) r->SetChecked(1, 0, 0);
  for (uint32_t id = kAutoHuntGauge; id <= kAutoHuntLevelText; ++id) AutoHuntShowControl(d, id, 0);
  for (uint32_t id : {kAutoHuntGuidePicture, kAutoHuntGuidePrev, kAutoHuntGuideNext})
    AutoHuntShowControl(d, id, 1);
}

void AutoHunt::Minimize() {
  // The small bar can take the main window's place during a run alone; otherwise a text box
  // explains the refusal.
  if (!IsRunning()) return ShowTextBox(111095);
  mainDialog.SetVisible(0);
  miniDialog.SetVisible(1);
}

void AutoHunt::ToggleHpMpList() {
  if (IsRunning()) return AutoHuntRefuse();
  if (CGUIControl* list = mainDialog.GetControlById(kAutoHuntPercentList))
    list->visible = list->visible != 0 ? 0 : 1;
}

void AutoHunt::TrackPercentRow(int32_t mouseY) {
  const CGUIControl* list = mainDialog.GetControlById(kAutoHuntPercentList);
  if (list == nullptr) return;
  // Rows overlap by one pixel, so the step is the frame height less 1. With a frame of 19 the step
  // is 18, and a mouse 40 pixels below the top is in row 2.
  const int32_t h = FrameHeight(sprites_[kPercentSelect].get(), 0) - 1;
  const int32_t top = list->y + mainDialog.y - 2;
  // A mouse outside the nine rows matches none of them, and the row found last stays chosen.
  for (int32_t i = 0; i <= 8; ++i)
    if (top + i * h <= mouseY && mouseY < top + (i + 1) * h) hoveredPercentRow = i;
}

void AutoHunt::OnPercentListClick() {
  if (IsRunning()) return AutoHuntRefuse();
  AutoHuntShowControl(mainDialog, kAutoHuntPercentList, 0);
  // The list runs downwards from 90: row 0 sends 90 and row 8 sends 10. The picture of the choice
  // changes when OnPercentResult gets the answer.
  SendPercent(static_cast<uint32_t>((9 - hoveredPercentRow) * 10));
}

void AutoHunt::OnSelfCharge() {
  if (IsRunning()) return AutoHuntRefuse();
  SendSelfCharge();
}

void AutoHunt::OnAutoCharge() {
  if (IsRunning()) return AutoHuntRefuse();
  // The opposite of the last known state is asked for; autoCharge itself waits for the server's
  // answer.
  SendAutoCharge(autoCharge != 0 ? 0 : 1);
}

void AutoHunt::OnOption75() {
  if (IsRunning()) return AutoHuntRefuse();
  SendOption(75);
}

void AutoHunt::OnOption50() {
  if (IsRunning()) return AutoHuntRefuse();
  SendOption(50);
}

void AutoHunt::OnOption25() {
  if (IsRunning()) return AutoHuntRefuse();
  SendOption(25);
}

void AutoHunt::OnPlay() {
  // The ticket is looked up first, which also refreshes the expiry text. The order of the tests
  // below decides which message a player sees when several reasons apply.
  if (!UpdateTicketTime()) return ShowTextBox(111116);
  if (IsRunning()) return ShowTextBox(1010145);
  if (IsListedMap()) return ShowTextBox(1010141);
  // The party list's busy flag: the own character is one of its members.
  if (GetPartyState().PartyActive() != 0) return ShowTextBox(1065205);
  // A locked stage ends the attempt without a message, as does a playing screen effect further
  // down.
  if (GetStageState().StageKeyLock == 1) return;
  if (const jObject_MyPlayer* player = g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr) {
    // Down (the status value counts while the character lies), or held by a condition.
    if (player->GetStatusValue() > 0) return ShowTextBox(1074564);
    if (player->m_nCondition != 0) return ShowTextBox(111097);
  }
  // The field's pet-mode byte (message 645).
  if (PetMode == 1) return ShowTextBox(1020054);
  if (const ScreenEffectHolder* effect = GetScreenEffectHolder();
      effect != nullptr && effect->IsPlaying())
    return;
  const MyInfoState* own = g_pMyInfoState;
  // Missing player info is treated like an empty cell and refused here, so `own` is valid when the
  // second cell is read.
  const ItemData* weapon = own != nullptr ? own->ItemAt(0, 0) : nullptr;
  if (weapon == nullptr || weapon->itemId == 0) return ShowTextBox(1022035);
  const ItemData* second = own->ItemAt(0, 1);
  if (second == nullptr || second->itemId == 0) return ShowTextBox(1010080);
  // Passing every test just sends the request; the run begins in OnRunningResult.
  RequestRunning(true);
}

void AutoHunt::OnCancel() {
  // Stopping is a request as well: `running` stays set until the server answers.
  if (IsRunning()) RequestRunning(false);
}

void AutoHunt::Close() {
  // The window disappears at once, while the run it asked to stop goes on until the answer
  // arrives.
  OnCancel();
  mainDialog.SetVisible(0);
}

void AutoHunt::PrevGuidePage() {
  CGUIStatic* guide = mainDialog.GetStatic(kAutoHuntGuidePicture);
  // Frames count from 0 and the text from 1, so frame 0 is page 1 and has nothing before it.
  if (guide == nullptr || guide->frameIndex == 0) return;
  --guide->frameIndex;
  guide->SetTextNoResize(FormatW(u"%d / 4", static_cast<int32_t>(guide->frameIndex) + 1).c_str());
}

void AutoHunt::NextGuidePage() {
  CGUIStatic* guide = mainDialog.GetStatic(kAutoHuntGuidePicture);
  // Frame 3 is the last of the four pages; the test stops there, because 3 + 1 reaches
  // kGuidePages.
  if (guide == nullptr || guide->frameIndex + 1 >= static_cast<uint32_t>(kGuidePages)) return;
  ++guide->frameIndex;
  guide->SetTextNoResize(FormatW(u"%d / 4", static_cast<int32_t>(guide->frameIndex) + 1).c_str());
}

void AutoHunt::OnMiniToggle() {
  if (IsRunning())
    OnCancel();
  else
    OnPlay();
}

void AutoHunt::RestoreFromMini() {
  CenterMainDialog();
  mainDialog.SetVisible(1);
  miniDialog.SetVisible(0);
}

void AutoHunt::OpenFromMenu() {
  // With either window in view the menu entry does nothing, so a shown small bar is not joined by
  // the main window.
  if (mainDialog.visible != 0 || miniDialog.visible != 0) return;
  // The call is made for the expiry text alone; a missing ticket does not keep the window from
  // opening, and OnPlay tests for it.
  UpdateTicketTime();
  mainDialog.SetVisible(1);
}

void AutoHunt::ShowMini(bool show) {
  miniDialog.SetVisible(show ? 1 : 0);
}

void AutoHunt::ShowMainDialog(bool show) {
  CenterMainDialog();
  mainDialog.SetVisible(show ? 1 : 0);
}

void AutoHunt::CenterMainDialog() {
  const int32_t w = FrameWidth(sprites_[kMainBack].get(), 0);
  const int32_t h = FrameHeight(sprites_[kMainBack].get(), 0);
  mainDialog.SetLocation((GetScreenWidth() - w) / 2, (GetScreenHeight() - h) / 2);
  // The rectangle has to follow the new place, since Update compares the mouse with it.
  mainDialog.UpdateRect();
  mainDialog.Refresh();
}

// Finds the first usable ticket in pocket 4, writes its expiry into the window and reports whether
// there is one.
bool AutoHunt::UpdateTicketTime() {
  CGUIStatic* text = mainDialog.GetStatic(kAutoHuntTicketText);
  if (const MyInfoState* own = g_pMyInfoState) {
    const int32_t cells = GetPocketSlotCount(4);
    for (int32_t i = 0; i < cells; ++i) {
      const ItemData* item = own->ItemAt(4, i);
      // The first null entry ends the search, whereas an item that is not a usable ticket is
      // passed over.
      if (item == nullptr) break;
      if (item->itemId != kTicketItem || item->Locked != 0 || item->ExpireTime < 0) continue;
      const LocalTime t = LocalTimeFromUnix(static_cast<int64_t>(item->ExpireTime));
      if (text != nullptr)
        text->SetTextNoResize(FormatW(StringText(1046008), t.month, t.day, t.hour).c_str());
      return true;
    }
  }
  // The old date is wiped when no ticket is left, so the window does not go on showing it.
  if (text != nullptr) text->SetTextNoResize(u"");
  return false;
}

// --- The skill slots ---

int32_t AutoHunt::GetSkillSlotId(int32_t slot) const {
  // -1 answers a cell number outside the eight.
  if (slot < 0 || slot >= kSkillSlots) return -1;
  return skillSlots[static_cast<size_t>(slot)].id;
}

void AutoHunt::GetSkillSlot(AutoHuntSkillRef& out, int32_t slot) const {
  // A bad cell number leaves `out` untouched, so the caller's starting value remains.
  if (slot < 0 || slot >= kSkillSlots) return;
  out = skillSlots[static_cast<size_t>(slot)];
}

void AutoHunt::SetSkillSlot(int32_t slot, int32_t id, int16_t tab, int16_t index) {
  if (slot < 0 || slot >= kSkillSlots) return;
  skillSlots[static_cast<size_t>(slot)] = AutoHuntSkillRef{id, tab, index};
}

void AutoHunt::SetDisplacedSkill(int32_t id, int16_t tab, int16_t index, int32_t slot) {
  // Kept from the drop until the answer, when OnSkillSlotResult puts this skill on the mouse.
  displacedSkill = AutoHuntSlotSkill{id, tab, index, slot};
}

void AutoHunt::BeginSlotDrag(int32_t slot) {
  // The source cell is noted from what the mouse holds, so HeldSlotContent has to be filled before
  // this call.
  slotDrag = AutoHuntSlotSkill{HeldSlotContent.id, static_cast<int16_t>(HeldSlotContent.first),
                               static_cast<int16_t>(HeldSlotContent.second), slot};
}

// Asks the server to put a skill into a cell; an id of -1 empties it. skillSlots is not changed
// here but by the answer.
void AutoHunt::SendSkillSlot(int32_t id, int16_t tab, int16_t index, int32_t slot) {
  if (slot < 0 || slot >= kSkillSlots) return;
  auto send = [](int32_t skill, int16_t t, int16_t i, int32_t s) {
    // The fields are id at 12, tab at 16, index at 18 and cell at 20, the same places
    // OnSkillSlotResult reads.
    auto m = AutoHuntRequest<24>(0x0746);
    PutLe32(m.data() + 12, static_cast<uint32_t>(skill));
    PutLe16(m.data() + 16, static_cast<uint16_t>(t));
    PutLe16(m.data() + 18, static_cast<uint16_t>(i));
    PutLe32(m.data() + 20, static_cast<uint32_t>(s));
    AutoHuntSend(m.data(), static_cast<int32_t>(m.size()));
  };
  // The slot the skill was dragged from is now empty.
  if (slot != slotDrag.slot && slotDrag.id > 0 && slotDrag.slot >= 0) {
    slotDrag.id = -1;
    slotDrag.tab = -1;
    slotDrag.index = -1;
    send(-1, -1, -1, slotDrag.slot);
  }
  send(id, tab, index, slot);
}

// Handles three gestures on a cell: a right click empties it, a left click with a free mouse picks
// its skill up, and a left click with a held skill drops it.
void AutoHunt::OnSlotClick(int32_t slot, bool rightButton) {
  if (slot < 0 || slot >= kSkillSlots) return;
  if (rightButton) {
    if (IsRunning()) return AutoHuntRefuse();
    return SendSkillSlot(-1, -1, -1, slot);
  }
  HeldItemRef.Clear();
  if (IsRunning()) return AutoHuntRefuse();
  AutoHuntSkillRef& held = skillSlots[static_cast<size_t>(slot)];
  if (HeldSlotContent.id <= 0) {
    if (held.id <= 0) return;
    HeldSlotContent.id = held.id;
    HeldSlotContent.first = static_cast<uint16_t>(held.tab);
    HeldSlotContent.second = static_cast<uint16_t>(held.index);
    BeginSlotDrag(slot);
    // The cell is emptied on this side alone. The server hears of it when the skill is dropped on
    // a cell or thrown away in OnStageRightButton.
    held = AutoHuntSkillRef{};
    return;
  }
  const StageState& stage = GetStageState();
  const MyStage* my_stage = g_pMyStage;
  // On these maps, without a player or with a player state code above 0, the drop is ignored and
  // the skill stays on the mouse.
  if (GetSceneEventStatePort().IsWhisperOfMonsterMap() ||
      IsWhisperOfMonsterBattleMap(stage.CurrentTheme, stage.CurrentStage))
    return;
  if (my_stage == nullptr || my_stage->LocalPlayer == nullptr) return;
  if (my_stage->Actions().PlayerStateCode > 0) return;
  const SkillEntry* skill = GetSkillTable().Find(HeldSlotContent.id);
  if (skill == nullptr) return;
  // Buff skills (attribute 19 shown) go to the last two cells, the attacks to the first six.
  const bool buff = HeldSlotContent.id != kAttackCellsOnlySkill && IsBuffSkill(*skill);
  // Kind and cell have to agree: a buff on cell 5 and an attack on cell 6 are both refused, and
  // the mouse keeps the skill.
  if (buff != (slot >= kFirstBuffSlot)) return ShowTextBox(111100);
  // The old content is copied while it is still known, because the server's answer will overwrite
  // the cell.
  const AutoHuntSkillRef before = held;
  SendSkillSlot(HeldSlotContent.id, static_cast<int16_t>(HeldSlotContent.first),
                static_cast<int16_t>(HeldSlotContent.second), slot);
  if (before.id > 0) SetDisplacedSkill(before.id, before.tab, before.index, slot);
  // The mouse is freed at once. If the drop pushed a skill out, the answer puts that one on it.
  HeldSlotContent.Clear();
}

void AutoHunt::OnStageRightButton() {
  if (HeldSlotContent.id <= 0) return;
  // A mouse over a skill cell leaves the held skill alone, so a right click throws it away just
  // when made elsewhere.
  for (uint32_t id = kAutoHuntFirstSkillSlot; id <= kAutoHuntLastSkillSlot; ++id)
    if (const CGUIControl* s = mainDialog.GetControlById(id); s != nullptr && s->mouseOver != 0)
      return;
  HeldSlotContent.Clear();
  // The drag's own cell is named as the target, so SendSkillSlot sends a single emptying message.
  // The drag records may be cleared after this, not before.
  SendSkillSlot(-1, -1, -1, slotDrag.slot);
  displacedSkill = AutoHuntSlotSkill{};
  slotDrag = AutoHuntSlotSkill{};
}

// --- Running ---

void AutoHunt::RequestRunning(bool on) {
  const MyInfoState* own = g_pMyInfoState;
  // The warning needs both: mp below 100 and an empty gauge. It does not hold the request back;
  // SetRunning makes the same test when the answer comes.
  if (own != nullptr && own->Stats().mp < 100 && chargeGauge <= 0) ShowTextBox(1016101);
  auto m = AutoHuntRequest<16>(0x0744);
  m[12] = on ? 1 : 0;
  AutoHuntSend(m.data(), static_cast<int32_t>(m.size()));
}

void AutoHunt::SetRunning(bool on) {
  cInputLayer* input = cInputLayer::Instance();
  if (input != nullptr) input->ReleaseAction(9);
  const MyInfoState* own = g_pMyInfoState;
  if (on && own != nullptr && own->Stats().mp < 100 && chargeGauge <= 0) {
    ShowTextBox(1016101);
    // This return leaves `running`, the global flag and the bot state as they were.
    return;
  }
  running = on ? 1 : 0;
  idleMs = 0;
  if (on) {
    botState = 1;
    g_AutoHuntRunningFlag = 1;
    // The time of the start is the first mark, so a run does not begin with the mark of the one
    // before.
    lastSeenMs = TickCount();
  } else {
    if (input != nullptr) {
      // Stopping lets go of every key, so none stays pressed once the run is over.
      input->ReleaseAllKeys();
      input->ClearKeys();
    }
    g_AutoHuntRunningFlag = 0;
  }
  // Both start and stop drop the target, so a new run does not continue with an old one.
  targetId = -1;
}

void AutoHunt::HideSubDialogs() {
  mainDialog.SetVisible(0);
  miniDialog.SetVisible(0);
  // The run ends on this side directly, and no request goes to the server.
  SetRunning(false);
}

// --- The requests ---

void AutoHunt::SendSelfCharge() {
  // The header alone goes out; its size field still says 16.
  auto m = AutoHuntRequest<12>(0x0740);
  AutoHuntSend(m.data(), static_cast<int32_t>(m.size()));
}

void AutoHunt::SendAutoCharge(uint8_t on) {
  auto m = AutoHuntRequest<16>(0x0742);
  m[12] = on;
  AutoHuntSend(m.data(), static_cast<int32_t>(m.size()));
}

void AutoHunt::SendOption(uint32_t option) {
  auto m = AutoHuntRequest<16>(0x0749);
  PutLe32(m.data() + 12, option);
  AutoHuntSend(m.data(), static_cast<int32_t>(m.size()));
}

void AutoHunt::SendPercent(uint32_t percent) {
  auto m = AutoHuntRequest<16>(0x074B);
  PutLe32(m.data() + 12, percent);
  AutoHuntSend(m.data(), static_cast<int32_t>(m.size()));
}

// --- The server's answers ---

void AutoHunt::OnInfo(const uint8_t* record, size_t size) {
  if (size < 100) return;
  chargeGauge = AutoHuntI32(record, 12);
  // Computing in double keeps a large gauge from overflowing when it is multiplied by 100.
  const auto percent = static_cast<int32_t>(static_cast<double>(chargeGauge) / kGaugeFull * 100.0);
  SetGaugeText(FormatW(u"%d/%d(%d%%)", chargeGauge, kGaugeFull, percent));
  percentSetting = AutoHuntI32(record, 16);
  autoCharge = record[24];
  if (CGUIButton* b = mainDialog.GetButton(kAutoHuntAutoCharge))
    b->frameIndex = autoCharge != 0 ? kHeldFrame : 0;
  SetOptionRadios(AutoHuntI32(record, 20));
  for (int32_t k = 0; k < kSkillSlots; ++k) {
    // Each cell takes 8 bytes, id, tab and index, so cell 7 starts at 84 and ends where the level
    // begins.
    const size_t at = 28 + 8 * static_cast<size_t>(k);
    SetSkillSlot(k, AutoHuntI32(record, at), AutoHuntI16(record, at + 4),
                 AutoHuntI16(record, at + 6));
  }
  playLevel = AutoHuntI32(record, 92);
  // The percentage has to be set before ShowLevelText, which prints it beside the level.
  SetEfficiency();
  ShowLevelText();
  SetLevelFrames();
  SetRemainingFromSeconds(GetLe32(record + 96));
  ShowTimeText(true);
  mainDialog.Refresh();
}

void AutoHunt::OnSelfChargeResult(const uint8_t* record, size_t size) {
  if (size < 13) return;
  // The byte at 12 has to be 1 for success; another value shows a message and leaves the gauge
  // alone.
  if (record[12] != 1) return ShowTextBox(111107);
  // The gauge is the server's number: the charge stops at the largest one instead of wrapping.
  chargeGauge = chargeGauge > std::numeric_limits<int32_t>::max() - 100000
                    ? std::numeric_limits<int32_t>::max()
                    : chargeGauge + 100000;
  SetGaugeText(FormatW(u"%d / %d", chargeGauge, kGaugeFull));
  ShowTextBox(111110);
}

void AutoHunt::OnAutoChargeResult(const uint8_t* record, size_t size) {
  if (size < 13) return;
  autoCharge = record[12] != 0 ? 1 : 0;
  if (CGUIButton* b = mainDialog.GetButton(kAutoHuntAutoCharge))
    b->frameIndex = autoCharge != 0 ? kHeldFrame : 0;
  ShowTextBox(autoCharge != 0 ? 111111 : 111112);
}

void AutoHunt::OnRunningResult(const uint8_t* record, size_t size) {
  if (size < 13) return;
  const uint8_t answer = record[12];
  // Both 0 and 2 stop the run, 1 starts it, and other answers change nothing.
  if (answer == 0 || answer == 2) return SetRunning(false);
  if (answer != 1) return;
  SetRunning(true);
  constexpr std::array<uint32_t, 11> kFirst = {kCharacterDialogId,        kSkillDialogId,
                                               kQuestJournalDialogId,     kEmoticonListDialogId,
                                               kMessengerDialogId,        kGuildMessengerDialogId,
                                               kInventoryDialogId,        kTitleNickNameDialogId,
                                               kMiniGameChoiceDialogId,   kPersonalShopDialogId,
                                               kMonsterDictionaryDialogId};
  for (uint32_t id : kFirst)
    if (CGUIDialog* d = FindDialog(id); d != nullptr && d->visible != 0) d->SetVisible(0);
  GetSeanceCardAlbum().ShowAlbum(false);
  constexpr std::array<uint32_t, 14> kSecond = {kOptionsDialogId,
                                                kNpcSearchDialogId,
                                                kSanginShoutDialogId,
                                                kCashShoutDialogId,
                                                kCharacterSubmenuDialogId,
                                                kCommunitySubmenuDialogId,
                                                kDictionarySubmenuDialogId,
                                                kSettingSubmenuDialogId,
                                                kTradeDialogId,
                                                kStorageDialogId,
                                                kMessengerDialogId,
                                                kPetDialogId,
                                                kPetDialogId,
                                                kToyDialogId};
  // Hidden dialogs are skipped, so ids that appear twice, in this list or in both, do no more than
  // one close.
  for (uint32_t id : kSecond)
    if (CGUIDialog* d = FindDialog(id); d != nullptr && d->visible != 0) d->SetVisible(0);
  // A skill or item still on the mouse is let go, since the cells refuse changes during a run.
  HeldSlotContent.Clear();
  HeldItemRef.Clear();
  skillRotation = 0;
}

void AutoHunt::OnSkillSlotResult(const uint8_t* record, size_t size) {
  if (size < 24) return;
  const int32_t slot = AutoHuntI32(record, 20);
  // The cell number comes from the message, so it is tested before it is used as an index.
  if (slot < 0 || slot >= kSkillSlots) return;
  const int32_t id = AutoHuntI32(record, 12);
  const int32_t was = skillSlots[static_cast<size_t>(slot)].id;
  // The pushed-out skill is now held by the mouse.
  if (was > 0 && was != id && id >= 1) {
    HeldSlotContent.id = displacedSkill.id;
    HeldSlotContent.first = static_cast<uint16_t>(displacedSkill.tab);
    HeldSlotContent.second = static_cast<uint16_t>(displacedSkill.index);
  }
  // The cell is written last, because the comparison above needs its old id.
  SetSkillSlot(slot, id, AutoHuntI16(record, 16), AutoHuntI16(record, 18));
}

void AutoHunt::OnGaugeUpdate(const uint8_t* record, size_t size) {
  if (size < 24) return;
  chargeGauge = AutoHuntI32(record, 12);
  SetGaugeText(FormatW(u"%d / %d", chargeGauge, kGaugeFull));
  playLevel = AutoHuntI32(record, 16);
  SetLevelFrames();
  // Only the number is set; the time text follows at the next tick of a run.
  SetRemainingFromSeconds(GetLe32(record + 20));
}

void AutoHunt::OnOptionResult(const uint8_t* record, size_t size) {
  if (size < 16) return;
  SetOptionRadios(AutoHuntI32(record, 12));
  mainDialog.Refresh();
}

void AutoHunt::OnPercentResult(const uint8_t* record, size_t size) {
  if (size < 16) return;
  const int32_t percent = AutoHuntI32(record, 12);
  if (CGUIStatic* s = mainDialog.GetStatic(kAutoHuntPercentChoice))
    s->frameIndex = static_cast<uint32_t>(percent / 10 - 1);
  percentSetting = percent;
}

void AutoHunt::OnOtherPlayerIcon(const uint8_t* record, size_t size) {
  // 17 bytes are the least that hold the flag at offset 16.
  if (size < 17 || g_pProject == nullptr) return;
  const int32_t who = AutoHuntI32(record, 12);
  for (int32_t i = 0; i < g_pProject->players.Made(); ++i) {
    jObject_Player* p = g_pProject->GetPlayer(i);
    // Unused and inactive entries are passed over, so an old server id left in one of them is not
    // matched. The first fitting player gets the icon and ends the search.
    if (p == nullptr || p->inUse == 0 || p->active == 0 || p->serverId != who) continue;
    p->SetbRenderAutoHuntIcon(record[16] != 0 ? 1 : 0);
    return;
  }
}

AutoHunt* GetAutoHunt() {
  // Null before CreateAutoHunt and after ReleaseAutoHunt, so callers have to test it.
  return AutoHuntSlot().get();
}

AutoHunt& CreateAutoHunt() {
  // An object already in the slot is destroyed by the assignment, and its destructor takes its
  // dialogs out of the manager's list.
  AutoHuntSlot() = std::make_unique<AutoHunt>();
  AutoHuntSlot()->LoadSprites();
  return *AutoHuntSlot();
}

void BuildAutoHuntDialogs() {
  AutoHunt* hunt = GetAutoHunt();
  // An existing object is used again with its sprites and state; just its dialogs are built anew.
  if (hunt == nullptr) hunt = &CreateAutoHunt();
  hunt->BuildDialogs();
}

void ReleaseAutoHunt() {
  AutoHuntSlot().reset();
  // The destructor does not touch the global flag, so it is cleared here, or it would still report
  // a run without an object.
  g_AutoHuntRunningFlag = 0;
}

}  // namespace vaelmoor
