#include "gui/dialog_relayout.h"

#include "core/screen_size.h"
#include "gui/cash_buy_ids.h"
#include "gui/chat_ids.h"
#include "gui/chat_room_ids.h"
#include "gui/event_league_ids.h"
#include "gui/event_notice_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_check_box.h"
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_services.h"
#include "gui/gui_static.h"
#include "gui/guild_messenger_ids.h"
#include "gui/item_processing_ids.h"
#include "gui/item_work_ids.h"
#include "gui/messenger_window_ids.h"
#include "gui/shop_window_ids.h"
#include "resources/sprite.h"
#include "resources/sprite_image.h"

namespace vaelmoor {

std::array<CGUIDialog*, kRelayoutSlotCount> RelayoutDialogSlots{};

namespace {

struct FrameSize {
  int32_t w = 0;
  int32_t h = 0;
};

// A sprite that failed to load, or has no such frame, measures 0 x 0.
FrameSize SizeOf(jSprite* sprite, int32_t frame) {
  const jSpriteFrame* f = SpriteSet::GetFrame(sprite, frame);
  if (f == nullptr || !f->image) return {};
  return {f->image->width, f->image->height};
}

jSprite* UiSprite(std::u16string_view file) {
  return GetRelayoutHudPort().UiSprite(file);
}
FrameSize UiSize(std::u16string_view file) {
  return SizeOf(UiSprite(file), 0);
}
FrameSize Background(const CGUIDialog* d) {
  return d ? SizeOf(d->sprite, 0) : FrameSize{};
}
FrameSize CurrentBackground(const CGUIDialog* d) {
  return d ? SizeOf(d->sprite, d->frameIndex) : FrameSize{};
}

CGUIDialog* D(uint32_t id) {
  return FindDialog(id);
}
CGUIDialog* Slot(RelayoutSlot slot) {
  return RelayoutDialogSlots[slot];
}

void Place(CGUIDialog* d, int32_t x, int32_t y) {
  if (d == nullptr) return;
  d->x = x;
  d->y = y;
  d->UpdateRect();
  d->Refresh();
}

void Refresh(CGUIDialog* d) {
  if (d != nullptr) d->Refresh();
}

int32_t ButtonX(const CGUIDialog* d, uint32_t buttonId) {
  const CGUIControl* c = d ? d->GetControl(buttonId, kGuiButton) : nullptr;
  return c ? c->GetX() : 0;
}

class Pass {
 public:
  Pass() : W(GetScreenWidth()), H(GetScreenHeight()), hud_(GetRelayoutHudPort()) {}

  void Run() {
    Centre(Slot(kRelayoutHolder));
    hud_.PlaceSoulShopButton(706, H - 22);
    HudTopAndRight();
    CharacterPanels();
    if (CGUIDialog* miniMap = D(28000)) Place(miniMap, W - miniMap->width, 0);
    MiniMapFollowers();
    // Reads the guild messenger before it is centred again below.
    if (CGUIDialog* guild = D(kGuildMessengerDialogId))
      Place(D(71151), guild->x + guild->width, guild->y);
    FixedPositions();
    CentredDialogs();
    OtherRules();
    KeyConfiguration();
    Camera();
    BuffRow();
    ChatAreaAndBars();
    MenuPopupsAndQuestAlarm();
    Features();
    LaterRules();
    Place(D(800000), 300, 150);
    GetRelayoutFeaturePort().RelayoutAutoHunt();
  }

 private:
  void Centre(CGUIDialog* d, int32_t dy = 0) {
    if (d != nullptr) Place(d, W / 2 - d->width / 2, H / 2 - d->height / 2 + dy);
  }
  static int32_t Width(uint32_t id) {
    const CGUIDialog* d = D(id);
    return d ? d->width : 0;
  }

