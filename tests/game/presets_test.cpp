/*
 * Checks rule presets in both directions: a preset name gives a full option string, and a set of
 * option values is recognised again as the preset it equals. Each test starts from PresetsGame
 * with reset options and then drives Options by preset name, single option or option string. Saved
 * presets go through SavePreset into the settings store and are found again after a reset. The
 * stored text and m_cachedPresetName, from which new default names are made, link the steps, so
 * the order of calls matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/game.h"
#include "game/options.h"
#include "platform/settings_store.h"
#include "rules/scorecard.h"
#include "support/test_game.h"

namespace {

struct PresetsGame : TestGame {
    PresetsGame() { opts.ResetOptions(""); }
    Options& opts = game.Options();
};

// The rules and scoring part of an option string with the given entries, in template order.
std::string Rules(const std::string& players, const std::string& scoring) {
    return "*Opts:,Players:4," + players + ",G:" + scoring;
}

}  // namespace

TEST(Presets, BuiltinPresetsHaveFixedNamesDescriptionsAndRules) {
    struct Case {
        const char* name;
        const char* desc;
        std::string opts;
    };
    const Case cases[] = {
        {"Modern", "100p LRA QS not forced",
         Rules("Team:N,PtCards:Y,Pass:3,QS:Y,MnJD:N,1st:N,LHD:-2,HBk:Y,Spot:N,Ld:2C,HtQS:Y,Rev:N",
               "100,Gate:0@0,GateBA:0,GatesAt:0,Moon:26,Sun:0,NoTr:0,QSB:13,JD:0,Hands:0,Hcap:0")},
        {"Classic", "100p LRAH QS forced",
         Rules("Team:N,PtCards:Y,Pass:0,QS:Y,MnJD:N,1st:N,LHD:-2,HBk:Y,Spot:N,Ld:2C,HtQS:N,Rev:N",
               "100,Gate:0@0,GateBA:0,GatesAt:0,Moon:26,Sun:0,NoTr:0,QSB:13,JD:0,Hands:0,Hcap:0")},
        {"Jacks", "100p LRA JOD bonus",
         Rules("Team:N,PtCards:Y,Pass:3,QS:Y,MnJD:N,1st:N,LHD:-2,HBk:Y,Spot:N,Ld:2C,HtQS:Y,Rev:N",
               "100,Gate:0@0,GateBA:0,GatesAt:0,Moon:26,Sun:0,NoTr:0,QSB:13,JD:-10,Hands:0,Hcap:0")},
        {"Team", "100p LRA Team JOD",
         Rules("Team:Y,PtCards:Y,Pass:3,QS:Y,MnJD:Y,1st:N,LHD:-2,HBk:Y,Spot:N,Ld:2C,HtQS:Y,Rev:N",
               "100,Gate:0@0,GateBA:0,GatesAt:0,Moon:26,Sun:0,NoTr:0,QSB:13,JD:-10,Hands:0,Hcap:0")},
        {"Spot", "400p LRA Spot JOD",
         Rules("Team:N,PtCards:Y,Pass:3,QS:Y,MnJD:Y,1st:N,LHD:-2,HBk:Y,Spot:Y,Ld:2C,HtQS:Y,Rev:N",
               "400,Gate:0@0,GateBA:0,GatesAt:0,Moon:150,Sun:0,NoTr:0,QSB:50,JD:-40,Hands:0,Hcap:0")},
        {"OldJack", "100p LRAH JOD bonus",
         Rules("Team:N,PtCards:Y,Pass:0,QS:Y,MnJD:N,1st:N,LHD:-2,HBk:Y,Spot:N,Ld:2C,HtQS:Y,Rev:N",
               "100,Gate:0@0,GateBA:0,GatesAt:0,Moon:26,Sun:0,NoTr:0,QSB:13,JD:-10,Hands:0,Hcap:0")},
        {"GrandPrix", "100p LRA 15-hand limit",
         Rules("Team:N,PtCards:Y,Pass:3,QS:Y,MnJD:N,1st:N,LHD:-2,HBk:Y,Spot:N,Ld:2C,HtQS:Y,Rev:N",
               "100,Gate:0@0,GateBA:0,GatesAt:0,Moon:26,Sun:0,NoTr:0,QSB:13,JD:0,Hands:15,Hcap:0")},
        {"Reverse", "100p LRA QS not forced",
         Rules("Team:N,PtCards:Y,Pass:3,QS:Y,MnJD:N,1st:N,LHD:-2,HBk:Y,Spot:N,Ld:2C,HtQS:Y,Rev:Y",
               "100,Gate:0@0,GateBA:0,GatesAt:0,Moon:26,Sun:0,NoTr:0,QSB:13,JD:0,Hands:0,Hcap:0")},
        {"Gates", "100p LRA Gate Bonus",
         Rules("Team:N,PtCards:Y,Pass:3,QS:Y,MnJD:N,1st:N,LHD:-2,HBk:Y,Spot:N,Ld:2C,HtQS:Y,Rev:N",
               "100,Gate:-25@25,GateBA:-25,GatesAt:25,Moon:26,Sun:0,NoTr:0,QSB:13,JD:0,Hands:0,Hcap:0")},
    };
    PresetsGame t;
    EXPECT_EQ(t.opts.GetPresetNames(false),
              "`Modern`Classic`Jacks`Team`Spot`OldJack`GrandPrix`Reverse`Gates`");
    for (const Case& c : cases) {
        EXPECT_EQ(t.opts.GetPresetOpts(c.name), c.opts) << c.name;
        EXPECT_EQ(t.opts.GetPresetDesc(c.name), c.desc) << c.name;
        // Choosing it sets those rules, and the rules are recognised as that preset.
        PresetsGame chosen;
        // A new game for each row, so that a value left by the preceding preset cannot hide one
        // that SetGameToPreset fails to set.
        chosen.opts.SetGameToPreset(c.name);
        EXPECT_EQ(chosen.opts.GetCurPresetName(), c.name);
        // The first 15 characters are dropped and GetDefaultPlus turns the rest into a full string
        // in template order, which can be compared with the table. On a string shorter than 15,
        // substr would throw.
        EXPECT_EQ(chosen.opts.GetDefaultPlus(chosen.opts.GetCustomOptsString().substr(15)), c.opts);
    }
}

TEST(Presets, CurrentPresetFollowsTheRules) {
    PresetsGame t;
    EXPECT_EQ(t.opts.GetCurPresetName(), "Modern");
    // Modern and Classic differ in these two entries alone: Pass 3 against 0 and HtQS Y against N.
    // With just the first one changed the rules would equal no built-in preset, so both are set
    // before asking again.
    t.opts.SetOpt("Pass", "0");
    t.opts.SetOpt("HtQS", "N");
    EXPECT_EQ(t.opts.GetCurPresetName(), "Classic");
    EXPECT_EQ(t.opts.m_cachedPresetName, "Classic");
    // The built-in presets have 13 or 50 here, so 12 leaves nothing to match and the name is
    // empty.
    t.opts.SetOpt("QSB", "12");
    EXPECT_EQ(t.opts.GetCurPresetName(), "");
    // A preset that does not exist changes nothing.
    t.opts.SetGameToPreset("Nowhere");
    EXPECT_EQ(t.opts.GetOpt("QSB"), "12");

    // After the last preset the step wraps round to the first; an empty name, as for unmatched
    // rules, leads there too.
    EXPECT_EQ(t.opts.GetNextPresetName("Gates"), "Modern");
    EXPECT_EQ(t.opts.GetNextPresetName(""), "Modern");
    EXPECT_EQ(t.opts.GetNextPresetName("Team"), "Spot");
    EXPECT_EQ(t.opts.GenerateDefaultPresetDesc(), "100p Modern");
}

TEST(Presets, CustomPresetIsSavedAndChosenAgain) {
    PresetsGame t;
    t.opts.SetOptsString("*Opts:,Pass:8,QSB:20,Team:Y");
    const std::string rules = t.opts.GetDefaultPlus(t.opts.GetCustomOptsString().substr(15));
    EXPECT_FALSE(t.opts.SavePreset("Classic", "", rules));
    // Spaces are taken out of a name, as "My Rules" below shows, which leaves nothing of this one.
    EXPECT_FALSE(t.opts.SavePreset(" ", "", rules));
    EXPECT_TRUE(t.opts.SavePreset("My Rules", "", rules));
    EXPECT_EQ(t.opts.m_cachedPresetName, "MyRules");
    // A preset is one line of name, description and rules, parted by "|" and ended with CR LF. The
    // empty description stays empty in the store.
    EXPECT_EQ(t.host.Settings().Get("Game Options", "Custom Presets"), "MyRules||" + rules + "\r\n");
    EXPECT_EQ(t.opts.GetCurPresetName(), "MyRules");
    // An empty description reads as one made from the rules.
    EXPECT_EQ(t.opts.GetPresetDesc("MyRules"), "100p Partners QS not forced");

    // Saving the name again replaces its line; a "|" cannot break the line apart.
    EXPECT_TRUE(t.opts.SavePreset("MyRules", "team|8", rules));
    EXPECT_EQ(t.host.Settings().Get("Game Options", "Custom Presets"), "MyRules|team,8|" + rules + "\r\n");

    // A fresh start reads it back; choosing it restores the rules.
    t.opts.ResetOptions("");
    EXPECT_EQ(t.opts.GetCurPresetName(), "Modern");
    EXPECT_EQ(t.opts.GetPresetNames(true),
              "`Modern`Classic`Jacks`Team`Spot`OldJack`GrandPrix`Reverse`Gates`MyRules`");
    EXPECT_EQ(t.opts.GetNextPresetName("Gates"), "MyRules");
    t.opts.SetGameToPreset("MyRules");
    // The reset had brought Modern back, so 8, 20 and teams can only come from the stored line.
    EXPECT_EQ(t.game.Scorecard().m_passingScheme, 8);
    EXPECT_EQ(t.game.Scorecard().m_qsBonus, 20);
    EXPECT_TRUE(t.game.Scorecard().m_teams);
    EXPECT_EQ(t.opts.GetCurPresetName(), "MyRules");
    EXPECT_EQ(t.opts.GetPresetDesc("MyRules"), "team,8");

    Options another(t.game);
    EXPECT_EQ(another.GetPresetOpts("MyRules"), rules);
}

TEST(Presets, DefaultNamesCountUpFromTheLastPreset) {
    PresetsGame t;
    struct Case {
        const char* cached;
        const char* expected;
    };
    // A name that no preset has is kept, so Custom3 stays; one in use gets a number, Modern to
    // Modern1. Names of fewer than two characters give Custom, while 99 is long enough to be kept.
    const Case cases[] = {
        {"Modern", "Modern1"}, {"Custom3", "Custom3"}, {"", "Custom"},      {"X", "Custom"},
        {"9", "Custom"},       {"99", "99"},           {"Gates", "Gates1"},
    };
    for (const Case& c : cases) {
        t.opts.m_cachedPresetName = c.cached;
        EXPECT_EQ(t.opts.GenerateDefaultPresetName(), c.expected) << c.cached;
    }
    ASSERT_TRUE(t.opts.SavePreset("Custom3", "", t.opts.GetPresetOpts("Modern")));
    ASSERT_TRUE(t.opts.SavePreset("Custom4", "", t.opts.GetPresetOpts("Modern")));
    // SavePreset leaves the saved name in the cache, so it is set back from Custom4. Counting from
    // Custom3 then passes 4, which is taken too, and stops at 5.
    t.opts.m_cachedPresetName = "Custom3";
    EXPECT_EQ(t.opts.GenerateDefaultPresetName(), "Custom5");
    // Forty nines do not fit a 64-bit integer; the name must come back whole, not with a wrapped
    // number.
    t.opts.m_cachedPresetName = "Custom" + std::string(40, '9');
    EXPECT_EQ(t.opts.GenerateDefaultPresetName(), "Custom" + std::string(40, '9'));
}

TEST(Presets, GameVariationButtonStepsThroughThePresets) {
    PresetsGame t;
    t.opts.UpdateGameVarButton(false);
    EXPECT_EQ(t.opts.GetOptions("Game Rules", 0), "Preset:Modern - 100p LRA QS not forced");
    t.opts.UpdateGameVarButton(true);
    EXPECT_EQ(t.opts.GetOptions("Game Rules", 0), "Preset:Classic - 100p LRAH QS forced");
    EXPECT_EQ(t.opts.GetOpt("Pass"), "0");
    EXPECT_EQ(t.opts.m_cachedPresetName, "Classic");
}
