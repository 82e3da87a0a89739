/*
 * These tests drive the option strings, comma-separated Key:Value entries that begin with the
 * marker "*Opts:". SetOptsString spreads such a string over the game objects (scorecard, table,
 * engine, players, hands, sounds and others), and GetOptsString gathers it from them again, so
 * most tests write a string in and compare what comes back. The tests build an OptionsGame, whose
 * constructor resets the options, so each starts from the same defaults. Two whole strings serve
 * as references: the defaults, and one in which the keys that can change differ from them. The
 * later tests feed in malformed and random strings, then check plain text editing and the lists
 * the dialogs show.
 */
#include "game/options.h"
#include "ai/roster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "game/deck.h"
#include "game/engine.h"
#include "game/table.h"
#include "model/hands.h"
#include "model/players.h"
#include "model/sound_options.h"
#include "model/tricks_taken.h"
#include "model/turn_indicator.h"
#include "model/view_options.h"
#include "platform/game_folders.h"
#include "platform/settings_store.h"
#include "rules/scorecard.h"
#include "support/option_file_names.h"
#include "support/test_game.h"

namespace {

const std::string kSoundText =
    "Music:Music,s0:Varnholt,s1:Applause,s2:Aww,s3:Goodbye,s4:Victory,s5:Shuffle,s6:Ding,s7:Completion,"
    "s8:BadNews,s9:Boing,s10:CardFlick,s11:TubaBah,s12:ChimesHi,s13:GlassShatters,s14:WaterDrop,s15:Hello,"
    "s16:KeyClick,s17:Suspense,";

// What the game writes after a reset to defaults: the default texts, except the keys that only
// ride along ("0"), the concession prompt that Confirm turns on, and the jukebox that "Music"
// switches on.
const std::string kDefaultString =
    "*Opts:,Players:4,Team:N,PtCards:Y,Pass:3,QS:Y,MnJD:N,1st:N,LHD:-2,HBk:Y,Spot:N,Ld:2C,HtQS:Y,Rev:N,"
    "D:2,Menu:Y,N:Wes-4(S1M2P2A1),W:Amber-3(S1M1P0A2),E:Nicole-2(S1M2P1A0),De:100,Hlp:4,AP:0,Dl:2,CP:F,"
    "SH:N,SortAlgo:H,AT:25,CdPts:Y,CT:P,Confirm:Y,PN:0,HL:Y,PA:Y,NGS:0,FN:Microsoft Sans Serif,FS:0,"
    "Prompt:Y,Shadows:Y,Dim:Y,DimFaces:Y,Anim:Y,CutDeck:Y,"
    "G:100,Gate:0@0,GateBA:0,GatesAt:0,Moon:26,Sun:0,NoTr:0,QSB:13,JD:0,Hands:0,Hcap:0,"
    "Skin:<none>,Startup:WQStartup.jpg,Table:Vegas Green.jpg,Deck:Classic.gif,Cards:Modern.gif,"
    "PF:BrassFrame.gif,A0:H_Arrow0.gif,A1:H_Arrow1.gif,A2:H_Arrow2.gif,A3:H_Arrow3.gif,PieFly:PieFly.gif,"
    "PieSplat:PieSplat.gif,TCF:Notepad.gif,PCF:Modern.gif," +
    kSoundText +
    "Snd:DTJ,ASN:Y,"
    "AH:N,VA:Y,VS:N,VSP:Y,VC:N,VP:N,VH:Y,TTxt:Taunts.txt,TH:0,VF:Y,VT:N,VI:N,DSC:0,Scale:Y,";

// The same with the keys still at their defaults left out; the rules, scoring, seats, level
// and card faces are always written.
const std::string kDefaultStringShort =
    "*Opts:,Players:4,Team:N,PtCards:Y,Pass:3,QS:Y,MnJD:N,1st:N,LHD:-2,HBk:Y,Spot:N,Ld:2C,HtQS:Y,Rev:N,"
    "D:2,N:Wes-4(S1M2P2A1),W:Amber-3(S1M1P0A2),E:Nicole-2(S1M2P1A0),CT:P,PN:0,NGS:0,FS:0,"
    "G:100,Gate:0@0,GateBA:0,GatesAt:0,Moon:26,Sun:0,NoTr:0,QSB:13,JD:0,Hands:0,Hcap:0,"
    "Cards:Modern.gif,Snd:DTJ,TH:0,DSC:0,";

// Every key of the full template at a value other than its default (Skin and Snd can only read
// what is in force). Table, Deck and Cards need their files; MakePictureFiles provides them.
std::string NonDefaultString() {
    // The two ways of switching sound off are both used here: "!" before the folder turns the
    // music off and keeps the folder name, and "-" turns off one sound slot. They must agree with
    // "Snd:DTS" further down, because Snd is read from the state and not set.
    std::string sounds = "Music:!Tunes,s0:-,";
    // Slot 0 is already in the string as "-", so the loop starts at 1. Beginning at 0 would add a
    // second s0 entry, and the text would no longer match what is written back.
    for (int slot = 1; slot < kSoundSlots; ++slot)
        sounds += "s" + std::to_string(slot) + ":MySound" + std::to_string(slot) + ",";
    // The string has to be exactly what the game writes back, so the spelling, the order and the
    // linked keys must agree: Gate:-5@50 goes with GateBA:-5 and GatesAt:50. PN, NGS, FS, TH and
    // DSC stand at 0 because that is all they are written as, although their texts in the template
    // differ.
    return "*Opts:,Players:3,Team:Y,PtCards:N,Pass:5,QS:N,MnJD:Y,1st:Y,LHD:1,HBk:N,Spot:Y,Ld:Clb,HtQS:N,Rev:"
           "Y,"
           "D:4,Menu:N,N:Cleo-0(S0M0P0A2),W:Sparky-6(S2M1P1A1),E:Chuckles-7(S2M2P2A2),De:50,Hlp:6,AP:2,Dl:13,"
           "CP:T,SH:Y,SortAlgo:Rank,AT:75,CdPts:N,CT:N,Confirm:N,PN:0,HL:N,PA:N,NGS:0,FN:Liberation "
           "Sans,FS:0,"
           "Prompt:N,Shadows:N,Dim:N,DimFaces:N,Anim:N,CutDeck:N,"
           "G:75,Gate:-5@50,GateBA:-5,GatesAt:50,Moon:30,Sun:-20,NoTr:-5,QSB:10,JD:-10,Hands:12,Hcap:5,"
           "Skin:<none>,Startup:Splash.jpg,Table:Mine.jpg,Deck:Mine.gif,Cards:Mine.gif,PF:Frame.gif,"
           "A0:Up.gif,A1:Left.gif,A2:Down.gif,A3:Right.gif,PieFly:Fly.gif,PieSplat:Splat.gif,TCF:Pad.gif,"
           "PCF:Mine.gif," +
           sounds +
           "Snd:DTS,ASN:N,"
           "AH:Y,VA:N,VS:Y,VSP:N,VC:Y,VP:Y,VH:N,TTxt:Mine.txt,TH:0,VF:N,VT:Y,VI:Y,DSC:0,Scale:N,";
}

// The files go into the folder of the game passed in, so each game that is to take these names
// needs its own call, made before the option string is applied.
void MakePictureFiles(TestGame& t) {
    const std::filesystem::path root = t.host.Folders().UserRoot();
    for (const char* file : {"Tables/Mine.jpg", "Decks/Mine.gif", "Cards/Mine.gif"}) {
        // An output stream creates a file but not its folder, and it would fail without a word if
        // the folder were missing.
        std::filesystem::create_directories((root / file).parent_path());
        // The stream is a temporary, so the file is written and closed at the end of this
        // statement. The content is plain text, not a picture.
        std::ofstream(root / file) << "picture";
    }
}

// Empty entries in the middle are kept, but a comma at the very end adds none: "A:1,,B:2," gives
// "A:1", "" and "B:2". The count of template entries depends on this.
std::vector<std::string> SplitEntries(const std::string& text) {
    std::vector<std::string> entries;
    size_t at = 0;
    // The step moves past the comma just found. With "A:1,B:2" the first pass finds the comma at
    // 3, stores "A:1" and goes on from 4; the next search finds none and leaves "B:2" to the line
    // after the loop.
    for (size_t comma; (comma = text.find(',', at)) != std::string::npos; at = comma + 1)
        entries.push_back(text.substr(at, comma - at));
    if (at < text.size()) entries.push_back(text.substr(at));
    return entries;
}

// A game reset to the defaults, as start-up leaves it.
struct OptionsGame : TestGame {
    // The reference below is bound before this body runs, although it is declared after it,
    // because members are initialized before the constructor body and the base class with its game
    // before both.
    OptionsGame() { opts.ResetOptions(""); }
    Options& opts = game.Options();
};

// Every field an option string can reach, checked against the range it must stay in.
void ExpectEveryFieldInRange(Game& game, const std::string& applied) {
    const Scorecard& score = game.Scorecard();
    const Table& table = game.Table();
    const Engine& engine = game.Engine();
    const SoundOptions& sound = game.SoundOptions();
    // Adds the applied string to any failure reported below, which is the only way to tell which
    // of the many strings broke a range.
    SCOPED_TRACE(applied);
    EXPECT_GE(score.m_passingScheme, 0);
    EXPECT_LE(score.m_passingScheme, 8);
    // Either no seat at all or one of the four seats is allowed. A plain range check would not do,
    // because kNoSeat is accepted as a value of its own.
    EXPECT_TRUE(score.m_leadHeartsDealer == kNoSeat ||
                (score.m_leadHeartsDealer >= 0 && score.m_leadHeartsDealer <= 3));
    EXPECT_GE(table.m_difficultyLevel, 0);
    EXPECT_LE(table.m_difficultyLevel, 4);
    EXPECT_GE(game.Roster().m_helpStyle, 0);
    EXPECT_LE(game.Roster().m_helpStyle, 7);
    EXPECT_GE(table.m_showDealCards, 0);
    EXPECT_LE(table.m_showDealCards, 13);
    EXPECT_GE(engine.m_settings.m_autoplayModeLast, 0);
    EXPECT_LE(engine.m_settings.m_autoplayModeLast, 2);
    // This relies on the order of the sort constants, with kSortDiamonds as the lowest and
    // kSortManual as the highest. A new sort order placed outside these two would need the check
    // changed.
    EXPECT_GE(game.Hands().GetSortHandAlgo(), kSortDiamonds);
    EXPECT_LE(game.Hands().GetSortHandAlgo(), kSortManual);
    EXPECT_GE(game.Players().GetNumPlaying(), 2);
    // The upper limit alone is not enough, since minus infinity would pass it.
    EXPECT_TRUE(std::isfinite(engine.m_settings.m_delaySecs));
    EXPECT_LE(engine.m_settings.m_delaySecs, 10.0f);
    EXPECT_TRUE(std::isfinite(sound.m_tauntFrequency));

    for (const std::string& name : OptionFileNames(game))
        EXPECT_TRUE(IsSafeNameComponent(name)) << "unsafe name kept: " << name;
}

}  // namespace

