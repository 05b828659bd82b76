// The ui adapters that answer from later folders' state through the installed dialog layer: the
// server texts' monster and title names, the scene's title tags, the messenger's opt-in option
// and channel move.
#include "ui/server_text_adapter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include "field/server_text_messages.h"
#include "field/server_text_port.h"
#include "gui/gui_services.h"
#include "gui/own_state_port.h"
#include "net/messenger_own_state_port.h"
#include "stage/my_stage.h"
#include "stage/my_stage_actions.h"
#include "stage/stage_state.h"
#include "stage/title_rows.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "support/monster_dictionary_port_fake.h"
#include "support/string_table_fixture.h"
#include "ui/events/option_values.h"
#include "ui/titled_own_state_draw.h"
#include "ui/ui_wiring.h"
#include "world/own_state_draw_port.h"

namespace vaelmoor {
namespace {

class ServerTextAdapterTest : public ::testing::Test {
 protected:
  ServerTextAdapterTest() { ResetGuiState(); }
  ~ServerTextAdapterTest() override {
    SetServerTextPort(nullptr);
    ResetStageState();
    ResetUiState();
    ResetGuiState();
  }
  test::StringTableFixture texts_{{}, {{502, "Met %s"}, {503, "Titled %s"}}};
  test::MonsterDictionaryPortFake labels_;
};

// Kind 3 formats with the encyclopedia's name of the parameter; an id the encyclopedia does not
// name formats with an empty name, not the null port's silence about a known one.
TEST_F(ServerTextAdapterTest, AMonsterParameterIsTheEncyclopediasName) {
  InstallUi();
  labels_.names[1100321] = u"Beetle";
  EXPECT_EQ(GetServerTextPort().MonsterDictionaryName(1100321), u"Beetle");
  EXPECT_EQ(ServerTextResult(502, 3, 1100321, u""), u"Met Beetle");
  EXPECT_EQ(ServerTextResult(502, 3, 77, u""), u"Met ");
}

// Kind 7 names the first record of the title list whose id is the parameter; with no such record
// (or no list) the text stays empty rather than formatting with an empty name.
TEST_F(ServerTextAdapterTest, ANamedRecordParameterIsTheTitleListsName) {
  InstallUi();
  EXPECT_EQ(ServerTextResult(503, 7, 4, u""), u"");
  auto row = [](int32_t key, std::u16string_view name) {
    TitleRow r;
    r.key = r.id = key;
    std::copy(name.begin(), name.end(), r.name);
    return r;
  };
  GetStageState().TitleRows = {row(2, u"Hunter"), row(4, u"Sage"), row(4, u"Later")};
  TitleRow full = row(9, u"");
  std::fill(std::begin(full.name), std::end(full.name), u'x');
  GetStageState().TitleRows.push_back(full);
  EXPECT_EQ(ServerTextResult(503, 7, 4, u""), u"Titled Sage");
  EXPECT_EQ(ServerTextResult(503, 7, 3, u""), u"");
  EXPECT_EQ(GetServerTextPort().NamedRecordName(9), std::u16string(64, u'x'));
}

class TitledOwnStateDrawTest : public ::testing::Test {
 protected:
  TitledOwnStateDrawTest() {
    ResetGuiState();
    ResetStageState();
  }
  ~TitledOwnStateDrawTest() override {
    SetOwnStateDrawPort(nullptr);
    g_pMyInfoState = nullptr;
    ResetStageState();
    ResetUiState();
    ResetGuiState();
  }
  static TitleRow Row(int32_t key, std::u16string_view name) {
    TitleRow r;
    r.key = r.id = key;
    std::copy(name.begin(), name.end(), r.name);
    return r;
  }
};

// A title index is the row's place in the list (not its key); an index past the list, or a
// negative one, has no text. The own state's answers still come through.
TEST_F(TitledOwnStateDrawTest, ATitleIndexNamesTheTitleListsRow) {
  InstallUi();
  OwnStateDrawPort& draw = GetOwnStateDrawPort();
  EXPECT_EQ(draw.TitleText(0), u"");
  GetStageState().TitleRows = {Row(5, u"Hunter"), Row(2, u"Sage")};
  TitleRow full = Row(9, u"");
  std::fill(std::begin(full.name), std::end(full.name), u'x');
  GetStageState().TitleRows.push_back(full);
  const std::pair<int32_t, std::u16string> cases[] = {
      {0, u"Hunter"}, {1, u"Sage"}, {2, std::u16string(64, u'x')}, {3, u""}, {-1, u""}, {5, u""}};
  for (const auto& [index, text] : cases) EXPECT_EQ(draw.TitleText(index), text) << index;

  auto state = std::make_unique<MyInfoState>();
  g_pMyInfoState = state.get();
  state->Character().level = 37;
  EXPECT_EQ(draw.OwnLevel(), 37);
}

class UiMessengerOwnStateTest : public ::testing::Test {
 protected:
  ~UiMessengerOwnStateTest() override {
    SetMessengerOwnStatePort(nullptr);
    GetOptionValues() = {};
    ResetStageState();
    ResetUiState();
  }
};

// The messenger's log-in reads the opt-in from the option file's messenger line; a contact's
// channel question stores its channel where the channel move's confirmation reads it. The own
// state's answers still come through.
TEST_F(UiMessengerOwnStateTest, TheMessengerReadsTheOptionLineAndSetsTheStagesChannel) {
  InstallUi();
  MessengerOwnStatePort& own = GetMessengerOwnStatePort();
  EXPECT_EQ(own.OptInText(), u"");
  GetOptionValues().OptionText[kOptionLineMessenger] = u"1";
  GetOptionValues().OptionText[kOptionLineMessenger + 1] = u"0";
  EXPECT_EQ(own.OptInText(), u"1");
  own.SetChannelMoveTarget(6);
  EXPECT_EQ(GetStageState().TargetChannelNumber, 6);
  auto state = std::make_unique<MyInfoState>();
  g_pMyInfoState = state.get();
  state->Character().job1 = 4;
  state->Character().level = 30;
  uint8_t job[4] = {};
  own.OwnJobBytes(job);
  EXPECT_EQ(job[0], 4);
  EXPECT_EQ(own.OwnLevel(), 30);
  g_pMyInfoState = nullptr;
}

// Button 30042 of the pet window refuses while the stage's pet cool-down runs (400 after a pet
// action, counted down by the stage); the own state's answers still come through.
TEST_F(UiMessengerOwnStateTest, ThePetWindowReadsTheStagesPetCooldown) {
  InstallUi();
  OwnStatePort& own = GetOwnStatePort();
  EXPECT_EQ(own.PetActionCooldown(), 0);
  auto stage = std::make_unique<MyStage>();
  g_pMyStage = stage.get();
  stage->Actions().OwnPetCombineCooldown = 400;
  EXPECT_EQ(own.PetActionCooldown(), 400);
  stage->Actions().OwnPetCombineCooldown = 0;
  EXPECT_EQ(own.PetActionCooldown(), 0);
  g_pMyStage = nullptr;
  auto state = std::make_unique<MyInfoState>();
  g_pMyInfoState = state.get();
  state->Character().level = 12;
  EXPECT_EQ(own.PlayerLevel(), 12);
  g_pMyInfoState = nullptr;
  SetOwnStatePort(nullptr);
}

}  // namespace
}  // namespace vaelmoor
