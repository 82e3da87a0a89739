/*
 * Lets the player retype a whole deal, seat by seat, before the game hears of it. One loop shows
 * the current seat's box through runModal and acts on the button it answers. Typed ranks pass
 * through three stages: the four suit strings, then the working copy of the hands when the player
 * leaves the seat, then a posted request once the full set passes its check. Cancelling before
 * that last step leaves nothing posted.
 */
#include "dialogs/assign_window.h"

#include "dialogs/modal_box.h"
#include "game/assign_cards.h"
#include "game/engine.h"
#include "game/game.h"
#include "game/host.h"
#include "game/requests.h"
#include "model/players.h"

namespace {

constexpr const char* kSuitNames[] = {"Spades", "Hearts", "Diamonds", "Clubs"};

// Steps at least once, so a seat is not its own successor while another seat plays. With no other
// seat playing, the walk comes round to the start and answers it, which keeps the loop finite.
Seat NextPlaying(const Players& players, Seat seat) {
    Seat next = seat;
    do {
        next = WrapSeat(next + 1);
    } while (players.IsNotPlaying(next) && next != seat);
    return next;
}

}  // namespace

bool RunAssignWindow(Game& game, const std::function<int(ModalBox&)>& runModal) {
    Host& host = game.GetHost();
    const Players& players = game.Players();
    if (game.Engine().m_settings.m_confirmPractice &&
        !host.AskYesNo(
            "Are you sure you want to assign cards to a player? This will restart the current hand."))
        return false;
    // The player works on a copy of the deal: the game changes only once the whole set is legal.
    AssignedHands hands = DealtHandsOf(game);
    Seat seat = players.IsNotPlaying(kSouth) ? NextPlaying(players, kSouth) : kSouth;
    Seat shuffler = kNoSeat;
    std::array<std::string, 4> boxes = SuitBoxesOf(hands, seat);
    // The typed boxes become the seat's cards; false (with the message shown) when they cannot.
    auto leaveSeat = [&]() {
        const auto cards = CardsFromSuitBoxes(boxes);
        if (!cards || !GiveCards(hands, seat, *cards)) {
            host.ShowMsgBox(players.GetName(seat) + " has the wrong number of cards!", MsgBoxButtons::Ok,
                            "Assign cards to players");
            return false;
        }
        return true;
    };
    for (;;) {
        ModalBox box;
        box.caption = "Assign cards to players";
        box.lines = {
            "Enter the one-letter ranks under each suit (2-9, T, J, Q, K, A, L, and H) with optional "
            "spaces between.  Example: H Q T 9 3",
            "Position: " + SeatName(seat) + " (" + players.GetName(seat) + ")"};
        box.table.push_back({"Suit", "Ranks"});
        for (size_t s = 0; s < 4; ++s)
            box.table.push_back({kSuitNames[s], boxes[s].empty() ? "-" : boxes[s]});
        box.buttons = {{"&Spades", kAssignSuit + 0, 's'},
                       {"&Hearts", kAssignSuit + 1, 'h'},
                       {"&Diamonds", kAssignSuit + 2, 'd'},
                       {"C&lubs", kAssignSuit + 3, 'l'},
                       {"&Next", kAssignNext, 'n'},
                       {"Shuffler", kAssignShuffler, 'u'},
                       {"OK", kAssignOk},
                       {"&Cancel", kAssignCancel, 'c'}};
        box.defaultAnswer = kAssignOk;
        box.cancelAnswer = kAssignCancel;
        const int answer = runModal(box);
        if (answer == kAssignCancel || answer == 0) {
            host.ShowMsgBox(
                "Since you cancelled, the hands will be reset to the way they were before you started "
                "assigning them.",
                MsgBoxButtons::Ok, "Assign cards to players");
            return false;
        }
        // Suit answers run from 20 to 23, so 22 gives index 2, Diamonds, in the order that
        // kSuitNames and the boxes share.
        if (answer >= kAssignSuit && answer < kAssignSuit + 4) {
            const size_t s = size_t(answer - kAssignSuit);
            // No answer from the prompt leaves the box as it was. New text reaches the hands only
            // on Next or OK, so a half-finished seat can be edited suit by suit without complaint.
            if (const auto typed = host.InputText(
                    std::string(kSuitNames[s]) + " for " + players.GetName(seat) + ":", boxes[s]))
                boxes[s] = TidyRanks(*typed);
        } else if (answer == kAssignShuffler) {
            // Kept across seats and overwritten by a later choice; kNoSeat goes into the request
            // when the button was not used.
            shuffler = seat;
            host.ShowMsgBox(players.GetName(seat) + " is now the shuffler for this hand.", MsgBoxButtons::Ok,
                            "Assign cards to players");
        } else if (answer == kAssignNext || answer == kAssignOk) {
            // A refused seat stays current with its typed text intact, so the player can correct
            // it.
            if (!leaveSeat()) continue;
            // OK moves on as well, so when the full check below fails the window reopens at the
            // next seat, with the cards stored so far kept.
            seat = NextPlaying(players, seat);
            boxes = SuitBoxesOf(hands, seat);
            if (answer == kAssignNext) continue;
            const std::string wrong = CheckAssignedHands(hands, players);
            if (!wrong.empty()) {
                host.ShowMsgBox(wrong, MsgBoxButtons::Ok, "Assign cards to players");
                continue;
            }
            host.ShowMsgBox(
                "All hands have been validated and successfully assigned as you specified.  The new hand "
                "will "
                "now be replayed.",
                MsgBoxButtons::Ok, "Assign cards to players");
            game.Requests().Post({RequestKind::AssignHands, shuffler, 0, AssignedHandsText(hands)});
            return true;
        }
    }
}
