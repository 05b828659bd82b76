// The NPC dialog's token service: its pages, the question's checks, the pet called back, the
// confirmation's equipment rule, and the runtime quest service.
#include "ui/events/npc_pet_service_case.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "field/field_state.h"
#include "gui/gui_button.h"
#include "gui/gui_static.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "objects/pet_object.h"
#include "scripting/npc_dialog_buttons.h"
#include "stage/my_stage.h"
#include "state/inventory_pocket_queries.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui_case_fixture.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// Walks through the token service of the NPC dialog: offer, page, question and confirmation, with
// a refusal possible on the way. The question looks at the player's state first, then calls the
// pet back, then checks the token and the pockets; the confirmation checks equipment and sends
// message 514. The tests arrange one obstacle at a time and read the notice, the box or the
// request that results. The fixture supplies stage, player and project through global pointers,
// which must stay valid during each click.
class NpcPetServiceCaseTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ConnectField());
    CGUIDialog& npc = Npc();
    npc.id = kNpcDialogId;
    npc.AddStatic(kNpcTextStaticId, 20, 40, nullptr, 0, 1, &say_);
    say_->width = 205;
    npc.visible = 1;
    stage_ = std::make_unique<MyStage>();
    player_ = std::make_unique<jObject_MyPlayer>();
    stage_->LocalPlayer = player_.get();
    g_pMyStage = stage_.get();
    project_ = std::make_unique<jProject>();
    g_pProject = project_.get();
    // A global that outlives the test; any test that sets it would otherwise make the question
    // refuse in the next one.
    GuildWarState = 0;
  }
  void TearDown() override {
    GuildWarState = 0;
    g_pProject = nullptr;
    project_.reset();
    g_pMyStage = nullptr;
    // The stage goes before the player because its LocalPlayer points to the player.
    stage_.reset();
    player_.reset();
    Npc().RemoveAllControls();
    Npc().visible = 0;
    test::UiCaseTest::TearDown();
  }
  static CGUIDialog& Npc() { return GetNpcQuestDialogs().NpcSayDialog; }
  // Does not show the dialog again, so its visibility carries over from one click to the next.
  void ClickNpc(uint32_t id) {
    CGUIButton* b = Npc().GetButton(id);
    if (b == nullptr) Npc().AddButton(id, 140, 200, nullptr, 0, 0, &b);
    Click(b);
  }
  // The token lies in pocket 4, at index 6, so Fill(1) and Fill(3) leave it in place.
  void GiveToken() { state_->Pockets().pockets[3][6].itemId = NpcPetServiceCase::kToken; }
  // Takes pockets counted from 1 and fills only the usable cells, overwriting what they held.
  void Fill(int32_t pocket) {
    for (int32_t s = 0; s < GetPocketSlotCount(pocket); ++s)
      state_->Pockets().pockets[static_cast<size_t>(pocket - 1)][static_cast<size_t>(s)].itemId =
          1000001;
  }
  // Turns the project's first pet into one that is in use and owned by the player. Gives null if
  // there is no such pet, which the caller has to check.
  jObject_PET* PetInState(int16_t mode) {
    jObject_PET* pet = project_->GetPet(0);
    if (pet == nullptr) return nullptr;
    pet->inUse = 1;
    pet->owner = player_.get();
    pet->requestedMode = mode;
    return pet;
  }
  static std::u16string LastBox() {
    const auto boxes = RecentSystemMessages();
    return boxes.empty() ? u"" : boxes.back().text;
  }
  // Sent() hands over only what is new since its last call, so each call here covers the clicks
  // since the one before. Messages of other types are dropped.
  std::vector<std::vector<uint8_t>> Requests() {
    std::vector<std::vector<uint8_t>> out;
    for (auto& m : Sent())
      if (Type(m) == 514) out.push_back(m);
    return out;
  }

  CGUIStatic* say_ = nullptr;
  std::unique_ptr<MyStage> stage_;
  std::unique_ptr<jObject_MyPlayer> player_;
  std::unique_ptr<jProject> project_;
  test::StringTableFixture strings_{{1112030, 1112031, 1112032, 1012028, 1112033, 1112034, 1061016,
                                     1022017, 1100081, 1020037, 1020007, 1073077, 110024, 110022,
                                     1140164, 1100153}};
};

// Without the token the offer shows T1112030 and no way on. With it, T1112031 and the page button
// appear, and that page in turn brings the ask and leave buttons 15 pixels apart.
TEST_F(NpcPetServiceCaseTest, TheOfferShowsItsButtonOnlyWithTheToken) {
  ClickNpc(NpcPetServiceCase::kOffer);
  EXPECT_EQ(std::u16string(say_->text), u"T1112030");
  EXPECT_EQ(Npc().GetButton(NpcPetServiceCase::kPage), nullptr);
  GiveToken();
  ClickNpc(NpcPetServiceCase::kOffer);
  EXPECT_EQ(std::u16string(say_->text), u"T1112031");
  ASSERT_NE(Npc().GetButton(NpcPetServiceCase::kPage), nullptr);
  ClickNpc(NpcPetServiceCase::kPage);
  const CGUIButton* ask = Npc().GetButton(NpcPetServiceCase::kAsk);
  const CGUIButton* leave = Npc().GetButton(NpcPetServiceCase::kLeave);
  ASSERT_NE(ask, nullptr);
  ASSERT_NE(leave, nullptr);
  EXPECT_EQ(leave->y, ask->y + 15);
  ClickNpc(NpcPetServiceCase::kLeave);
  EXPECT_FALSE(Npc().visible);
}

