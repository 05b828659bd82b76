/*
 * Opens the cash shop: OpenCashShop loads sprites, places buttons and dialogs, selects a category,
 * copies the local player's look and builds the menu lines. The order matters, since the origin in
 * m_nX and m_nY, the motion sets and the two shared tab sprites must be ready before the button
 * and dialog builders use them. Layout values and menu groups go to the state from
 * GetCashShopState, while the CashShop object holds the sprites, motions and buttons. The opened
 * flag is set near the end and stops a second run. RefreshCatalogue is a separate entry that
 * replaces the catalogue data and selects the current category again.
 */
#include <cstdio>
#include <cstring>
#include <string>

#include "core/launch_forms.h"
#include "core/screen_size.h"
#include "features/cash_shop/cash_shop.h"
#include "features/cash_shop/cash_shop_ids.h"
#include "features/cash_shop/cash_shop_state.h"
#include "features/cash_shop/limited_edition.h"
#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "field/field_server.h"
#include "gamedata/startup_data.h"
#include "gui/gui_services.h"
#include "gui/gui_static.h"
#include "objects/my_player_object.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "resources/text_renderer.h"
#include "resources/ui_sprite_loaders.h"
#include "stage/my_stage.h"
#include "state/my_info_state.h"
#include "tables/string_tbl.h"
#include "tables/table_catalogue.h"
#include "ui/events/gui_event_callback.h"
#include "world/scene_project.h"

