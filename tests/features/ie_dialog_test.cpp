// The NPC scene window: its layout by scene, the ceremony's steps with their lines and
// fallbacks, the reveal of the lines, the answer close-ups and the closing message.
#include "features/npc_scene/ie_dialog.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "../ui/ui_case_fixture.h"
#include "features/feature_windows/relayout_feature_adapter.h"
#include "features/features_state.h"
#include "features/minigame/event_features_adapter.h"
#include "features/minigame/stage_click_adapter.h"
#include "gui/gui_button.h"
#include "objects/player_object.h"
#include "stage/frame_event_draw_port.h"
#include "support/string_table_fixture.h"

namespace vaelmoor {
namespace {

// The wedding's two partners, as the frame's port hands them out.
class PartnersPort final : public FrameEventDrawPort {
 public:
  bool IsOmokOpen() override { return false; }
  void DrawOmokBoard() override {}
  void DrawOmokStones() override {}
  void DrawQWKeeperGame() override {}
  void DrawDivination() override {}
  void DrawWeddingSystem() override {}
  void DrawTutorialGuide() override {}
  void DrawBattleMatchCountdown() override {}
  void DrawBattleMatchOverlay() override {}
  void DrawWhisperOfMonsterEvent() override {}
  void DrawFateWarOverlay() override {}
  void DrawFateWarStageHook() override {}
  void DrawFateWarDirection() override {}
  void DrawSeanceAlbum() override {}
  void DrawGambleSystem() override {}
  void DrawYutGame() override {}
  void DrawBossRaidNotice() override {}
  int32_t BossRaidState() override { return 0; }
  int32_t BossRaidPhase() override { return 0; }
  void DrawBossRaidGauge(int32_t, int32_t) override {}
  void DrawBossRaidTimer(int32_t, int32_t) override {}
  void DrawBossRaidStoneGauges() override {}
  // Index 0 gives a, 1 gives b and any other number null. Both pointers start as null, so a test
  // has no partners until it sets them, and the ceremony then uses its fallback lines.
  jObject_Player* WeddingPartner(int32_t partner) override {
    return partner == 0 ? a : partner == 1 ? b : nullptr;
  }
  jObject* WeddingRing(int32_t) override { return nullptr; }
  void DrawRuntimeQuest() override {}
  void DrawCoupleSystem() override {}
  void DrawOxQuiz() override {}
  jObject_Player* a = nullptr;
  jObject_Player* b = nullptr;
};

// The tests share the one window that TheIEDialog returns, so a scene, step or answer left behind
// would reach the next test. The features state is therefore reset at both ends, and SetUp creates
// the window anew.
class IEDialogTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    ResetFeaturesState();
    SetFrameEventDrawPort(&partners_);
    alice_.name.Assign(u"Ann");
    bram_.name.Assign(u"Bram");
    W().LoadSprites();
    W().Create();
  }
  void TearDown() override {
    // The port is a member of this fixture, so the global pointer to it is cleared before the
    // member is destroyed.
    SetFrameEventDrawPort(nullptr);
    ResetFeaturesState();
    GUIManager.dialogList.RemoveAll();
    test::UiCaseTest::TearDown();
  }
  static IEDialog& W() { return TheIEDialog(); }
  // Reads the control's own flag, not that of the window. The pointer is used unchecked, so the id
  // must belong to a control the window already has.
  static bool Shown(uint32_t id) { return W().dialog.GetControlById(id)->visible != 0; }
  void BothPartners() {
    partners_.a = &alice_;
    partners_.b = &bram_;
  }
  // One Update stands for one frame. Nothing is drawn here; the close-up test calls Draw itself.
  static void Frames(int32_t n) {
    for (int32_t i = 0; i < n; ++i) W().Update();
  }

  PartnersPort partners_;
  jObject_Player alice_;
  jObject_Player bram_;
  // A bare id yields its own number behind a T, as 1041073 gives "T1041073", so a test can tell
  // which string was picked. The four pairs are formats that take the partners' names.
  test::StringTableFixture strings_{{1100159, 1041073, 1041044, 1041045, 1041047, 1041046, 1041022,
                                     1041082, 1041074, 1041052, 1041055, 1041053, 1041054},
                                    {{1041036, "%s weds %s"},
                                     {1041038, "%s answers"},
                                     {1041021, "%s asks %s"},
                                     {1041037, "%s again"}}};
};

TEST_F(IEDialogTest, TheGuideSceneShowsCloseAndTalkButNeverOk) {
  W().sceneId = IEDialog::kGuideScene;
  W().Build();
  EXPECT_TRUE(Shown(kIECloseButton));
  EXPECT_TRUE(Shown(kIETalkButton));
  EXPECT_FALSE(Shown(kIEOkButton));
  auto* talk = static_cast<CGUIButton*>(W().dialog.GetControlById(kIETalkButton));
  EXPECT_EQ(talk->x, 300);
  EXPECT_EQ(talk->y, 170);
  EXPECT_EQ(std::u16string(talk->text), u"T1100159");
  EXPECT_EQ(talk->userValue1, 4318020);
  EXPECT_EQ(W().textWidth, 660);
  // The ceremony hides both; another scene leaves them as the last build put them.
  W().sceneId = IEDialog::kCeremonyScene;
  W().Build();
  EXPECT_FALSE(Shown(kIECloseButton));
  EXPECT_FALSE(Shown(kIETalkButton));
  W().sceneId = 4300001;
  W().Build();
  EXPECT_FALSE(Shown(kIECloseButton));
  EXPECT_FALSE(Shown(kIEOkButton));
}