TEST_F(NpcPetServiceCaseTest, ThePlayersStateRefusesFirstWithARedLine) {
  // With the token in place, a refusal below can only come from the player's state.
  GiveToken();
  struct Row {
    const char* name;
    // Lambdas without a capture convert to this plain function pointer. The first row ignores the
    // player and sets the global GuildWarState.
    void (*arrange)(jObject_MyPlayer&);
    const char16_t* notice;
  };
  const Row rows[] = {
      {"special field", [](jObject_MyPlayer&) { GuildWarState = 1; }, u"T1061016"},
      {"status", [](jObject_MyPlayer& p) { p.m_dead = 1; }, u"T1022017"},
      {"riding", [](jObject_MyPlayer& p) { p.m_riding = 1; }, u"T1100081"},
      {"mode 3", [](jObject_MyPlayer& p) { p.m_nModeCode = 3; }, u"T1020037"},
      {"changed form", [](jObject_MyPlayer& p) { p.m_soulForm = 1; }, u"T1020007"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    GuildWarState = 0;
    // A new player for each row drops the flag set by the row before. The old object is destroyed
    // here, so the stage must be pointed at the new one before the next click.
    player_ = std::make_unique<jObject_MyPlayer>();
    stage_->LocalPlayer = player_.get();
    row.arrange(*player_);
    ClearRecentSystemMessages();
    ClickNpc(NpcPetServiceCase::kAsk);
    EXPECT_EQ(std::get<0>(NewestNotice()), row.notice);
    EXPECT_EQ(std::get<1>(NewestNotice()), 255);
    EXPECT_EQ(std::get<4>(NewestNotice()), 1000);
    EXPECT_TRUE(RecentSystemMessages().empty());
    EXPECT_TRUE(Npc().visible);
  }
}

TEST_F(NpcPetServiceCaseTest, ThePetIsCalledBackBeforeTheItemChecks) {
  jObject_PET* pet = PetInState(2);
  ASSERT_NE(pet, nullptr);
  ClickNpc(NpcPetServiceCase::kAsk);
  EXPECT_EQ(pet->GetShortValue(), 1);
  // The token is missing, and yet the pet has already been called back: a failed item check does
  // not undo that.
  EXPECT_EQ(LastBox(), u"T1073077");

  // Put back to 2, so that the 1 expected after the second click is a fresh change.
  pet->requestedMode = 2;
  GiveToken();
  ClickNpc(NpcPetServiceCase::kAsk);
  EXPECT_EQ(pet->GetShortValue(), 1);
  const auto boxes = RecentSystemMessages();
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.back().text, u"T1140164");
  EXPECT_EQ(boxes.back().kind, 49138);
  EXPECT_FALSE(Npc().visible);
}

TEST_F(NpcPetServiceCaseTest, FullPocketsRefuseTheQuestion) {
  GiveToken();
  Fill(1);
  ClickNpc(NpcPetServiceCase::kAsk);
  EXPECT_EQ(LastBox(), u"T110024");
  // One free cell in pocket 1 is enough to pass its check, so the next refusal comes from pocket 3
  // alone.
  state_->Pockets().pockets[0][3].itemId = 0;
  Fill(3);
  ClickNpc(NpcPetServiceCase::kAsk);
  EXPECT_EQ(LastBox(), u"T110022");
  EXPECT_TRUE(Npc().visible);
}

// Both the equipped item and the look ids must be exactly 0. An id of -1 in equipment[0] and a 5
// in equipmentLookIds[20] each block the request on their own.
TEST_F(NpcPetServiceCaseTest, TheConfirmationNeedsItsSlotsExactlyEmpty) {
  state_->Pockets().equipment[0].itemId = -1;
  ClickNpc(NpcPetServiceCase::kConfirm);
  EXPECT_EQ(LastBox(), u"T1100153") << "a negative id is not empty here";
  EXPECT_TRUE(Requests().empty());

  state_->Pockets().equipment[0].itemId = 0;
  state_->Pockets().equipmentLookIds[20] = 5;
  ClickNpc(NpcPetServiceCase::kConfirm);
  EXPECT_TRUE(Requests().empty());

  state_->Pockets().equipmentLookIds[20] = 0;
  ClickNpc(NpcPetServiceCase::kConfirm);
  auto sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 16u);
  // Serial 0 and the kind byte alone, as the message's layout gives (the runtime quest's time-up
  // sends the same form).
  EXPECT_EQ(GetLe32(sent[0].data() + 8), 0u);
  // The body is 4 bytes with the kind in the first: 0 for the confirmation, 1 for the runtime
  // quest below.
  EXPECT_EQ(std::vector<uint8_t>(sent[0].begin() + 12, sent[0].end()),
            (std::vector<uint8_t>{0, 0, 0, 0}));

  ClickNpc(NpcPetServiceCase::kRuntimeQuest);
  sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0][12], 1);
  EXPECT_FALSE(Npc().visible);
}

}  // namespace
}  // namespace vaelmoor