  void HudTopAndRight() {
    Place(D(50400), W - 100 - Width(28000), 55);
    for (uint32_t id : {29223u, 50301u, 50201u, 35400u}) Centre(D(id));
    const GameUISettings settings = hud_.LoadGameUISettings(H);
    if (CGUIDialog* info = D(19400)) {
      Place(info, settings.posX, settings.posY);
      info->SetVisible(1);
    }
    LayoutChatWindow();
    if (CGUIDialog* target = D(22100))
      if (CGUICheckBox* box = target->GetCheckBox(kChatAlwaysShownBox))
        box->visible = settings.chatShow;
    if (CGUIDialog* menu = D(29000)) {
      menu->width = 235;
      menu->height = 43;
      menu->frameIndex = 0;
      Place(menu, W - 235, H - 43);
      if (CGUIButton* b = menu->GetButton(29001)) b->visible = 1;
      menu->focus = 1;
    }
    Place(D(29100), W - 206 - UiSize(u"Dialog_info_Renewal.spr").w, H - 350);
    const CGUIDialog* menu = D(29000);
    const int32_t menuY = menu ? menu->y : 0;
    Place(D(18609), W - 35, menuY - 35);
    Place(D(32100), W - 60, menuY - 30);
    const CGUIDialog* d32100 = D(32100);
    Place(D(32000), W - 63, (d32100 ? d32100->y : 0) - 34);
    hud_.RelayoutBuffIcons();
    for (uint32_t id : {18609u, 32100u, 32000u}) Refresh(D(id));
  }

  void LayoutChatWindow() {
    CGUIDialog* chat = D(20000);
    if (chat == nullptr) return;
    Place(chat, 0, H - chat->height);
    if (CGUIDialog* d = D(22100)) Place(d, d->x, chat->y);
    if (CGUIDialog* d = D(22000))
      Place(d, ButtonX(chat, 22001), H + 10 - UiSize(u"Dialog_Chat_ReS3.spr").h - d->height);
  }

  void CharacterPanels() {
    const CGUIDialog* charInfo = D(18000);
    const FrameSize info = Background(charInfo);
    const FrameSize jqv = Background(D(18020));
    const CGUIDialog* toy = D(19200);
    Place(D(18000), 0, 0);
    Place(D(18020), 0, info.h);
    Place(D(19200), jqv.w, info.h);
    Place(D(18400), jqv.w + (toy && toy->visible ? Background(toy).w : 0), info.h);
    for (uint32_t id : {18500u, 19300u, 38000u}) Place(D(id), 0, info.h + jqv.h);
    Place(D(kVideoCaptureInfoDialogId), 0,
          UiSize(u"Dialog_charinfo.spr").h + UiSize(u"Dialog_JQV_Zuv.spr").h);
    Place(D(70820), jqv.w, info.h);
    if (charInfo != nullptr) Place(D(18669), charInfo->x + info.w - 2, charInfo->y);
  }

  void MiniMapFollowers() {
    const CGUIDialog* miniMap = D(28000);
    if (miniMap == nullptr) return;
    for (uint32_t id : {16011u, 49082u, 28013u, 28015u, 28017u})
      if (CGUIDialog* d = D(id))
        Place(d, miniMap->x + miniMap->width - d->width, miniMap->y + miniMap->height);
  }