// The 102 entries include the marker itself: 42 for rules and general settings with the marker, 11
// for scoring, 14 for pictures, 21 for sounds and 14 for the view. A new key in the template
// changes this number. An unknown key such as "Name" gives the same empty default as the marker,
// so an empty answer does not prove that a key exists.
TEST(Options, DefaultTemplateHasEveryGroupInOrder) {
    OptionsGame t;
    EXPECT_EQ(SplitEntries(t.opts.GetAllOpts()).size(), 102u);
    EXPECT_TRUE(t.opts.GetAllOpts().starts_with("*Opts:,Players:4,"));
    EXPECT_EQ(t.opts.GetDefaultValue("Scale"), "Y");
    EXPECT_EQ(t.opts.GetDefaultValue("*Opts"), "");
    EXPECT_EQ(t.opts.GetDefaultValue("D"), "2");
    EXPECT_EQ(t.opts.GetDefaultValue("FN"), "Microsoft Sans Serif");
    EXPECT_EQ(t.opts.GetDefaultValue("Name"), "");
}

TEST(Options, ResetGivesTheDefaultOptionString) {
    OptionsGame t;
    MakePictureFiles(t);
    // The standard pictures must be there to be taken back.
    const std::filesystem::path root = t.host.Folders().UserRoot();
    // No folders are made here because MakePictureFiles has already created these three. It must
    // therefore run first.
    for (const char* file : {"Tables/Vegas Green.jpg", "Decks/Classic.gif", "Cards/Modern.gif"})
        std::ofstream(root / file) << "picture";
    t.opts.SetOptsString(NonDefaultString());
    // Proves that the state really left the defaults. Otherwise the checks after the reset would
    // pass even if the reset did nothing.
    ASSERT_NE(t.opts.GetOptsString("", false), kDefaultString);

    t.opts.ResetOptions("");
    EXPECT_EQ(t.opts.GetOptsString("", false), kDefaultString);
    EXPECT_EQ(t.opts.GetOptsString("", true), kDefaultStringShort);
    EXPECT_EQ(t.opts.GetCurPresetName(), "Modern");
    // Written beside the string for the next start.
    EXPECT_EQ(t.host.Settings().Get("Sounds", "Sound0"), "Varnholt");
    EXPECT_EQ(t.host.Settings().Get("Sounds", "Snd"), "DTJ");
    EXPECT_EQ(t.host.Settings().Get("Game Options", "Startup"), "WQStartup.jpg");
}

