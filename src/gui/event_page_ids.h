#pragma once

#include <cstdint>

namespace vaelmoor {

// The controls the NPC dialog's event pages put into the event window (kEventDialogId) after
// emptying it: its pages are named for the NPC buttons' page builders (pages A to J and T, the
// shoes, candy and exchange pages, the returning players' gift list, the guide pockets), beside
// the daily missions' reward window that shares the dialog and the mobile event's two text
// buttons of the NPC dialog.
enum EventPageControlId : uint32_t {
  // Shared by most pages: the title, the information line, the shortage line a failed apply
  // shows (added when missing), the line a page opens with when too few items are held, and the
  // line of a page whose item no cell holds.
  kEventPageTitle = 24101,
  kEventPageInfoLine = 24197,
  kEventPageShortageLine = 24198,
  kEventPageTooFewLine = 24199,
  kEventPageNoItemLine = 24200,
  // The radios beside list kEventList, one per row in view, and the button of a list page opened
  // with too few items (pages D, the sea, the candy and the exchange pages 49283 and 49316).
  kEventListRadio1 = 24116,
  kEventListRadio2 = 24117,
  kEventListRadio3 = 24118,
  kEventListRadio4 = 24119,
  kEventListShortageButton = 24121,
  // Pages A, B and C: five amount radios with their labels, applied by kEventOkButton; the OK's
  // radio range reaches a sixth that no page adds.
  kEventPageARadio1 = 24104,
  kEventPageARadio2 = 24105,
  kEventPageARadio3 = 24106,
  kEventPageARadio4 = 24107,
  kEventPageARadio5 = 24108,
  kEventPageARadio6 = 24109,
  kEventPageALabel1 = 24110,
  kEventPageALabel2 = 24111,
  kEventPageALabel3 = 24112,
  kEventPageALabel4 = 24113,
  kEventPageALabel5 = 24114,
  kEventPageDApplyButton = 24120,
  // Pages E, F and G: three amount radios each with their labels, one apply button each, and
  // their shared information line.
  kEventPageEApplyButton = 24123,
  kEventPageFApplyButton = 24124,
  kEventPageGApplyButton = 24125,
  kEventPageELabel1 = 24126,
  kEventPageELabel2 = 24127,
  kEventPageELabel3 = 24128,
  kEventPageFLabel1 = 24129,
  kEventPageFLabel2 = 24130,
  kEventPageFLabel3 = 24131,
  kEventPageGLabel1 = 24132,
  kEventPageGLabel2 = 24133,
  kEventPageGLabel3 = 24134,
  kEventPageERadio1 = 24135,
  kEventPageERadio2 = 24136,
  kEventPageERadio3 = 24137,
  kEventPageFRadio1 = 24138,
  kEventPageFRadio2 = 24139,
  kEventPageFRadio3 = 24140,
  kEventPageGRadio1 = 24141,
  kEventPageGRadio2 = 24142,
  kEventPageGRadio3 = 24143,
  kEventPageEfgInfoLine = 24196,
  // Page H, the grade exchange: its list (the guide list page 49270 fills it too) with its
  // radios, apply button and information line.
  kEventPageHTitle = 24144,
  kEventPageHList = 24145,
  kEventPageHRadio1 = 24146,
  kEventPageHRadio2 = 24147,
  kEventPageHRadio3 = 24148,
  kEventPageHRadio4 = 24149,
  kEventPageHApplyButton = 24150,
  kEventPageHInfoLine = 24195,
  // The shoes page: four amount radios with their labels, its own information and shortage lines.
  kShoesPageRadio1 = 24151,
  kShoesPageRadio2 = 24152,
  kShoesPageRadio3 = 24153,
  kShoesPageRadio4 = 24154,
  kShoesPageApplyButton = 24155,
  kShoesPageLabel1 = 24156,
  kShoesPageLabel2 = 24157,
  kShoesPageLabel3 = 24158,
  kShoesPageLabel4 = 24159,
  kShoesPageInfoLine = 24160,
  kShoesPageShortageLine = 24194,
  // The mobile event's text buttons in the NPC dialog: the bag reward and the reward notice.
  kMobileEventBagRewardButton = 24161,
  kMobileEventNoticeButton = 24162,
  // Pages J and T and the exchange page (49208): a list each with its radios, apply button and
  // the button of the page opened with too few items.
  kEventPageJList = 24164,
  kEventPageJRadio1 = 24165,
  kEventPageJRadio2 = 24166,
  kEventPageJRadio3 = 24167,
  kEventPageJRadio4 = 24168,
  kEventPageJApplyButton = 24169,
  kEventPageJShortageButton = 24170,
  kEventPageTList = 24171,
  kEventPageTRadio1 = 24172,
  kEventPageTRadio2 = 24173,
  kEventPageTRadio3 = 24174,
  kEventPageTRadio4 = 24175,
  kEventPageTApplyButton = 24176,
  kEventPageTShortageButton = 24177,
  kExchangePageList = 24178,
  kExchangePageRadio1 = 24179,
  kExchangePageRadio2 = 24180,
  kExchangePageRadio3 = 24181,
  kExchangePageRadio4 = 24182,
  kExchangePageApplyButton = 24183,
  kExchangePageShortageButton = 24184,
  // The daily missions' reward window: its title, the four tiers' captions beside their radios,
  // the token count, the request and its two closes.
  kMissionRewardTitle = 24220,
  kMissionRewardTierCaption1 = 24221,
  kMissionRewardTierCaption2 = 24222,
  kMissionRewardTierCaption3 = 24223,
  kMissionRewardTierCaption4 = 24224,
  kMissionRewardTokenCount = 24233,
  kMissionRewardRequestButton = 24225,
  kMissionRewardCloseButton = 24226,
  kMissionRewardRadio1 = 24227,
  kMissionRewardRadio2 = 24228,
  kMissionRewardRadio3 = 24229,
  kMissionRewardRadio4 = 24230,
  kMissionRewardSecondCloseButton = 24232,
  // The yes of the encyclopedia question (kind 24310) in the message box.
  kEncyclopediaToggleYesButton = 24311,
  // The returning players' gift list: its OK, title and text beside list kEventList.
  kReturningGiftOkButton = 24312,
  kReturningGiftTitle = 24313,
  kReturningGiftText = 24314,
  kExchangePage49283ApplyButton = 24347,
  kExchangePage49316ApplyButton = 24354,
  // The two guide pocket pages: a title, a text and an OK each, and the one radio both show.
  kGuidePocketATitle = 24348,
  kGuidePocketAText = 24349,
  kGuidePocketAOkButton = 24350,
  kGuidePocketBTitle = 24351,
  kGuidePocketBText = 24352,
  kGuidePocketBOkButton = 24353,
  kGuidePocketRadio = 24135,
  // The candy page: list kEventList with its radios and this apply button.
  kCandyPageApplyButton = 70363,
};

// The pages the NPC dialog's event buttons put into the two event choice windows
// (kEventChoiceDialogId): the holiday dress page in the first, the gold pig page in the second,
// each beside its window's list.
enum EventChoicePageControlId : uint32_t {
  kHolidayDressTitle = 70308,
  kHolidayDressInfoLine = 70309,
  kHolidayDressShortageLine = 70310,
  kHolidayDressRadio1 = 70311,
  kHolidayDressRadio2 = 70312,
  kHolidayDressRadio3 = 70313,
  kHolidayDressRadio4 = 70314,
  kHolidayDressApplyButton = 70325,
  kHolidayDressShortageButton = 70326,
  kGoldPigTitle = 70352,
  kGoldPigInfoLine = 70353,
  kGoldPigShortageLine = 70354,
  kGoldPigRadio1 = 70355,
  kGoldPigRadio2 = 70356,
  kGoldPigRadio3 = 70357,
  kGoldPigRadio4 = 70358,
  kGoldPigApplyButton = 70361,
  kGoldPigShortageButton = 70362,
};

}  // namespace vaelmoor