  void FixedPositions() {
    struct Fixed {
      int32_t x, y;
      std::initializer_list<uint32_t> ids;
    };
    const Fixed kFixed[] = {
        {58, 68, {14435, 14454, 14461}},
        {100, 40, {10000}},
        {120, 60, {11000}},
        {120, 100, {70773}},
        {140, 80, {12000, 100101}},
        {150, 80, {100001}},
        {150, 90, {24201, 36018}},
        {200, 120, {14000}},
        {220, 140, {15000}},
        {224, 100, {71542}},
        {240, 100, {16000}},
        {250, 150, {70200, 70210, 70327, 49079, 70434, 70476, 70575, 70576, 71081, 71088, 71624}},
        {270, 150, {70385, 35200}},
        {300, 100, {25000, 37579, 800000}},
        {300, 150, {27000, 27010, 70300, 70409, 70344, 70366, 70373, 70415, 70420, 70425, 71663,
                    71063, 71076, 70378, 70919, 70755, 71091, 71600, 71637, 71670, 70928}},
        {320, 140, {15100}},
        {350, 300, {18600, 33000, 71164, 15200, 24010, 70593}},
        {360, 60, {30043, 30059, 30052}},
        {400, 100, {14486}},
        {400, 200, {71327, 36000}},
        {568, 396, {kBlockNameDialogId}},
    };
    for (const Fixed& f : kFixed)
      for (uint32_t id : f.ids) Place(D(id), f.x, f.y);
    Place(Slot(kRelayoutOneThirdSecond), 0, 50);
    Place(Slot(kRelayoutEventBoardFirst), 0, 105);
    Centre(Slot(kRelayoutEventBoardSecond));
    Place(Slot(kRelayoutEvent24100First), 224, 100);
    Place(Slot(kRelayoutEvent24100Second), 350, 100);
    Place(Slot(kRelayoutEvent24100Third), 350, 100);
    if (CGUIDialog* d = D(15335); d != nullptr && d->visible) Place(d, 240, 100);
    for (RelayoutSlot s :
         {kRelayoutToolDialog1, kRelayoutToolDialog2, kRelayoutToolDialog3, kRelayoutToolDialog4})
      Place(Slot(s), 300, 150);
  }

  void CentredDialogs() {
    static constexpr uint32_t kCentred[] = {
        30016, 29508, 29510, 29521, 30032, 16024, 18053, 31000,  37000, 71173, 24337, 24317,
        71490, 37780, 37792, 37801, 37770, 71569, 71580, 71585,  14714, 71322, 14464, 29297,
        30012, 70909, 50005, 29501, 29201, 24211, 14961, 14966,  14969, 14976, 14981, 15300,
        14989, 19019, 37899, 70692, 70712, 71642, 71652, 800100, 71687, 71102};
    for (uint32_t id : kCentred) Centre(D(id));
    for (RelayoutSlot s : {kRelayoutAfter30016, kRelayoutMessageDialog, kRelayoutFeatureTriple1,
                           kRelayoutFeatureTriple2, kRelayoutFeatureTriple3,
                           kRelayoutCrossServerWarBoard, kRelayoutStackBase})
      Centre(Slot(s));
    for (uint32_t id : {17000u, 17051u, 40000u, 17026u, 71605u}) Centre(D(id), -50);
  }

  void OtherRules() {
    if (CGUIDialog* messenger = D(kMessengerDialogId)) {
      const FrameSize bg = Background(messenger);
      Place(messenger, W / 2 - bg.w / 2, H / 2 - bg.h / 2);
    }
    Place(D(14500), Width(14000) + 200, 120);
    if (const CGUIDialog* npc = D(40000)) Place(D(16010), npc->x, npc->y + npc->height);
    if (CGUIDialog* d = D(kOrbrinEventDialogId)) d->frameIndex = 1;
  }

  void KeyConfiguration() {
    CGUIDialog* keys = D(60000);
    if (keys == nullptr) return;
    if (SpriteSet::GetFrame(UiSprite(u"Dialog_KeyConfig.spr"), 0) != nullptr) {
      const FrameSize size = UiSize(u"Dialog_KeyConfig.spr");
      keys->x = (W - size.w) / 2;
      keys->y = (H - size.h) / 2 + 10;
      keys->UpdateRect();
    }
    keys->Refresh();
  }

  void Camera() {
    RelayoutCameraPort& camera = GetRelayoutCameraPort();
    if (!camera.CameraReady()) return;
    camera.SetCameraX(camera.PlayerX() - W / 2);
    camera.SetCameraY(camera.PlayerY() - H / 2);
    const int32_t world = camera.WorldHeight();
    if (camera.CameraY() + H > world) camera.SetCameraY(static_cast<float>(world - H));
  }