TEST(Options, ResetDuringTheTutorialKeepsSoundsAndScale) {
    OptionsGame t;
    t.opts.SetOptsString("*Opts:,s4:Fanfare,Scale:N,Rev:Y");
    // The step must be set before the reset, which looks at it to decide what to keep. Rev is
    // changed along with the sound and the scale to show that the other options still go back:
    // Rev:Y ends as N.
    t.game.Engine().m_tutorialStep = 1;
    t.opts.ResetOptions("");
    EXPECT_EQ(t.opts.GetOpt("s4"), "Fanfare");
    EXPECT_EQ(t.opts.GetOpt("Scale"), "N");
    EXPECT_EQ(t.opts.GetOpt("Rev"), "N");
    EXPECT_EQ(t.host.Settings().Get("Skin", "Current"), "<none>");
}

TEST(Options, EdgeCasesOfKeysAndStrings) {
    struct Case {
        // Reading ends at a second "*Opts:" and at "Hosting", so entries behind them have no
        // effect. Text in front of the first marker is skipped, so the prefix "Custom Online:"
        // does not switch Team on, while the same key behind the marker can. Line breaks inside
        // the string are dropped.
        const char* applied;
        // This may be another key than the one applied, because several keys share one state.
        // Players:3 also reads as 3P:Y, and G:100+10 fills both G and Hcap. Keys are
        // case-sensitive: CUT:N turns Team on, whereas Cut:Y leaves it alone.
        const char* key;
        // What is read back can differ from what was given. Pass:2.5 becomes 2 and 3.5 becomes 4,
        // halves going to the even number, and 12 is held at 8. G:121 is refused and leaves the
        // earlier 75, while a huge G stops at 32767. Snd follows other keys: AT:0 turns DTJ into
        // DOJ, and music off turns it into DTS.
        const char* expected;
    };
    const Case cases[] = {
        {"*Opts:,Players:3", "Players", "3"},
        {"*Opts:,Players:3", "3P", "Y"},
        {"*Opts:,Players:3,3P:N", "Players", "4"},
        {"*Opts:,Players:2", "Players", "2"},
        {"*Opts:,G:75,G:121", "G", "75"},
        {"*Opts:,G:75,G:1210", "G", "75"},
        {"*Opts:,G:100+10", "G", "100"},
        {"*Opts:,G:100+10", "Hcap", "10"},
        {"*Opts:,G:99999999999", "G", "32767"},
        {"*Opts:,Gate:-25@25", "Gate", "-25@25"},
        {"*Opts:,Gate:-25@25", "GateBA", "-25"},
        {"*Opts:,Gate:-25@25", "GatesAt", "25"},
        {"*Opts:,JGB:-10+-25@25", "JGB", "-10+-25@25"},
        {"*Opts:,JGB:-10+-25@25", "Gate", "-25@25"},
        {"*Opts:,De:1500", "De", "100"},
        {"*Opts:,De:50", "De", "50"},
        {"*Opts:,Ld:xyz", "Ld", "Lft"},
        {"*Opts:,Ld:Clb", "Ld", "Clb"},
        {"*Opts:,CT:N,CT:Prompt", "CT", "P"},
        {"*Opts:,Confirm:N", "CT", "Y"},
        {"*Opts:,Rev:TRUE", "Rev", "Y"},
        {"*Opts:,Rev:tRuE", "Rev", "Y"},
        {"*Opts:,Rev:-1", "Rev", "Y"},
        {"*Opts:,Rev:t", "Rev", "Y"},
        {"*Opts:,Rev:yes", "Rev", "N"},
        {"*Opts:,Rev:Y,*Opts:,Rev:N", "Rev", "Y"},
        {"*Opts:,Rev:Y,Rev:", "Rev", "Y"},
        {"*Opts:,Rev:Y,Hosting:1,QS:N", "QS", "Y"},
        {",*Opts:,Rev:Y,,QS:N", "QS", "N"},
        {",,*Opts:,Rev:Y,,QS:N", "QS", "Y"},  // one leading "," only: "" is the first entry
        {"*Opts:,Rev:Y\r\n,QS:N\n", "QS", "N"},
        {"Custom Online: *Opts:,Rev:Y", "Rev", "Y"},
        {"Custom Online: *Opts:,Rev:Y", "Team", "N"},
        {"*Opts:,Custom Online:PARTNER", "Team", "Y"},
        {"*Opts:,Cut:Y", "Team", "N"},
        {"*Opts:,CUT:N", "Team", "Y"},
        {"*Opts:,GameVar:PS", "GameVar", "PS"},
        {"*Opts:,GameVar:Spot", "Team", "N"},
        {"*Opts:,Team:Y,GameVar:Std", "GameVar", "Std"},
        {"*Opts:,Break:MB", "Break", "Must Break"},
        {"*Opts:,Break:QS", "Break", "QS Breaks"},
        {"*Opts:,Break:x", "Break", "None"},
        {"*Opts:,Pass:2.5", "Pass", "2"},
        {"*Opts:,Pass:3.5", "Pass", "4"},
        {"*Opts:,Pass:12", "Pass", "8"},
        {"*Opts:,LHD:2", "LHD", "-2"},  // only a restored game sets it
        {"*Opts:,Shadows/Anim:NY", "Shadows/Anim", "NY"},
        {"*Opts:,Shadows/Anim:NY", "Shadows", "N"},
        {"*Opts:,VP/VC:YN", "VP", "Y"},
        {"*Opts:,SortAlgo:S", "SortAlgo", "S"},
        {"*Opts:,SortAlgo:Smart", "SortAlgo", "Smart"},
        {"*Opts:,SortAlgo:Hearts", "SortAlgo", "H"},
        {"*Opts:,SortAlgo:clubs", "SortAlgo", "C"},
        {"*Opts:,SortAlgo:99", "SortAlgo", "Manual"},
        {"*Opts:,CP:N", "CP", "N"},
        {"*Opts:,AT:0", "Snd", "DOJ"},
        {"*Opts:,s3:-", "s3", "-"},
        {"*Opts:,s3:-,s3:Goodbye", "s3", "Goodbye"},
        {"*Opts:,Music:!Tunes", "Snd", "DTS"},
        {"*Opts:,Music:!", "Music", "!Music"},
        {"*Opts:,SoundAndMusic:N", "Snd", "DTN"},
        {"*Opts:,SoundAndMusic:N", "s5", "-"},
        {"*Opts:,SoundAndMusic:N,SoundAndMusic:MS", "s5", "Shuffle"},
        // Sound off and on again keeps the player's own sounds and music folder.
        {"*Opts:,s5:Riffle,SoundAndMusic:N,SoundAndMusic:MS", "s5", "Riffle"},
        {"*Opts:,s5:Riffle,s9:-,SoundAndMusic:N,SoundAndMusic:MS", "s9", "Boing"},
        {"*Opts:,Music:Tunes,SoundAndMusic:N,SoundAndMusic:MS", "Music", "Tunes"},
        {"*Opts:,SoundAndMusic:S", "SoundAndMusic", "S"},
        {"*Opts:,FN:0", "FN", "Microsoft Sans Serif"},
        {"*Opts:,*D:3", "D", "3"},
        {"*Opts:,ViewScorePad:N", "VSP", "N"},
        {"*Opts:,VarName:Mine", "VarName", "Mine"},
        {"*Opts:,PN:Y", "PN", "0"},
        {"*Opts:,CB:Y", "CB", ""},
        {"*Opts:,Name:x", "Name", ""},
    };
    for (const Case& c : cases) {
        // A new game for every row, so that no value set by one row can satisfy or spoil the next.
        OptionsGame t;
        t.opts.SetOptsString(c.applied);
        EXPECT_EQ(t.opts.GetOpt(c.key), c.expected) << c.applied;
    }
}

