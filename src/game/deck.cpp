#include "game/deck.h"

#include <cmath>

#include "cards/random_source.h"
#include "game/engine.h"
#include "game/game.h"
#include "game/game_loop.h"
#include "game/host.h"
#include "game/motion_gate.h"
#include "game/table.h"
#include "model/hands.h"
#include "model/players.h"

void Deck::ShuffleCards(int64_t seed) {
    Engine& engine = m_game.Engine();
    Players& players = m_game.Players();
    Host& host = m_game.GetHost();
    m_shuffling = true;
    if (!engine.m_playoutGame) host.Redraw(TablePart::SeatFrame, players.GetDealer());

    std::array<Card, 52> pool{};
    for (int i = 0; i < 52; ++i)
        pool[size_t(i)] = Card(i);
    const int n = 51;
    m_cutCount = int16_t(n);

    RandomSource& random = m_game.Random();
    random.SetDealSeed(random.SeedRandom(seed));

    OfferCut();
    // The deal is heard as the cards go round; a replay to a round deals in silence.
    if (!engine.m_playoutGame && !engine.m_replayToRound && !engine.m_newGame && !engine.m_redealHand)
        host.PlaySoundSlot(SoundSlot::Shuffle);
    if (engine.m_superRebid) {
        m_shuffling = false;
        return;
    }

    // Each draw takes a random card from the part of the pool not drawn yet and moves the
    // last card of that part into the hole.
    for (int k = 0; k <= n; ++k) {
        const int b = random.RandomInt(k, n, kSeededMode) - k;
        m_deck[size_t(k)] = pool[size_t(b)];
        pool[size_t(b)] = pool[size_t(n - k)];
    }

    const int playing = players.GetNumPlaying();
    Hands& hand = m_game.Hands();
    Seat p = players.NextPlayer(players.GetDealer());
    for (int l = 0; l < playing * 13; ++l) {
        hand.SetCard(p, l / playing, m_deck[size_t(l)]);
        p = players.NextPlayer(p);
    }
    m_shuffling = false;
}

void Deck::OfferCut() {
    Engine& engine = m_game.Engine();
    Players& players = m_game.Players();
    Table& table = m_game.Table();
    Host& host = m_game.GetHost();
    // Nobody is there to cut while the computer plays South's seat: a playout or a demo that
    // stopped here for a click would never go on.
    const bool offered = m_cutDeck && players.PreviousPlayer(players.GetDealer()) == kSouth &&
                         !engine.AnyPlayout() && !engine.m_demoMode && !engine.m_autoTestMode &&
                         !engine.m_autoplayTest;
    if (!offered) return;
    table.m_notSelected = true;
    m_cuttingDeck = true;
    host.Redraw(TablePart::Cut);
    host.SpreadCut(MotionShown(m_game));
    if (table.m_notSelected) host.SetPrompt("Please select a card to cut the deck...");
    // Any click on the table ends the wait; the cut does not change the deal.
    while (table.m_notSelected && !engine.m_newGame && !engine.m_shuttingDown) {
        PumpMessages(m_game);
        host.Sleep(10);
    }
    host.SetPrompt("");
    m_cuttingDeck = false;
    // South took part in the deal, so a computer playout of the last hand is over. Only a
    // cut that was offered ends it: a whole-game playout deals without one.
    if (!engine.m_replayToRound) {
        engine.m_superRebid = false;
        engine.m_playout = false;
        engine.m_playoutGame = false;
        engine.LeaveDemo();
    }
}

int16_t Deck::GetCutOverlap(int tableWidth) const {
    if (m_cutCount <= 0) return 0;
    return int16_t(int(std::lround(tableWidth - 1.15 * m_cardX)) / m_cutCount);
}