  void BuffRow() {
    hud_.SetBuffRowRight(static_cast<uint16_t>(W - 20 - CurrentBackground(D(28000)).w));
  }

  void ChatAreaAndBars() {
    CGUIDialog* chat = D(20000);
    const int32_t expH = UiSize(u"Dialog_Exp_ReS3.spr").h;
    const bool base = ResolutionIndex == 0;
    const int32_t shift = base ? 72 : 0;
    if (!base) {
      Refresh(chat);
      if (CGUIDialog* d = D(22000))
        Place(d, ButtonX(chat, 22001), H + 10 - UiSize(u"Dialog_Chat_ReS3.spr").h - d->height);
      if (CGUIDialog* d = D(22100)) Place(d, chat ? chat->x : 0, d->y);
    } else if (CGUIDialog* d = D(22100); d != nullptr && chat != nullptr) {
      Place(d, chat->x, chat->y);
    }
    Refresh(D(29000));
    if (CGUIDialog* d = D(19000)) Place(d, W / 2 - d->width / 2 + shift, H + 3 - expH - d->height);
    if (CGUIDialog* d = D(20150)) {
      Place(d, W / 2 - d->width / 2 + shift, H + 2 - expH);
      if (!base) {
        d->frameIndex = 0;
        if (CGUIStatic* s = d->GetStatic(20151)) s->SetSize(UiSize(u"Dialog_Exp_ReS3.spr").w, 6);
        d->Refresh();
      }
    }
    if (CGUIDialog* d = D(29100)) Place(d, base ? 0 : (chat ? chat->x : 0), d->y);
  }

  void MenuPopupsAndQuestAlarm() {
    const CGUIDialog* menu = D(29000);
    const int32_t menuX = menu ? menu->x : 0;
    Place(D(29050), menuX + ButtonX(menu, 29054), H - 300);
    Place(D(29051), menuX + ButtonX(menu, 29055), H - 258);
    Place(D(29052), menuX + ButtonX(menu, 29056), H - 215);
    Place(D(29053), menuX + ButtonX(menu, 29057), H - 215);
    CGUIDialog* open = D(16053);
    CGUIDialog* alarm = open && open->visible ? open : D(16060);
    if (alarm != nullptr) Place(alarm, W - alarm->width, CurrentBackground(D(28000)).h);
  }

  void Features() {
    Centre(Slot(kRelayoutOmok));
    for (RelayoutSlot s :
         {kRelayoutOxQuiz1, kRelayoutOxQuiz2, kRelayoutOxQuiz3, kRelayoutKbQuiz1, kRelayoutKbQuiz2,
          kRelayoutKbQuiz3, kRelayoutKbQuiz4, kRelayoutRaidRanking, kRelayoutCwAttRanking})
      Centre(Slot(s));
    Place(Slot(kRelayoutEventBoardFirst), 0, 105);
    Centre(Slot(kRelayoutEventBoardSecond));
    if (CGUIDialog* d = Slot(kRelayoutRuntimeQuest)) Place(d, W / 2 - d->width / 2, 10);
    RelayoutFeaturePort& features = GetRelayoutFeaturePort();
    features.RelayoutCardAlbum();
    features.BuildIeDialog();
    features.RelayoutSoulWarriors();
    features.RelayoutStageDialogGroup();
    features.RelayoutWhisperOfMonster();
    features.RelayoutNoticeBox();
  }