TEST_F(IEDialogTest, TheRelayoutBuildsTheWindowAgain) {
  W().sceneId = IEDialog::kGuideScene;
  // A position the layout does not produce, so the 415 below can come only from the rebuild.
  W().dialog.y = 3;
  RelayoutFeatureAdapter relayout;
  relayout.BuildIeDialog();
  EXPECT_EQ(W().dialog.y, 415);
  EXPECT_TRUE(Shown(kIECloseButton));
}

TEST_F(IEDialogTest, EachStepHasItsLinesWithTheNamesOrTheirFallbacks) {
  struct Case {
    int32_t step;
    bool partners;
    int32_t firstAnswers;
    std::u16string l1, l2, l3;
  };
  // With both partners the formats are filled: 1041036 gives "Ann weds Bram", and 1041021 takes
  // the names the other way round, "Bram asks Ann". Without them a plain string stands in, such as
  // 1041045 for the first of these. In step 2 a firstAnswers of 2 replaces "Ann answers" by string
  // 1041047, while the second line stays the same.
  const Case cases[] = {
      {1, true, 0, u"T1041073", u"T1041044", u"Ann weds Bram"},
      {1, false, 0, u"T1041073", u"T1041044", u"T1041045"},
      {2, true, 0, u"Ann answers", u"Bram asks Ann", u""},
      {2, true, 2, u"T1041047", u"Bram asks Ann", u""},
      {2, false, 0, u"T1041046", u"T1041022", u""},
      {3, true, 0, u"Ann again", u"Ann weds Bram", u""},
      {3, false, 0, u"T1041046", u"T1041045", u""},
      {4, false, 0, u"T1041052", u"T1041055", u""},
      {5, false, 0, u"T1041053", u"T1041082", u"T1041074"},
  };
  for (const Case& c : cases) {
    partners_.a = c.partners ? &alice_ : nullptr;
    partners_.b = c.partners ? &bram_ : nullptr;
    // Answers and step are written directly, because OnCeremonyStep would set answers of its own
    // and the table could not choose them.
    W().firstAnswers = c.firstAnswers;
    W().ceremonyStep = c.step;
    EXPECT_EQ(W().CeremonyLine(1), c.l1) << c.step;
    EXPECT_EQ(W().CeremonyLine(2), c.l2) << c.step;
    EXPECT_EQ(W().CeremonyLine(3), c.l3) << c.step;
  }
}

TEST_F(IEDialogTest, TheCeremonyStepsSetTheAnswersAndOpenTheWindow) {
  W().OnCeremonyStep(1);
  EXPECT_TRUE(W().dialog.visible);
  EXPECT_EQ(W().sceneId, IEDialog::kCeremonyScene);
  EXPECT_EQ(W().ceremonyStep, 1);
  // Step 3 sets the first partner's pair, a count of 1 and the answer 2; step 4 does the same for
  // the second pair.
  W().OnCeremonyStep(3);
  EXPECT_EQ(W().firstAnswers, 1);
  EXPECT_EQ(W().firstAnswer, 2);
  W().OnCeremonyStep(4);
  EXPECT_EQ(W().secondAnswers, 1);
  EXPECT_EQ(W().secondAnswer, 2);
  EXPECT_EQ(W().revealPhase, 0);
  // A step number beyond the five is ignored: the window stays at step 4.
  W().OnCeremonyStep(9);
  EXPECT_EQ(W().ceremonyStep, 4);
}

TEST_F(IEDialogTest, TheLinesFadeInOneAfterTheOther) {
  W().OnCeremonyStep(1);
  W().OnCeremonyStep(2);
  W().firstAnswer = 0;  // no close-up: the reveal alone
  // The first line takes 200 frames: its alpha is 252 after 199 of them and 255 after the next,
  // and the phase moves on in that same frame.
  Frames(199);
  EXPECT_EQ(W().revealPhase, 0);
  EXPECT_EQ(W().line1Alpha, 252);
  Frames(1);
  EXPECT_EQ(W().line1Alpha, 255);
  EXPECT_EQ(W().revealPhase, 1);
  // The counter runs on across the lines and does not restart: 200 + 240 = 440, by which time the
  // second line is opaque too.
  Frames(240);
  EXPECT_EQ(W().frameCounter, 440);
  EXPECT_EQ(W().line2Alpha, 255);
  // Step 2 has no third line.
  EXPECT_EQ(W().revealPhase, -1);
  EXPECT_EQ(W().line3Alpha, 0);
}

