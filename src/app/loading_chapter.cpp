/*
 * Loads the stage's resources in one long pass and keeps a loading screen alive meanwhile. Update
 * creates the chapter; FadeIn then runs the whole list through RunPreloadStep, and between entries
 * the same loop pumps window messages and redraws the screen when due. File readers report through
 * CountLoadedFile, whose count sets the bar's width. The outcome goes into ResourceLoadState,
 * FinishScreen clears screen_active_, and that flag lets Update move to phase 6, after which
 * FadeOut switches to the stage chapter.
 */
#include "app/loading_chapter.h"

#include "app/loading_screen.h"
#include "app/main_window.h"
#include "app/own_state_pictures.h"
#include "app/resource_preloader.h"
#include "app/scene_sprites.h"
#include "app/soul_change_sprites.h"
#include "app/stage_overlay_sprites.h"
#include "app/static_content_sprites.h"
#include "core/message_pump.h"
#include "core/screen_size.h"
#include "device/sound_player.h"
#include "gui/system_message_ids.h"
#include "net/login_state.h"
#include "net/net_services.h"
#include "platform/clock.h"
#include "platform/crt_random.h"
#include "platform/window_system.h"
#include "world/scene_project.h"

namespace vaelmoor {

MyResource g_MyResource;

namespace {

using Kind = PreloadEntry::Kind;
// Not owned, so it must outlive the frames drawn with it. While it is null, frames are counted but
// not painted.
LoadingScreenDrawing* g_drawing = nullptr;

constexpr int32_t kLoadingText = 1150115;
constexpr uint32_t kScreenPeriodMs = 40;

PreloadEntry Sprite(std::string name) {
  return {Kind::kSprite, std::move(name), {}};
}
PreloadEntry ByPath(std::string name) {
  return {Kind::kByPath, std::move(name), {}};
}
PreloadEntry Effect(std::string sprite, std::string motion) {
  return {Kind::kEffectObject, std::move(sprite), std::move(motion)};
}
PreloadEntry Held(std::string sprite, std::string motion = {}, bool checked = false) {
  return {Kind::kHeld, std::move(sprite), std::move(motion), -1, checked};
}
PreloadEntry Pack(std::string pack, std::string motion, int32_t slot, bool checked = false) {
  return {Kind::kPackPair, std::move(pack), std::move(motion), slot, checked};
}
PreloadEntry Action(std::string name) {
  return {Kind::kAction, std::move(name), {}};
}

// Entries run in exactly this order, so an action placed after a load starts once that load has
// been tried; put a new load ahead of the action that needs it. Each pack slot number appears once
// in the list, so a new pack needs a number not used here.
std::vector<PreloadEntry> BuildPreloadList() {
  std::vector<PreloadEntry> l;
  l.push_back(Held("yangyak_icon.spr"));
  l.push_back(Action("load yangyak icon"));
  l.push_back(Action("load fate war sprites"));
  l.push_back(Action("load battle match sprites"));
  for (const char* a : {"create property inventory", "create ox quiz", "create kb quiz",
                        "create runtime quest", "create tragr event", "create gamble system",
                        "init player figures", "create wedding dialogs"})
    l.push_back(Action(a));
  l.push_back(ByPath("./data/OBJ/NPC/npc_314015.spr"));
  l.push_back({Kind::kPackByPath, "./data/OBJ/Seance/Cards", {}, 79});
  l.push_back(Action("init seance card album"));
  for (const char* s :
       {"omok_signboard.spr", "omok_badukboard.spr", "f_number1.spr", "BloodGate_Mark.spr"})
    l.push_back(Sprite(s));
  l.push_back(Effect("GM_Event.spr", "GM_Event.mot"));
  l.push_back(Effect("mouseclick.spr", "mouseclick.mot"));
  for (const char* s : {"vaelmoor_logo.spr", "pvpicon.spr", "pvpicon2.spr", "helper_char.spr",
                        "seance_mark.spr", "helper_title.spr"})
    l.push_back(Sprite(s));
  l.push_back(Effect("BellLetter.spr", "BellLetter.mot"));
  l.push_back(Sprite("bellletter_p.spr"));
  l.push_back(Sprite("sangin_talk_Click.spr"));
  l.push_back(Effect("img_RarodaSlot_Selectbox.spr", "img_RarodaSlot_Selectbox.mot"));
  l.push_back(Effect("btn_soulshop_ReS3.spr", "btn_soulshop_ReS3.mot"));
  l.push_back(Sprite("Party_King_My.spr"));
  l.push_back(Sprite("Party_King_Other.spr"));
  l.push_back(Effect("other_work.spr", "other_work.mot"));
  l.push_back(Action("create stage feature objects"));
  // The guild war board cannot be drawn without its sprite.
  l.push_back({Kind::kAction, "load guild war board", {}, -1, true});
  l.push_back(Action("load chaos war sprites"));
  l.push_back(Action("load link buff info"));
  l.push_back(ByPath("data/OBJ/Item/Arrow.spr"));
  for (const char* s :
       {"premiumTick.spr", "Munjang.spr", "img_Achieve_Mark.spr", "cwstate.spr", "cwarrow.spr",
        "SearchWay_Arrow.spr", "munpa_stone.spr", "addqzsoultime_image.spr", "range_talk.spr",
        "Dialog_WeddingShout.spr", "cooltime.spr", "miniicon.spr", "quest_number.spr", "title.spr",
        "ThemeAttribute.spr", "eballoon.spr", "pshop.spr", "cpshop.spr"})
    l.push_back(Sprite(s));
  for (const char* s : {"nameboard3.spr", "nameboard5.spr", "nameboard7.spr", "nameboard9.spr"})
    l.push_back({Kind::kNameBoard, s, {}});
  for (const char* s : {"Exclamation", "Progress", "Complete"})
    l.push_back(Held(std::string("./Data/Obj/Other/") + s + ".spr",
                     std::string("./Data/Obj/Other/") + s + ".mot"));
  // Counts up through the loop: the four emoticon packs take 28 to 31. Slot 32 belongs to
  // DP_bracelet below, so a fifth pack could not simply be appended.
  int32_t slot = 28;
  for (const char* s : {"Emoticon_emotion", "Emoticon_play", "Emoticon_number", "Emoticon_etc"})
    l.push_back(Pack(s, s, slot++));
  const std::string item = "./data/OBJ/Item/";
  const std::pair<const char*, int32_t> icons[] = {
      {"DP_CurvedJade", 36},    {"DP_skin", 35},     {"DP_weapon", 0},   {"DP_weaponAcc", 33},
      {"DP_dress", 1},          {"DP_dress2", 2},    {"DP_dress2_1", 3}, {"DP_ring", 4},
      {"DP_necklace", 5},       {"DP_mantle", 6},    {"DP_seal", 7},     {"DP_hat", 8},
      {"DP_face", 9},           {"DP_face2", 10},    {"DP_eye", 11},     {"DP_pet", 12},
      {"DP_hair", 13},          {"DP_Mark", 14},     {"DP_seance", 15},  {"DP_spend", 16},
      {"DP_spend2", 17},        {"DP_Couple", 18},   {"DP_other", 19},   {"DP_other_mob", 20},
      {"DP_hairaccessory", 21}, {"DP_bracelet", 32}, {"DP_belt", 34}};
  // These packs differ in their sprites but share the one itemicon motion pack; DP_money and
  // DP_soul after them bring their own.
  for (const auto& [name, s] : icons) l.push_back(Pack(item + name, item + "itemicon", s));
  l.push_back(Pack(item + "DP_money", item + "DP_money", 22));
  l.push_back(Pack(item + "DP_soul", item + "DP_soul", 23));
  for (const auto& [name, s] : {std::pair<const char*, int32_t>{"DP_spendpet", 24},
                                {"DP_pet_deco", 25},
                                {"DP_earring", 26},
                                {"DP_other_spend", 27}})
    l.push_back(Pack(item + name, item + "itemicon", s));
  l.push_back({Kind::kPackByPath, "./data/obj/monster/Mob_SignImage", {}, 82});
  for (int i = 1; i <= 3; ++i) {
    const std::string n = "./data/Obj/Other/Notice_" + std::to_string(i);
    // Gives slots 76, 77 and 78, between pet_deco at 75 and the cards at 79.
    l.push_back(Pack(n, n, 75 + i));
  }
  const std::pair<const char*, int32_t> effects[] = {
      {"attack", 37},   {"attack1", 38},    {"attackT", 39},   {"mattack", 43},
      {"mattack1", 44}, {"pet_attack", 45}, {"pet_other", 46}, {"Seance_Attack", 42}};
  for (const auto& [name, s] : effects) {
    const std::string n = std::string("./data/obj/effect/") + name;
    l.push_back(Pack(n, n, s));
  }
  l.push_back(Pack("./data/Avatar/Avatar_Couple", "./data/Avatar/Avatar_Couple", 61));
  l.push_back(Pack("./data/OBJ/PET/pet_deco", "./data/OBJ/PET/pet_deco", 75));
  l.push_back(Pack("./data/OBJ/effect/number", "./data/OBJ/effect/number", 80, true));
  l.push_back(Action("create number effect group"));
  l.push_back(Pack("./data/OBJ/effect/sunshine", "./data/OBJ/effect/sunshine", 81, true));
  const std::pair<const char*, int32_t> soul[] = {
      {"JQV_weapon", 66}, {"JQV_dress_2", 67},   {"JQV_Eye", 70},
      {"JQV_face_2", 71}, {"JQV_hair", 69},      {"JQV_mantle", 68},
      {"JQV_hair_2", 72}, {"JQV_VaelDress", 73}, {"VaelDress_Weapon", 74}};
  for (const auto& [name, s] : soul) {
    const std::string n = std::string("./data/Avatar/JQV/") + name;
    // All nine are checked: the first that fails ends the preload and leaves the rest of the list
    // unloaded.
    l.push_back(Pack(n, n, s, true));
  }
  const std::string fx = "./Data/Obj/Effect/";
  l.push_back(Held(fx + "JqvTransEffect.spr", fx + "JqvTransEffect.mot", true));
  l.push_back(Held(fx + "JqvTransReleaseEffect.spr", fx + "JqvTransReleaseEffect.mot", true));
  l.push_back(Held(fx + "JqvTransDirection.spr"));
  l.push_back(Held(fx + "GuideEventEffect.spr", fx + "GuideEventEffect.mot"));
  l.push_back({Kind::kSprite, "SystemHelpMessage.spr", {}, -1, true});
  l.push_back(Sprite("SystemHelpMessageTitle.spr"));
  l.push_back(Held("./data/OBJ/JQV_body.spr", "./data/OBJ/JQV_body.mot", true));
  l.push_back(Action("build game dialogs"));
  l.push_back(Sprite("thirtyminuteevent.spr"));
  l.push_back(Effect("ShoutItem.spr", "ShoutItem.mot"));
  for (const char* s : {"coinevent.spr", "icon_DonateStone.spr", "img_DonateStone_EF_ON.spr",
                        "icon_Tag.spr", "Img_Equip_Refine_Slot.spr"})
    l.push_back(Sprite(s));
  for (const char* s : {"EF_Equip_Refine_Basic", "EF_Equip_Refine_Catalyst",
                        "EF_Equip_Refine_Result", "Coin_event"})
    l.push_back(Effect(std::string(s) + ".spr", std::string(s) + ".mot"));
  for (const char* s : {"orbrinminuteevent.spr", "btn_ChWebEvent.spr", "attendenceeventBtn.spr"})
    l.push_back(Sprite(s));
  l.push_back(Action("create board mini-game"));
  for (const char* s :
       {"quest_new_paper.spr", "quest_new_paper2.spr", "static_quest_call_title.spr"})
    l.push_back(Sprite(s));
  l.push_back(Action("init monster whisper event"));
  for (const char* s : {"NPC_Illust_BG.spr", "NPC_ILLUST.spr", "NPC_NAME.spr", "NPC_NAMEBG.spr",
                        "icon_TradeMoney.spr", "img_CNumber1.spr", "img_CNumber2.spr",
                        "img_ComboBack1.spr", "img_ComboBack2.spr"})
    l.push_back(Sprite(s));
  return l;
}

}  // namespace

const std::vector<PreloadEntry>& PreloadList() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<PreloadEntry> list = BuildPreloadList();
  return list;
}

