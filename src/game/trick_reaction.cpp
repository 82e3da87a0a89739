/*
 * Decides how a seat reacts to a finished trick. FactsOfTrick gathers what matters from the trick
 * record, the scorecard and the strategy into a TrickFacts; CalcHappyAndTaunt turns that and a
 * random draw into smiles and a taunt kind without touching the game. FindTauntText and BreakTaunt
 * then serve the display of the words. The facts must be taken while the trick's cards are still
 * in the record.
 */
#include "game/trick_reaction.h"

#include "ai/keyed_text.h"
#include "ai/strategy.h"
#include "game/game.h"
#include "model/players.h"
#include "model/sound_options.h"
#include "model/trick_record.h"
#include "rules/scorecard.h"

namespace {

Seat PartnerOf(Seat seat) {
    return Seat((seat + 2) % 4);
}

}  // namespace

TrickReaction CalcHappyAndTaunt(const TrickFacts& f, double draw) {
    TrickReaction r;
    // Ignores kNoSeat and other values outside the four seats, which would index past the array.
    auto smile = [&](Seat s) {
        if (s >= 0 && s < 4) r.smiles[size_t(s)] = true;
    };

    // Chance of speaking: a frequency of 0.25 gives 0.05, and from 0.75 on it is certain. A trick
    // without points silences the seat, and one of 13 or more makes it speak unless taunts are
    // off.
    double chance = 0;
    if (f.tauntFrequency >= 0.75f)
        chance = 1;
    else if (f.tauntFrequency > 0)
        chance = f.tauntFrequency * 0.2;
    if (f.points == 0) chance = 0;
    if (f.points > 12 && chance != 0) chance = 1;

    // The mood for cases that the trick's size does not settle: a grumble, or a gloat when another
    // seat took the Queen or this seat won a counting Jack.
    int16_t kind = 2;
    if ((f.winner != f.seat && f.queenOfSpades) ||
        (f.jackVariation && f.winner == f.seat && f.jackOfDiamonds)) {
        smile(f.seat);
        kind = 3;
    }

    int16_t result = kNoTaunt;
    if (f.points >= 3) {
        if (f.reverse) {
            smile(f.winner);
            result = kind;
        } else if (f.seat == f.winner) {
            if (f.seat == f.shooter) {
                smile(f.seat);
                result = 3;
            } else {
                result = f.winner != kSouth ? int16_t(2) : kind;
            }
        } else if (f.teams && f.seat == PartnerOf(f.winner)) {
            if (f.winner == f.shooter) {
                smile(f.seat);
                result = 3;
            } else {
                result = 2;
            }
        } else if (f.shooter == kNoSeat) {
            smile(f.seat);
            result = 3;
        } else {
            result = 2;
        }
    } else if (f.pointsSplit || f.shooter == kNoSeat || f.winner == f.shooter) {
        result = kNoTaunt;
    } else if (f.shooterPoints < 18) {
        // From 18 points on, the shooter that lost the trick grumbles, the seat that stopped it
        // smiles and gloats, and the others warn.
        result = kind;
    } else if (f.seat == f.shooter) {
        result = 2;
    } else if (f.seat == f.winner) {
        smile(f.seat);
        result = 3;
    } else {
        result = 1;
    }

    // A trick this big replaces the smiles set so far: if West takes it in a plain game, the other
    // three smile.
    if (f.points >= 13) {
        r.smiles.fill(false);
        for (Seat s : {kSouth, kWest, kNorth, kEast}) {
            if (f.reverse)
                r.smiles[size_t(s)] = s == f.winner;
            else
                r.smiles[size_t(s)] = s != f.winner && !(f.teams && s == PartnerOf(f.winner));
        }
    }
    // In teams the reacting seat's own smile settles all four: its partner shares it and both
    // opponents show the opposite.
    if (f.teams) {
        const bool own = r.smiles[size_t(f.seat)];
        r.smiles[size_t(PartnerOf(f.seat))] = own;
        r.smiles[size_t((f.seat + 1) % 4)] = !own;
        r.smiles[size_t((f.seat + 3) % 4)] = !own;
    }

    // No chance at all means no taunt, even on a draw of exactly 0.
    if (chance <= 0 || draw > chance) result = kNoTaunt;
    r.taunt = result;
    return r;
}

TrickFacts FactsOfTrick(Game& game, Seat seat, Seat winner) {
    const TrickRecord& field = game.TrickRecord();
    const Scorecard& score = game.Scorecard();
    TrickFacts f;
    f.seat = seat;
    f.winner = winner;
    f.points = field.PointsInTrick();
    for (Seat s : {kSouth, kWest, kNorth, kEast}) {
        const Card card = field.GetCard(s);
        f.queenOfSpades = f.queenOfSpades || card == kQueenOfSpades;
        f.jackOfDiamonds = f.jackOfDiamonds || card == kJackOfDiamonds;
    }
    f.jackVariation = score.m_jodBonus != 0;
    f.reverse = score.m_reverse;
    f.teams = score.m_teams;
    const Seat shooter = game.Strategy().WhoIsShooting();
    // Below 10 hand points the shooter stays kNoSeat, so the reaction treats the trick as if
    // nobody were shooting.
    if (shooter >= 0 && shooter < 4 && score.GetHandPoints(shooter) >= 10) {
        f.shooter = shooter;
        f.shooterPoints = score.GetHandPoints(shooter);
    }
    f.pointsSplit = game.Strategy().IsPointsSplit();
    f.tauntFrequency = game.SoundOptions().m_tauntFrequency;
    return f;
}

std::string FindTauntText(const std::string& fileText, const std::string& name, const std::string& rosterName,
                          int kind) {
    const std::string number = std::to_string(kind);
    std::string text = KeyedTextValue(fileText, name + number);
    // An empty roster name would leave the bare number as the key, so it is not tried.
    if (text.empty() && !rosterName.empty()) text = KeyedTextValue(fileText, rosterName + number);
    return text;
}

std::string BreakTaunt(std::string text) {
    if (text.size() <= 25) return text;
    // Position 24 is the 25th character. With blanks at 10 and 20 the break falls at 20. The blank
    // is replaced, so the length stays the same, and a text with no blank there is left whole.
    const size_t blank = text.find_last_of(' ', 24);
    if (blank != std::string::npos) text[blank] = '\n';
    return text;
}