TEST(Options, KeysOutsideEveryGroupReadAsTheirGroupsSay) {
    OptionsGame t;
    EXPECT_EQ(t.opts.SetOpt("Name", "x"), "");
    EXPECT_EQ(t.opts.SetOpt("", "x"), "");
    EXPECT_EQ(t.opts.SetGeneralOpt("Nope", "1"), "0");
    EXPECT_EQ(t.opts.SetViewOpt("Nope", "1"), "0");
    EXPECT_EQ(t.opts.SetScoringOpt("Nope", "1"), "0");
    // The slots run from s0 to s17, so s18 is the first number past the end.
    EXPECT_EQ(t.opts.SetSoundOpt("s18", "x"), "");
    EXPECT_EQ(t.opts.SetSkinOpt("Splash", "x.gif"), "");
    EXPECT_EQ(t.opts.SetOpt("G", "121"), "");
    // Written after all the refused calls, this shows that none of them left a trace in the state,
    // whatever they returned.
    EXPECT_EQ(t.opts.GetOptsString("", false), kDefaultString);
}

TEST(Options, EveryKeyRoundTripsThroughTheObjectsThatHoldIt) {
    OptionsGame t;
    MakePictureFiles(t);
    const std::string text = NonDefaultString();
    for (const std::string& entry : SplitEntries(text)) {
        const std::string key = entry.substr(0, entry.find(':'));
        // These three cannot be changed by the string: one is the marker, and the other two only
        // report what is in force.
        if (key == "*Opts" || key == "Skin" || key == "Snd") continue;
        // Guards the test data. An entry equal to its default would survive the round trip even if
        // its key were never stored.
        EXPECT_NE(entry, key + ":" + t.opts.GetDefaultValue(key)) << "not a change: " << entry;
    }

    // Without the flag LHD:1 would be ignored and read back as -2. It is cleared again before the
    // state is read.
    t.opts.m_restoring = true;  // LHD is taken only from a restored game
    t.opts.SetOptsString(text);
    t.opts.m_restoring = false;
    EXPECT_EQ(t.opts.GetOptsString(text, false), text);
    EXPECT_EQ(t.opts.GetOptsString("", false), text);

    // The members the keys name hold the values.
    const Scorecard& score = t.game.Scorecard();
    EXPECT_TRUE(score.m_teams && !score.m_showPointCards && !score.m_qsBreaksHearts);
    EXPECT_TRUE(score.m_needJackOfDiamondsToShoot && score.m_pointsOnFirstTrick);
    EXPECT_TRUE(!score.m_heartsMustBreak && score.m_spotScoring && score.m_reverse);
    // Ld is one key but three flags here, and Clb must set the first and clear the other two.
    EXPECT_TRUE(score.m_lowClub && !score.m_twoLead && !score.m_highLead);
    EXPECT_TRUE(!score.m_leadHeartsBeforeQS && score.m_sortHigh && !score.m_visible);
    EXPECT_EQ(score.m_passingScheme, 5);
    EXPECT_EQ(score.m_leadHeartsDealer, 1);
    EXPECT_EQ(score.m_gameEndScore, 75);
    EXPECT_EQ(score.m_gateBonusAmount, -5);
    EXPECT_EQ(score.m_gatesAtPoints, 50);
    EXPECT_EQ(score.m_moonshotBonus, 30);
    EXPECT_EQ(score.m_sunshotBonus, -20);
    EXPECT_EQ(score.m_noTrickBonus, -5);
    EXPECT_EQ(score.m_qsBonus, 10);
    EXPECT_EQ(score.m_jodBonus, -10);
    EXPECT_EQ(score.m_gameHandLimit, 12);
    EXPECT_EQ(score.m_handicapPoints, 5);

    const Players& players = t.game.Players();
    EXPECT_TRUE(players.IsNotPlaying(kNorth) && !players.IsNotPlaying(kWest) && !players.IsNotPlaying(kEast));
    EXPECT_EQ(players.m_seatSetup[kNorth], "Cleo-0(S0M0P0A2)");
    EXPECT_EQ(players.m_seatSetup[kWest], "Sparky-6(S2M1P1A1)");
    EXPECT_EQ(players.m_seatSetup[kEast], "Chuckles-7(S2M2P2A2)");
    EXPECT_TRUE(!players.m_viewAvatar && !players.m_viewFaces);

    const Engine& engine = t.game.Engine();
    // De counts hundredths of a second, so 50 is half a second.
    EXPECT_FLOAT_EQ(engine.m_settings.m_delaySecs, 0.5f);
    EXPECT_EQ(engine.m_settings.m_autoplayModeLast, 2);
    EXPECT_TRUE(!engine.m_settings.m_menuOnStartup && engine.m_settings.m_allowPractice &&
                engine.m_settings.m_confirmPractice);
    EXPECT_TRUE(!engine.m_settings.m_concedePoints && !engine.m_settings.m_concedeTricks &&
                !engine.m_settings.m_confirmConcede);
    EXPECT_TRUE(!engine.m_settings.m_highlight && !engine.m_settings.m_playAhead);

    const Table& table = t.game.Table();
    EXPECT_EQ(table.m_difficultyLevel, 4);
    EXPECT_EQ(t.game.Roster().m_helpStyle, 6);
    EXPECT_EQ(table.m_showDealCards, 13);
    EXPECT_TRUE(!table.m_viewPrompt && table.m_viewStatusbar && table.m_autoHintMode);
    EXPECT_EQ(table.m_picTableFname, "Mine.jpg");
    EXPECT_EQ(table.m_deckFname, "Mine.gif");
    EXPECT_EQ(table.m_picCardFrontFname, "Mine.gif");
    EXPECT_EQ(table.m_picFrameFname, "Frame.gif");
    EXPECT_EQ(table.m_picPieFlyFname, "Fly.gif");
    EXPECT_EQ(table.m_picPieSplatFname, "Splat.gif");
    EXPECT_EQ(table.m_picTrickCrdFname, "Pad.gif");

    EXPECT_EQ(t.game.Hands().GetSortHandAlgo(), kSortRank);
    EXPECT_TRUE(t.game.Hands().m_viewCards && t.game.Hands().m_viewPartnersCards);
    EXPECT_FALSE(t.game.Deck().m_cutDeck);
    EXPECT_TRUE(t.game.TricksTaken().m_visible && !t.game.TricksTaken().m_viewHashes);
    EXPECT_TRUE(t.game.TurnIndicator().m_visible);

    const ViewOptions& view = t.game.ViewOptions();
    EXPECT_TRUE(!view.m_viewAnimation && !view.m_drawShadows && !view.m_dimInvalid);
    EXPECT_TRUE(!view.m_dimFaces && !view.m_scaleGraphics);
    EXPECT_EQ(view.m_fontName, "Liberation Sans");
    EXPECT_EQ(view.m_startupPicture, "Splash.jpg");
    EXPECT_EQ(view.m_arrowPicture[3], "Right.gif");

    const SoundOptions& sound = t.game.SoundOptions();
    EXPECT_FLOAT_EQ(sound.m_tauntFrequency, 0.75f);
    EXPECT_EQ(sound.m_tauntTxtFileName, "Mine.txt");
    EXPECT_FALSE(sound.m_soundOn[0]);
    // Switching a slot off keeps its sound name behind the "-". That is how a sound can come back
    // later: s9:- followed by sound off and on reads Boing again.
    EXPECT_EQ(sound.m_soundNames[0], "-Varnholt");
    EXPECT_TRUE(sound.m_soundOn[17]);
    EXPECT_EQ(sound.m_soundNames[17], "MySound17");
    EXPECT_TRUE(!sound.m_musicOn && !sound.m_autoStartNextMidi);
    EXPECT_EQ(sound.m_musicFolder, "Tunes");

    // The short form carries the whole state to another game.
    OptionsGame other;
    MakePictureFiles(other);
    // The short string still holds LHD:1, so the second game needs the flag as well. Keys left out
    // of it are right only because this game starts from the defaults.
    other.opts.m_restoring = true;
    other.opts.SetOptsString(t.opts.GetOptsString("", true));
    EXPECT_EQ(other.opts.GetOptsString("", false), text);
}