  void LaterRules() {
    Place(Slot(kRelayoutOneThird), W / 3, H / 3);
    if (CGUIDialog* d = D(15302)) Place(d, W / 2 - 16, H / 2 - d->height / 2);
    if (CGUIDialog* d = D(24321)) Place(d, W / 2 - d->width / 2, H / 3);
    if (CGUIDialog* d = D(37775))
      Place(d, W / 2 - d->width / 2, H - UiSize(u"Dialog_MessageServer.spr").h);
    Place(D(kInviteNameDialogId), W / 2, W / 2);
    if (CGUIDialog* d = D(kChatRoomMemberMenuDialogId))
      Place(d, GuiMouse.x - d->width / 2, GuiMouse.y - d->height / 2);
    CashShopRules();
    Place(D(kStorageDialogId), Background(D(11000)).w + 270, 100);
    if (const CGUIDialog* shop = D(kNpcShopDialogId))
      Place(D(kShopRepurchaseDialogId), shop->x, shop->y);
    Place(D(70513), W / 2, 200);
    Place(D(71356), W / 2, 300);
    if (const CGUIDialog* guild = D(kGuildMessengerDialogId))
      Place(D(14468), guild->x + 100, guild->y + 100);
    if (const CGUIDialog* messenger = D(kMessengerDialogId))
      Place(D(14476), messenger->x + 100, messenger->y + 100);
    if (const CGUIDialog* box = D(31000))
      for (uint32_t id : {24301u, 24305u})
        Place(D(id), W / 2 - box->width / 2, H / 2 - box->height / 2);
    if (CGUIDialog* d = D(70642)) Place(d, W / 2 - d->width / 2, H / 2 - d->height + 100);
    if (const CGUIDialog* stackBase = Slot(kRelayoutStackBase))
      Place(Slot(kRelayoutStacked), stackBase->x, stackBase->y);
    if (const CGUIDialog* d29201 = D(29201))
      Place(D(29206), W / 2 - d29201->width / 2, H / 2 - d29201->height / 2);
    if (CGUIDialog* d = D(kCashStorageDialogId)) Place(d, W - 50 - d->width, H - 100 - d->height);
    if (const CGUIDialog* d70575 = D(70575)) Place(D(71070), d70575->x + 422, d70575->y);
    Place(D(kYangyakHelpDialogId), W / 2 - 360, H / 2 - 220);
    Place(Slot(kRelayoutCashBuy70000), W / 2 - UiSize(u"dialog_cash_buy.spr").w / 2, 100);
    Place(D(10050), W / 2 + 265, H / 2 + 26);
    // 800000 still stands at (300, 100) here; it moves on at the very end.
    if (const CGUIDialog* captions = D(800000)) {
      Place(D(kUnificationBarDialogId), captions->x, captions->y + 373);
      Place(D(kRecommendCashDialogId), captions->x + captions->width, captions->y);
    }
    if (CGUIDialog* d = D(kDonateStoneDialogId))
      Place(d, W / 2 - d->width / 2, H / 2 - d->height / 4);
  }

  void CashShopRules() {
    RelayoutCashShopPort& cashShop = GetRelayoutCashShopPort();
    const CashShopLayout shop = cashShop.CashShop().value_or(CashShopLayout{});
    if (SpriteSet::GetFrame(shop.firstPopup, 0) == nullptr) return;
    Place(Slot(kRelayoutCashShop70000), W / 2 - SizeOf(shop.firstPopup, 0).w / 2 + shop.x,
          shop.y + 100);
    Place(D(70100), W / 2 - SizeOf(shop.secondPopup, 0).w / 2 + shop.x, shop.y + 50);
    Place(Slot(kRelayoutCashPopupA), shop.x + 40, shop.y + 59);
    Place(Slot(kRelayoutCashPopupB), shop.x + 99, shop.y + 15);
    const bool code1012 = cashShop.IsCode1012();
    Place(D(70135), shop.x + (code1012 ? 127 : 0), shop.y + (code1012 ? 8 : 0));
  }

  const int32_t W;
  const int32_t H;
  RelayoutHudPort& hud_;
};

}  // namespace

void RelayoutDialogs() {
  Pass().Run();
}

}  // namespace vaelmoor