bool RunPreloadStep(const PreloadEntry& entry) {
  // The result is held until the binding below is done, so sprites are bound again after a failed
  // step too.
  const bool ok = GetResourcePreloader().RunStep(entry);
  // The scene's draws point at the preloaded sprites as they arrive.
  if (g_pProject != nullptr) BindSceneSprites(*g_pProject, GetResourcePreloader());
  BindStaticContentSprites(GetResourcePreloader());
  BindOwnStatePictures(GetResourcePreloader());
  BindSoulChangeSprites(GetResourcePreloader());
  BindStageOverlaySprites(GetResourcePreloader());
  return ok;
}

void SetLoadingScreenDrawing(LoadingScreenDrawing* drawing) {
  g_drawing = drawing;
}

int32_t LoadingBarWidth(int32_t progress_count) {
  if (progress_count == 0) return 0;
  // For 1450 the inner quotient is 2.0, and 487 / 2.0 = 243.5 truncates to 243. The full 487 is
  // reached at 2900.
  return static_cast<int32_t>(487.0 / (2900.0 / static_cast<double>(progress_count)));
}

void MyResource::ResetForTests() {
  created_ = 0;
  counting_ = 0;
  progress_count_ = 0;
  screen_active_ = false;
  text_alpha_ = 1;
  tick_counter_ = 0;
  last_draw_tick_ = 0;
  frames_drawn_ = 0;
  ResourceLoadState = 0;
}