TEST(Options, HostileStringsLeaveEveryFieldInRange) {
    // Several numbers are chosen for what they would become if cut to 16 bits: 65536 would turn
    // into 0, 70000 into 4464 and -32769 into 32767. Others overflow wider types or a float, and
    // the file names try to leave their folder or carry control characters.
    const char* hostile[] = {
        "*Opts:,G:99999999999999999999999,Hands:-99999999999,Moon:1e309,QSB:",
        "*Opts:,Pass:65536,LHD:70000,D:-32769,Hlp:99,AP:-5,Dl:400,SortAlgo:-3,Players:0",
        "*Opts:,De:-99999999,AT:99999999999999999999999999999999,De:999.9",
        "*Opts:,Table:../../etc/passwd,Deck:..,Cards:/etc/hosts,PF:a\\b,A0:C:x.gif,TCF:\x01.gif",
        "*Opts:,Startup:..\\..\\boot.ini,PieFly:\x7f,PCF:.,A3:a/b.gif",
        "*Opts:,Music:..,s0:../../x,s5:\\\\server\\share,TTxt:/etc/shadow,FN:../fonts/x",
        "*Opts:,Music:!C`\\Windows,s1:\x1b[31m,Music:`",
        "*Opts:,N:../../evil-4(S9M9P9A9),W:-/,E:\x01",
        ":::,,,:,*Opts,Players,::Players::,Unknown:1,Rev,Gate:@,JGB:+@,G:+,Gate:@@@",
    };
    for (const char* text : hostile) {
        OptionsGame t;
        t.opts.m_restoring = true;
        t.opts.SetOptsString(text);
        ExpectEveryFieldInRange(t.game, text);
    }

    // Random strings made of real keys and the values most likely to hurt.
    const std::vector<std::string> keys = [] {
        std::vector<std::string> all;
        OptionsGame t;
        // CdPts is left out: CT "P" turns conceding points back on, so a state with confirmation
        // on and points off does not survive a round trip (the keys apply in template order).
        for (const std::string& entry : SplitEntries(t.opts.GetAllOpts())) {
            const std::string key = entry.substr(0, entry.find(':'));
            if (key != "CdPts") all.push_back(key);
        }
        // Added by hand because the template does not list them: other names for known keys, keys
        // that set two options at once, and keys that belong to no group.
        for (const char* extra : {"3P", "CUT", "Cut", "Custom Online", "GameVar", "Break", "Shadows/Anim",
                                  "Dim/DimFaces", "VA/VF", "Prompt/VI", "VP/VC", "SoundAndMusic", "JGB", "*D",
                                  "ViewScorePad", "VarName", "Name", "s18", ""})
            all.push_back(extra);
        return all;
    }();
    const std::vector<std::string> values = {"",
                                             "-",
                                             "!",
                                             "`",
                                             "..",
                                             "../x",
                                             "a/b",
                                             "C:\\x",
                                             "\x01",
                                             "99999999999999999999",
                                             "-99999999999999999999",
                                             "1e400",
                                             "2.5",
                                             "Y",
                                             "N",
                                             "TRUE",
                                             "P",
                                             "PS",
                                             "Both",
                                             "Rank",
                                             "121",
                                             "100+10",
                                             "-25@25",
                                             "+@",
                                             "@",
                                             "x:y:z",
                                             "Wes-4(S1M2P2A1)",
                                             std::string(300, '9')};
    // The fixed seed makes a failing round come up again on the next run, so it can be studied.
    std::mt19937 random(20240611);
    for (int round = 0; round < 150; ++round) {
        std::string text = "*Opts:";
        const int entries = 1 + int(random() % 30);
        for (int i = 0; i < entries; ++i)
            text += "," + keys[random() % keys.size()] + ":" + values[random() % values.size()];
        OptionsGame t;
        // Even rounds read the string as a restored game and odd ones as ordinary input, so LHD is
        // tried both accepted and ignored.
        t.opts.m_restoring = round % 2 == 0;
        t.opts.SetOptsString(text);
        ExpectEveryFieldInRange(t.game, text);
        // Whatever was applied, the state written out reads back as itself.
        const std::string written = t.opts.GetOptsString("", false);
        OptionsGame again;
        // Always on here, unlike above: the written string may hold an LHD other than -2, which
        // would otherwise be lost and look like a failed round trip.
        again.opts.m_restoring = true;
        again.opts.SetOptsString(written);
        EXPECT_EQ(again.opts.GetOptsString("", false), written) << text;
        // Stops at the first bad round, so that one cause does not fill the log with up to 150
        // reports.
        if (HasFailure()) break;
    }
}