TEST_F(IEDialogTest, ACloseUpRunsFourHundredFramesAndHoldsTheReveal) {
  BothPartners();
  W().OnCeremonyStep(1);
  // Step 2 leaves an answer in firstAnswer, and that is what starts the close-up; the reveal test
  // clears the field to avoid one.
  W().OnCeremonyStep(2);
  int32_t drawnFrames = 0;
  for (int32_t i = 0; i < 400; ++i) {
    W().Draw();
    // Sampled between Draw and Update. The counter is back at 0 after the loop, so the last value
    // other than zero is kept here; it is 399.
    if (W().cutInCounter1 != 0) drawnFrames = W().cutInCounter1;
    W().Update();
    // During passes 0 to 398 the reveal's counter must stand still. Pass 399 ends the close-up and
    // already moves it to 1, so that pass is left out here and checked after the loop.
    if (i < 399) {
      EXPECT_EQ(W().frameCounter, 0) << i;
    }
  }
  EXPECT_EQ(drawnFrames, 399);
  EXPECT_EQ(W().cutInCounter1, 0);
  EXPECT_EQ(W().cutInFlag, 0);
  EXPECT_EQ(W().firstAnswer, 0);
  EXPECT_EQ(W().plateAlpha, 255);
  // The reveal goes on from the frame that ends the close-up.
  EXPECT_EQ(W().frameCounter, 1);
  // With firstAnswer back at 0 no second close-up starts, so one more frame takes the counter from
  // 1 to 2.
  W().Draw();
  W().Update();
  EXPECT_EQ(W().frameCounter, 2);
}

TEST_F(IEDialogTest, TheFifthStepClosesTheWindowAfterItsLines) {
  W().OnCeremonyStep(1);
  W().OnCeremonyStep(5);
  // No answer is left pending, so no close-up holds up the lines within the 500 frames.
  W().secondAnswer = 0;
  // A value other than zero, so that the 0 below shows the closing resets it.
  W().secondAnswers = 2;
  Frames(500);
  EXPECT_FALSE(W().dialog.visible);
  EXPECT_EQ(W().secondAnswers, 0);
  EXPECT_EQ(W().ceremonyStep, 0);
}

TEST_F(IEDialogTest, TheClosingMessageHidesTheWindowAndTheStageClicksPassIt) {
  // The adapter is given no window: it answers from the shared one, so its result has to change
  // with Close.
  StageClickAdapter clicks;
  W().OnCeremonyStep(1);
  EXPECT_TRUE(clicks.IEDialogShown());
  W().Close();
  EXPECT_FALSE(W().dialog.visible);
  EXPECT_EQ(W().ceremonyStep, 0);
  EXPECT_FALSE(clicks.IEDialogShown());
}

TEST_F(IEDialogTest, OnlyTheWayFromStage95ToStage1OfThemeOneOpensTheGuide) {
  struct Case {
    int32_t from_theme, from_stage, theme, stage;
    bool opens;
  };
  // The first row is the way that opens the guide. The other four each change one of its numbers,
  // so each of the four values is shown to count.
  const Case cases[] = {
      {1, 95, 1, 1, true},  {1, 94, 1, 1, false}, {1, 95, 1, 2, false},
      {2, 95, 1, 1, false}, {1, 95, 2, 1, false},
  };
  EventFeaturesAdapter features;
  for (const Case& c : cases) {
    // The window is shared by the rows: without this reset, the guide opened by the first row
    // would still be showing in the second.
    W().dialog.SetVisible(0);
    W().sceneId = 0;
    features.OnOwnMapEntry(c.from_theme, c.from_stage, c.theme, c.stage);
    EXPECT_EQ(W().dialog.visible != 0, c.opens) << c.from_stage << " " << c.stage;
    EXPECT_EQ(W().sceneId, c.opens ? IEDialog::kGuideScene : 0);
    if (c.opens) {
      EXPECT_TRUE(Shown(kIECloseButton)) << "laid out for the guide";
    }
  }
}

TEST_F(IEDialogTest, TheCeremonyMessageStepsTheWindowAndAShortOneIsRefused) {
  EventFeaturesAdapter features;
  std::array<uint8_t, 16> m{};
  // The step is read from byte 12. A length of 12 ends just before it, so the first message is
  // refused although the buffer does hold a 1 there; with the full 16 bytes the same buffer opens
  // step 1.
  m[12] = 1;
  features.OnFeatureMessage(659, m.data(), 12);
  EXPECT_EQ(W().dialog.visible, 0);
  features.OnFeatureMessage(659, m.data(), m.size());
  EXPECT_EQ(W().dialog.visible, 1);
  EXPECT_EQ(W().sceneId, IEDialog::kCeremonyScene);
  EXPECT_EQ(W().ceremonyStep, 1);
  m[12] = 3;
  // Arriving as a message, step 3 sets the same answers as a direct OnCeremonyStep(3): 2 for the
  // answer and 1 for the count.
  features.OnFeatureMessage(659, m.data(), m.size());
  EXPECT_EQ(W().ceremonyStep, 3);
  EXPECT_EQ(W().firstAnswer, 2);
  EXPECT_EQ(W().firstAnswers, 1);
}

}  // namespace
}  // namespace vaelmoor