namespace vaelmoor {

namespace {

struct SubTabRow {
  int32_t first;
  const char16_t* prefix;
  std::initializer_list<int32_t> dx;
  int32_t pictures;  // tabs with a sprite; the rest are made without one
};
// Ids count up from first, one for each dx: the pet row makes 1141 to 1148, and 1147 and 1148 get
// no picture. The picture count must stay at 9 or below, because the file name has room for one
// digit.
const SubTabRow kSubTabs[] = {
    {1111, u"radio_cha_", {355, 395, 259, 309, 158, 208, 115, 71}, 8},
    {1121, u"radio_equ_", {70, 127, 235, 275, 318, 187}, 6},
    {1131, u"radio_abi_", {62, 101, 138, 181, 239, 304}, 6},
    {1141, u"radio_pet_", {62, 112, 172, 225, 279, 341, 403, 464}, 6},
    {1151, u"radio_tic_", {62, 106, 155, 204, 254, 302}, 6},
    {1161, u"radio_pcb_", {62, 102, 140}, 3},
    {1171, u"radio_mil_", {62, 100, 139, 178, 230, 282}, 6},
    {1181, u"radio_bes_", {57, 98, 143}, 3},
};

// Sub-categories cl.dat may restore (1118 is not among them).
bool RestorableSubCategory(int32_t sub) {
  // The 0 left over when cl.dat has no second number falls outside all the ranges and is refused.
  return (sub >= 1111 && sub <= 1117) || (sub >= 1121 && sub <= 1126) ||
         (sub >= 1131 && sub <= 1136) || (sub >= 1141 && sub <= 1148) ||
         (sub >= 1151 && sub <= 1156) || (sub >= 1161 && sub <= 1163) ||
         (sub >= 1171 && sub <= 1176) || (sub >= 1181 && sub <= 1183);
}

// Widths in the menu font (slot 8); 0 without a renderer.
int32_t MenuTextWidth(const std::u16string& text) {
  CTextRenderer* renderer = GetGuiServices().textRenderer;
  return renderer != nullptr ? renderer->GetTextWidth(text) : 0;
}

// Returns null when the file does not load; OpenCashShop stores that as it is, and AddShopButton
// is then given a null motion set.
std::unique_ptr<jMotionSet> NewMotionSet(const char* path) {
  auto motions = std::make_unique<jMotionSet>();
  if (!motions->Load(std::string(path))) return nullptr;
  return motions;
}

}  // namespace

// Gives out the live table, not a copy: OpenCashShop shifts it in place and OnMouseMove tests the
// mouse against it.
ShopPositionTable& ShopPositions() {
  return GetCashShopState().ShopPositions;
}

ShopPositionTable RelativeShopPositions() {
  return kRelativeShopPositions;
}

// m_vecSprites owns the sprite and the caller only borrows the pointer. It stays valid when the
// vector grows, since the sprite itself is on the heap, but not once its entry is removed. A
// failed load returns null and adds nothing.
jSprite* CashShop::LoadShopSprite(const char16_t* name) {
  std::unique_ptr<jSprite> sprite = LoadUISpriteNew(name, false);
  if (!sprite) return nullptr;
  m_vecSprites.push_back(std::move(sprite));
  return m_vecSprites.back().get();
}

void CashShop::MakeButtons(jSprite* cashTab, jSprite* giftTab) {
  jMotionSet* three = m_pMotion3.get();
  jMotionSet* two = m_pMotion2.get();
  struct Plain {
    int32_t id;
    const char16_t* sprite;
    int32_t dx, dy;
  };
  const Plain plain[] = {{kCashShopChargeButton, u"btn_cashcharge.spr", 668, 92},
                         {kCashShopReverseLookButton, u"btn_reverse.spr", 594, 353},
                         {kCashShopClearLookButton, u"btn_clear.spr", 668, 353},
                         {kCashShopBuyAllButton, u"btn_buyall.spr", 742, 353},
                         {kCashShopToInventoryButton, u"btn_goinven.spr", 754, 585},
                         {kCashShopPageBackButton, u"btn_before.spr", 224, 580},
                         {kCashShopPageOnButton, u"btn_after.spr", 329, 580},
                         {kCashShopStorageUpButton, u"btn_scroll_up.spr", 766, 499},
                         {kCashShopStorageDownButton, u"btn_scroll_down.spr", 766, 557}};
  for (const Plain& p : plain)
    AddShopButton(LoadShopSprite(p.sprite), three, p.id, 0, GetCashShopState().shop.m_nX + p.dx,
                  GetCashShopState().shop.m_nY + p.dy, 1);
  jSprite* buy = LoadShopSprite(u"btn_cashshop_buy.spr");
  jSprite* gift = LoadShopSprite(u"btn_gift.spr");
  // Ten offers in two columns, with k / 2 as the row and k % 2 as the column. For k = 3, dy is 210
  // + 84 = 294 and the buy button stands at m_nX + 384, its gift button 47 further right.
  for (int32_t k = 0; k < 10; ++k) {
    const int32_t dy = 210 + 84 * (k / 2);
    AddShopButton(buy, three, kCashShopFirstBuyButton + k, 0,
                  GetCashShopState().shop.m_nX + (k % 2 == 0 ? 151 : 384),
                  GetCashShopState().shop.m_nY + dy, 0);
    AddShopButton(gift, three, kCashShopFirstGiftButton + k, 0,
                  GetCashShopState().shop.m_nX + (k % 2 == 0 ? 198 : 431),
                  GetCashShopState().shop.m_nY + dy, 0);
  }
  AddShopButton(cashTab, two, kCashShopCashStorageTab, 1, GetCashShopState().shop.m_nX + 595,
                GetCashShopState().shop.m_nY + 476, 1);
  AddShopButton(giftTab, two, kCashShopGiftStorageTab, 0, GetCashShopState().shop.m_nX + 675,
                GetCashShopState().shop.m_nY + 476, 1);
  // Tab 0 is the cash storage, matching the tab button that was given 1 above; OnMouseMove reads
  // this field to choose its list.
  GetCashShopState().shop.m_nStorageTab = 0;
  struct Tab {
    int32_t id;
    const char16_t* sprite;
    int32_t dx;
  };
  const Tab tabs[] = {{kCashShopCharacterCategory, u"radio_cha.spr", 109},
                      {kCashShopEquipmentCategory, u"radio_equ.spr", 158},
                      {kCashShopAbilityCategory, u"radio_abi.spr", 207},
                      {kCashShopPetCategory, u"radio_pet.spr", 256},
                      {kCashShopTicketCategory, u"radio_tic.spr", 321},
                      {kCashShopBestCategory, u"radio_bes.spr", 60}};
  for (const Tab& t : tabs)
    AddShopButton(LoadShopSprite(t.sprite), two, t.id, 0, GetCashShopState().shop.m_nX + t.dx,
                  GetCashShopState().shop.m_nY + 95, 1);
  for (const SubTabRow& row : kSubTabs) {
    int32_t n = 0;
    for (int32_t dx : row.dx) {
      jSprite* sprite = nullptr;
      // The picture number is n + 1, so n = 2 in the first row loads radio_cha_3.spr for id 1113.
      // Past the row's picture count the button is still made, with a null sprite.
      if (n < row.pictures)
        sprite = LoadShopSprite(
            (std::u16string(row.prefix) + static_cast<char16_t>(u'1' + n) + u".spr").c_str());
      AddShopButton(sprite, two, row.first + n, 0, GetCashShopState().shop.m_nX + dx,
                    GetCashShopState().shop.m_nY + 129, 0);
      ++n;
    }
  }
}

void CashShop::BuildShopDialog(jSprite* cashTab, jSprite* giftTab) {
  m_Dlg.callback = &OnGUIEvent;
  m_Dlg.id = kCashShopDialogId;
  // The dialog spans the whole screen, so the positions below are written without adding m_nX and
  // m_nY, unlike those in MakeButtons.
  m_Dlg.width = GetScreenWidth();
  m_Dlg.height = GetScreenHeight();
  m_Dlg.UpdateRect();
  for (const auto& [id, y] : {std::pair<uint32_t, int32_t>{kCashShopUpperHintArea, 456},
                              {kCashShopMiddleHintArea, 480},
                              {kCashShopLowerHintArea, 504}}) {
    CGUIStatic* area = nullptr;
    m_Dlg.AddStatic(id, 668, y, nullptr, 0, 0, &area);
    if (area != nullptr) area->SetSize(218, 20);
  }
  m_Dlg.AddRadioButton(kCashShopCashStorageRadio, 300, 669, 550, cashTab, 0, 0, 1, nullptr);
  m_Dlg.AddRadioButton(kCashShopGiftStorageRadio, 300, 746, 550, giftTab, 0, 0, 0, nullptr);
  m_Dlg.SetVisible(1);
  m_Dlg.Refresh();
}

void CashShop::ReadRememberedCategory() {
  const std::u16string path = TableFilePath(u"cl.dat");
  std::optional<std::vector<uint8_t>> bytes;
  // A path that does not resolve leaves bytes empty, just like a failed read, and both end in the
  // best-of category.
  if (const auto resolved = ResolveDataPath(std::u16string_view(path)))
    bytes = ReadFileBytes(*resolved);
  if (!bytes) {
    SelectCategory(kCashShopBestCategory);
    return;
  }
  const std::string text(bytes->begin(), bytes->end());
  int main = 0;
  int sub = 0;
  // Numbers that cannot be read keep their 0, so an empty or damaged file falls back to the checks
  // below.
  std::sscanf(text.c_str(), "%d\n%d", &main, &sub);
  SelectCategory(main >= kCashShopFirstMainCategory && main <= kCashShopLastMainCategory
                     ? main
                     : kCashShopBestCategory);
  // The sub-category is checked against its own ranges only, not against the main category read
  // with it.
  if (RestorableSubCategory(sub)) SelectSubCategory(sub);
}

void CashShop::OpenCashShop() {
  if (GetCashShopState().shop.m_bOpened != 0) return;
  GetCashShopState().shop.m_bThumbDrag = 0;
  GetCashShopState().ShopPendingItemId = 0;
  m_pSprBack = LoadShopSprite(u"Dialog_CashShop_Back.spr");
  GetCashShopState().shop.m_nX = 112;
  GetCashShopState().shop.m_nY = 84;
  // This is the thumb at row 0: top 590 is the origin's 84 plus 506, and bottom 601 is 11 lower,
  // the same figures OnMouseMove uses while dragging.
  GetCashShopState().shop.m_rcThumb = {870, 590, 884, 601};
  // The origin is added in place, so the table must hold corners relative to the shop when this
  // loop starts. Running it twice on one table would move each slot by 224 and 168 instead of 112
  // and 84.
  for (ShopPosition& p : ShopPositions()) {
    p.x += GetCashShopState().shop.m_nX;
    p.y += GetCashShopState().shop.m_nY;
  }
  const bool fenwy = PartnerCode == "1009";
  const bool qrn = PartnerCode == "1012";
  m_pSprFrame = LoadShopSprite(fenwy ? u"mainframe_fenwy.spr"
                               : qrn ? u"mainframe_qrn.spr"
                                     : u"mainframe.spr");
  m_pSprStand = LoadShopSprite(u"displaystand.spr");
  m_pSprNumber = LoadShopSprite(u"number.spr");
  // The returned pointer is not kept here; the sprite is reachable through m_vecSprites.
  LoadShopSprite(qrn ? u"cash_loading_qrn.spr" : u"cash_charge_loding.spr");
  // The tabs of the lower list serve both the shop dialog's radios and the shop's buttons.
  jSprite* cashTab = LoadShopSprite(u"radio_cashinven.spr");
  jSprite* giftTab = LoadShopSprite(u"radio_giftinven.spr");
  // This method and MakeButtons add 85 buttons: 2 here, 37 fixed ones and 46 sub-tabs.
  // kButtonCapacity must cover at least these, so raise it if needed when adding a row or tab.
  m_pButtonObjs = std::make_unique<jObject[]>(kButtonCapacity);
  m_nButtonObjs = 0;
  m_pMotion2 = NewMotionSet("./Image/Ui/Motion/2btn.mot");
  m_pMotion3 = NewMotionSet("./Image/Ui/Motion/3btn.mot");
  AddShopButton(LoadShopSprite(u"btn_exit.spr"), m_pMotion3.get(), kCashShopExitButton, 0,
                GetCashShopState().shop.m_nX + 684, GetCashShopState().shop.m_nY + 19, 1);
  BuildShopDialog(cashTab, giftTab);
  MakeButtons(cashTab, giftTab);
  m_pSprScrollBar = LoadShopSprite(u"cashshop_scrollbar.spr");
  m_pSprBundle = LoadShopSprite(u"seance_Eunhon.spr");
  m_pSprEvent = LoadShopSprite(u"seance_Event.spr");
  m_pSprCoupleView = LoadShopSprite(u"CoupleView.spr");
  // The project only borrows this sprite, which m_vecSprites owns, so the pointer must be dropped
  // before that vector is cleared.
  if (g_pProject != nullptr) g_pProject->cashShopBackdropSprite = m_pSprCoupleView;
  ReadRememberedCategory();
  SelectQuestCategory();
  // This selection comes after the remembered one, so best-of is the last main category asked for,
  // whatever cl.dat held.
  SelectCategory(kCashShopBestCategory);
  if (jObject_MyPlayer* player = g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr) {
    FillOwnLook(*player);
    // The try-on look starts as a copy of the player's own, so FillOwnLook has to run first.
    std::memcpy(GetCashShopState().shop.m_LookTry.data(), GetCashShopState().shop.m_LookOwn.data(),
                FieldMsg92::kBytes);
    GetCashShopState().shop.m_nSeriesStep =
        g_pMyInfoState != nullptr ? g_pMyInfoState->GetSeriesItemStep() : 0;
    GetCashShopState().shop.m_nCharValue = player->m_bodyAvatarId;
    GetCashShopState().shop.m_szCharName = std::u16string(player->name.view().substr(0, 31));
  }
  // These come after the category selections, so any page values set by those calls are replaced.
  GetCashShopState().shop.m_nPageCount = 0;
  GetCashShopState().shop.m_nPage = -1;
  GetCashShopState().shop.m_nStorageTab = 0;
  BuildShopDialogs();
  GetCashShopState().shop.m_fRollX = 400.0f;
  const char16_t* roll = CreateAndLoad(g_pCashShopRollingMsgTbl).GetText();
  GetCashShopState().shop.m_pszRollText = roll != nullptr ? roll : u"";
  // The width is reckoned at 6 per character, not measured: a text of 50 characters counts as 300,
  // and a missing one as 0.
  GetCashShopState().shop.m_nRollWidth =
      6 * static_cast<int32_t>(GetCashShopState().shop.m_pszRollText.size());
  ResetTryOnAvatar();
  for (std::unique_ptr<jObject>& part : m_apPartPreview) {
    part = std::make_unique<jObject>();
    part->Reset();
  }
  // The HUD button's reminder was playing: the best-of tab opens on its reminded list.
  if (g_pProject != nullptr && g_pProject->ShopButtonObject != nullptr &&
      g_pProject->ShopButtonObject->GetMotion() == 3)
    GetCashShopState().shop.m_anSubCategory[7] = 1182;
  // The limited icon and its motion are held by members of their own and not by m_vecSprites.
  LoadUISpriteFolder(m_pSprLimitedIcon, u"CashShopLimitedItemIcon.spr", m_pMotLimitedIcon,
                     u"CashShopLimitedItemIcon.mot");
  AddShopButton(m_pSprLimitedIcon.get(), m_pMotLimitedIcon.get(), 1184, 0,
                GetCashShopState().shop.m_nX + 590, GetCashShopState().shop.m_nY + 140, 1);
  GetLimitedEdition().Build();
  GetCashShopState().shop.m_vecTryOnPicks.clear();
  BuildMenuGroupsFromTable();
  // The mouse handlers return at once while this is 0, so setting it after the building keeps them
  // off a half-built shop.
  GetCashShopState().shop.m_bOpened = 1;
  if (PartnerCode == "1011") {
    const FieldMsg229 request = BuildFieldMsg229();
    GetFieldServer().SendFixed12(request.data());
  }
}

void OpenCashShopWindow() {
  if (CashShop* shop = GetCashShop()) shop->OpenCashShop();
}

// Both catalogue entries get their own copy of the same data. The category is selected afterwards
// so that it works from the new contents.
void CashShop::RefreshCatalogue(const CashShopCatalogue& received) {
  Catalogue()[0].CopyFrom(received);
  Catalogue()[1].CopyFrom(received);
  SelectCategory(GetCashShopState().shop.m_nMainCategory);
}

void CashShop::BuildMenuGroupsFromTable() {
  CashshopMenuTbl& table = CreateAndLoad(m_pMenuTbl);
  std::vector<CashShopMenuRecord> records;
  for (const auto& [key, record] : table.Records()) {
    // A name without text becomes an empty string, which still makes a menu line; only the text
    // "0" is skipped in BuildMenuGroups.
    const char16_t* text = table.TextOf(record->szName);
    records.push_back(
        {record->nGroup, record->nColumn, record->nOrder, text != nullptr ? text : u""});
  }
  BuildMenuGroups(records);
}

// Starts a new group whenever the group number changes from one record to the next, so records of
// one group must be adjacent: numbers 1, 1, 2, 1 give three groups.
void CashShop::BuildMenuGroups(const std::vector<CashShopMenuRecord>& records) {
  GetCashShopState().shop.m_vecMenuGroups.clear();
  // The font must be chosen before the height and widths are read, since MenuTextWidth measures
  // with whatever font is current.
  SelectGuiFontSlot(8);
  CTextRenderer* renderer = GetGuiServices().textRenderer;
  const int32_t font_height = renderer != nullptr ? renderer->GetFontHeight() : 0;
  const char16_t* separator_text = StringText(1130162);
  const std::u16string separator = separator_text != nullptr ? separator_text : u"";
  bool open = false;
  int32_t group_number = 0;
  CashShopMenuGroup group;
  // Sorting comes first because each line's nX depends on the lines before it. For lines A and B,
  // B starts at the width of A plus the separator, and the title becomes both texts with the
  // separator between them.
  auto close = [&]() {
    SortMenuLines(group.lines);
    for (size_t i = 0; i < group.lines.size(); ++i) {
      CashShopMenuLine& line = group.lines[i];
      if (i == 0) {
        line.nX = 0;
        group.title = line.szText;
      } else {
        group.title += separator;
        line.nX = MenuTextWidth(group.title);
        group.title += line.szText;
      }
    }
    // The cut comes after the positions are worked out, so lines beyond character 255 keep their
    // nX although the title no longer holds their text.
    if (group.title.size() > 255) group.title.resize(255);
    GetCashShopState().shop.m_vecMenuGroups.push_back(std::move(group));
    // The group was moved from, so it is replaced by a fresh one before new lines are added.
    group = CashShopMenuGroup{};
    open = false;
  };
  for (const CashShopMenuRecord& record : records) {
    // The open flag is needed besides the number, because group_number starts at 0 and a real
    // group may also be 0.
    if (open && record.group != group_number) close();
    if (!open) {
      open = true;
      group_number = record.group;
    }
    // The text "0" adds no line, but its group is already open by now, so a group of nothing else
    // is still stored, with an empty title.
    if (record.text == u"0") continue;
    CashShopMenuLine line;
    line.szText = record.text.substr(0, 255);
    line.nWidth = MenuTextWidth(line.szText);
    line.nHeight = font_height;
    line.nGroup = record.group;
    line.nColumn = record.column;
    line.nOrder = record.order;
    group.lines.push_back(std::move(line));
  }
  // No later record closes the last group, so it is stored here; with no records at all nothing is
  // open and the list stays empty.
  if (open) close();
}

}  // namespace vaelmoor