TEST(Options, EditingStringsWorksOnWholeEntries) {
    OptionsGame t;
    EXPECT_EQ(t.opts.RemoveOptsFromString("A:1,B:2,C:3", "B"), "A:1,C:3");
    EXPECT_EQ(t.opts.RemoveOptsFromString("A:1,B:2,C:3", "B:7,Q:1"), "A:1,C:3");
    // Entries are compared whole, not by how they begin. The first entry with key B is "B:2",
    // every copy of it goes, and "B:25" stays.
    EXPECT_EQ(t.opts.RemoveOptsFromString("B:2,B:25,B:2,B:2", "B"), "B:25");
    // Only keys already in the string are replaced, so Z:9 is not added.
    EXPECT_EQ(t.opts.ReplaceOptsInString("A:1,B:2", "B:5,Z:9"), "A:1,B:5");
    EXPECT_EQ(t.opts.ReplaceOptsInString("A:1,B:2,B:2", "B:2"), "A:1,B:2,B:2");
    EXPECT_EQ(t.opts.RemoveDefaultOptsFromString("De:50,Rev:Y"), "De:50,Rev:Y");
    EXPECT_EQ(t.opts.RemoveDefaultOptsFromString("De:100,Rev:Y,VI:N"), "Rev:Y");
    // Only the rules and scoring entries are returned, and Nope is dropped. This is text editing
    // and nothing is applied: Gate:1@2 leaves GateBA and GatesAt at 0, where SetOptsString would
    // have changed them too.
    EXPECT_EQ(t.opts.GetDefaultPlus("QSB:7,Nope:1,Gate:1@2"),
              "*Opts:,Players:4,Team:N,PtCards:Y,Pass:3,QS:Y,MnJD:N,1st:N,LHD:-2,HBk:Y,Spot:N,Ld:2C,HtQS:Y,"
              "Rev:N,G:100,Gate:1@2,GateBA:0,GatesAt:0,Moon:26,Sun:0,NoTr:0,QSB:7,JD:0,Hands:0,Hcap:0");
}

TEST(Options, DialogListsEndWithAnEmptyItem) {
    OptionsGame t;
    // The parts are split by backquotes: title, key, pairs of label and value, and last the
    // current choice counted from 1. With VP and VC both N the value is NN, the first pair, hence
    // the closing 1.
    EXPECT_EQ(t.opts.GetOptions("General Options", 13), "Show Cards`VP/VC`Own`NN`Partner's`YN`All`YY`1");
    EXPECT_EQ(t.opts.GetOptions("Gen Opts", 14), "");
    // An option with a free number has no pairs. It gives the current value, 100, and closes with
    // -1 in place of a choice.
    EXPECT_EQ(t.opts.GetOptions("Game Scoring", 0), "End game at`G`100`-1");
    EXPECT_EQ(t.opts.GetOptions("Scoring Options", 10), "");
    EXPECT_EQ(t.opts.GetOptions("Game Rules", 11), "");
    // An index far past the end gives the same empty text as the first one past it, so a caller
    // can walk the list from 0 until an empty item comes.
    EXPECT_EQ(t.opts.GetOptions("Game Rules", 99), "");
    EXPECT_EQ(t.opts.GetOptions("Game Rules", 0), "Preset:Modern - 100p LRA QS not forced");
}