void MyResource::Create() {
  CrtSrand(TickCount());
  created_ = 1;
  // "ResourceLoading.spr" from the interface folder.
  GetAppLoadingScreen().LoadPicture();
  // The screen takes the place of the chapter's drawing thread; it starts with the chapter.
  screen_active_ = true;
  text_alpha_ = 1;
  tick_counter_ = 0;
  // Dated one period back, so the first DrawScreenIfDue call paints at once instead of waiting 40
  // ms.
  last_draw_tick_ = TickCount() - kScreenPeriodMs;
  ChapterPhase = 3;
}

void MyResource::FadeIn() {
  // The phase changes first because the preload below returns only when the list is done or a
  // checked entry has failed; code that runs meanwhile sees phase 4.
  ChapterPhase = 4;
  // 1 means every checked entry loaded, 2 that one failed. FinishScreen tests for 2, so the state
  // has to be stored before that call.
  ResourceLoadState = PreloadResources() != 0 ? 1 : 2;
  FinishScreen();
}

void MyResource::FinishScreen() {
  if (!screen_active_) return;
  if (ResourceLoadState.load() == 2) {
    // Game masters see that a checked load failed.
    const int32_t level = AccountLevel.load();
    if (level >= 1 && level <= 3) NetShowMessage(u"GM Test", kPlainNoticeKind);
  }
  // Cleared after success and failure alike, so Update moves to phase 6 either way.
  screen_active_ = false;
}

