// Fixture positions for the play routines: four hands, the trick on the table, and whatever else
// the position needs; South decides, so the explanation is collected too.
#pragma once

#include <string>

#include "ai_table.h"

enum class Routine { Lead, LeadToShoot, LeadToStop, Avoid, Normal, Shoot, Stop, JackOfDiamonds };

struct PlayCase {
    const char* what;
    const char* south;
    const char* west;
    const char* north;
    const char* east;
    Seat leader;
    const char* trick;
    void (*setup)(AiTable&);
    Routine routine;
    const char* card;    // "" for no card
    const char* phrase;  // a part of the explanation; "" when nothing may be said
};

struct Answer {
    Card card;
    std::string hint;
};

inline Answer Ask(AiTable& t, Routine routine) {
    t.OnTurn(kSouth);
    t.hearts().CalcHeartPlayOk(kSouth);
    t.ai().Hints().m_text.clear();
    const HandSnapshot before = t.Snapshot();
    Strategy& h = t.hearts();
    Card c = kNoCard;
    switch (routine) {
        case Routine::Lead:
            c = h.ChooseLead(kSouth);
            break;
        case Routine::LeadToShoot:
            c = h.LeadToTake(kSouth, true);
            break;
        case Routine::LeadToStop:
            c = h.LeadToTake(kSouth, false);
            break;
        case Routine::Avoid:
            c = h.PlayToAvoid(kSouth);
            break;
        case Routine::Normal:
            c = h.PlayNormal(kSouth);
            break;
        case Routine::Shoot:
            c = h.PlayToTake(kSouth, true);
            break;
        case Routine::Stop:
            c = h.PlayToTake(kSouth, false);
            break;
        case Routine::JackOfDiamonds:
            c = h.PlayForJOD(kSouth);
            break;
    }
    t.ExpectRestorable(before, kSouth, "the question");
    return {c, t.ai().Hints().m_text};
}

inline void RunCases(const PlayCase* cases, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const PlayCase& c = cases[i];
        SCOPED_TRACE(c.what);
        AiTable t;
        t.SetHand(kSouth, c.south);
        t.SetHand(kWest, c.west);
        t.SetHand(kNorth, c.north);
        t.SetHand(kEast, c.east);
        if (c.setup) c.setup(t);
        t.SetTrick(c.leader, c.trick);
        const Answer a = Ask(t, c.routine);
        EXPECT_EQ(a.card, C(c.card)) << "played " << CardName(a.card) << "; hint: " << a.hint;
        if (c.phrase[0] == '\0')
            EXPECT_EQ(a.hint, "");
        else
            EXPECT_NE(a.hint.find(c.phrase), std::string::npos) << a.hint;
    }
}

// One trick already played in the hand, to move past the first trick's rules.
inline void AfterOneTrick(AiTable& t) {
    t.RecordTrick(kWest, "2C,3C,4C,5C");
}
