#pragma once

#include <cstdint>

namespace vaelmoor {

class CGUIControl;

// The NPC dialog's buttons that close it and send one request, ask first, or rebuild a page, and
// the replies of their questions. The caller has closed the button's dialog where the button's
// row says so. Main thread.

// 49294: refused while the captions or mixture window or the trade is open, else the NPC dialog
// closes.
void OnNpcTradeOpen();
// 49297: message 216 with use kind 815.
void OnNpcRequest216();
// 49291 and 49315: the event dialog as a two-button choice of the guide's first or second pocket.
void OnNpcGuidePocketA();
void OnNpcGuidePocketB();
// 49274: the NPC dialog's page of five sub-menu buttons 49275-49279.
void OnNpcSubMenu49274(CGUIControl*& control);
// 49266: message 689, header only.
void OnNpcRequest689();
// 49246: asks whether to give up item 8849015 (kind 49248).
void OnNpcGiveItemAsk();
// 49247: the NPC dialog closes; the first cell of pocket 3 holding item 8849015 in message 648.
void OnNpcGiveItemConfirm();
// 49263: the NPC dialog closes; message 661, header only.
void OnNpcRequest661();
// 49251: the question of kind 70614.
void OnNpcAsk70614();
// 49253: the NPC dialog closes; the question of kind 49258 for a player entered in the service,
// else a white notice.
void OnNpcAsk49258();
// 49272: the event dialog closes; the question of kind 49280.
void OnNpcGuideListAsk();
// 49281: message 605 with the guide list's chosen row (plus 10 for a player carrying a guide
// item).
void OnNpcGuideListConfirm();
// 49259: the NPC dialog closes; message 658 with 1.
void OnNpcReply658a();
// 49261: the service's pending flag; message 660 with 1.
void OnNpcReply660b();
// 49257: the service's gift list closes and its gifts go; the NPC dialog closes.
void OnNpcReplyClearService();
// The parcel service 15302 opened to the right of the inventory 11000, both centred on the
// screen's middle; the inventory focused and the parcel dialog on its first page.
void OpenParcelBesideInventory();

}  // namespace vaelmoor