void MyResource::Update() {
  if (created_ == 0) Create();
  // Create raises screen_active_, so the call that creates the chapter cannot also end it.
  if (!screen_active_) {
    SleepMs(1);
    ChapterPhase = 6;
  }
}

void MyResource::FadeOut() {
  // The last step below changes ChapterIndex, so a further call returns here and does not repeat
  // the switch.
  if (ChapterIndex.load() != kChapterResource) return;
  // From 0, thirteen calls add 20 each up to 260; the fourteenth sets 255 and changes the chapter.
  if (ScreenFadeAlpha.load() < 255) {
    ScreenFadeAlpha += 20;
    return;
  }
  counting_ = 0;
  ScreenFadeAlpha = 255;
  ChapterIndex = kChapterStage;
  ChapterPhase = 0;
  if (g_pWinApp != nullptr && g_pWinApp->window() != nullptr) g_pWinApp->window()->Focus();
  WaitOverlayAlpha = 1;
  WaitOverlayTicks = 0;
  if (g_pMSound != nullptr) g_pMSound->StopEffects(-1);
  GetAppLoadingScreen().ReleasePicture();
  // Makes Update run Create again on the next visit.
  created_ = 0;
}

void MyResource::CountLoadedFile() {
  // counting_ is 1 from the start of the preload until the last FadeOut step or a reset; calls
  // outside that span change nothing.
  if (counting_.load() == 1) ++progress_count_;
}

int32_t MyResource::PreloadResources() {
  counting_ = 1;
  for (const PreloadEntry& entry : PreloadList()) {
    const bool ok = RunPreloadStep(entry);
    // Lets one pending window message through after a file load.
    if (entry.kind != PreloadEntry::Kind::kAction) PumpOneMessage();
    // Drawing happens between entries and not on a timer, so one slow load holds the picture still
    // until it finishes.
    DrawScreenIfDue();
    // Tested after the draw, so a failed step can still get its frame. An unchecked failure is
    // passed over and the loop goes on.
    if (!ok && entry.checked) return 0;
  }
  return 1;
}

void MyResource::DrawScreenIfDue() {
  // Measured from the start of the last frame. A load that takes 200 ms is followed by one frame,
  // not by five to catch up.
  if (!screen_active_ || TickCount() - last_draw_tick_ < kScreenPeriodMs) return;
  DrawScreenFrame();
}

void MyResource::DrawScreenFrame() {
  last_draw_tick_ = TickCount();
  // The range test leaves 0 and 255 alone. From 1 the text gains 20 a frame: 241 after twelve
  // frames, then 261 is cut to 255 on the thirteenth.
  if (text_alpha_ >= 1 && text_alpha_ <= 254) {
    text_alpha_ += 20;
    if (text_alpha_ >= 255) text_alpha_ = 255;
  }
  ++tick_counter_;
  ++frames_drawn_;
  // The fade and both counters have advanced by now, so they run the same with or without a
  // drawing installed.
  if (g_drawing == nullptr) return;
  const int32_t w_screen = GetScreenWidth();
  const int32_t h_screen = GetScreenHeight();
  g_drawing->BeginFrame();
  g_drawing->DrawPicture(picture_frame_);
  g_drawing->SelectFont(1);
  const std::u16string text = NetString(kLoadingText);
  const int32_t w = g_drawing->TextWidth(text);
  const int32_t y = h_screen - 70;
  // The position ignores the dots, so the text stays still while they change. On a screen 800
  // wide, a text 200 wide starts at 400 - 100 + 80 = 380 and the dots start at 580, right where it
  // ends.
  g_drawing->DrawText(w_screen / 2 - w / 2 + 80, y, text, text_alpha_);
  static constexpr const char16_t* kDots[] = {u".", u"..", u"...", u""};
  // The cycle is forty ticks, ten for each entry: tick 9 gives index 0 and one dot, tick 25 index
  // 2 and three dots, tick 35 index 3, the empty text.
  const std::u16string_view dots = kDots[(tick_counter_ % 40) / 10];
  if (!dots.empty()) g_drawing->DrawText(w_screen / 2 + w / 2 + 80, y, dots, text_alpha_);
  g_drawing->SelectFont(0);
  g_drawing->FlushText();
  g_drawing->DrawBarFrame(1, w_screen / 2 - 240, h_screen - 20, 500, 15);
  // Drawn after the frame so that it lies on top, 7 pixels in from its left edge and 4 below its
  // top. At the full 487 it ends at 494 of the frame's 500.
  g_drawing->DrawBarFrame(2, w_screen / 2 - 233, h_screen - 16,
                          LoadingBarWidth(progress_count_.load()), 8);
  g_drawing->EndFrameAndPresent();
}

}  // namespace vaelmoor
