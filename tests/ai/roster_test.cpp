// The personality roster: the shipped personalities, names from skins and plugins, per-profile
// storage, seating from option values, and the logic behind the three personality windows.
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "ai/keyed_text.h"
#include "ai_table.h"
#include "game/game_loop.h"
#include "game/host.h"
#include "game/roster_forms.h"
#include "game/table.h"
#include "platform/game_folders.h"
#include "platform/settings_store.h"

namespace fs = std::filesystem;

namespace {

bool UserFileExists(TestGame& t, const std::string& relative) {
    return fs::exists(t.host.Folders().UserRoot() / relative);
}

// Binary mode keeps line ends as they are on disk, so expected texts can be compared byte for
// byte. A file that cannot be opened reads as an empty string.
std::string ReadUserFile(TestGame& t, const std::string& relative) {
    std::ifstream in(t.host.Folders().UserRoot() / relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Looks for an equal line, not a part of one, so a message box has to be given with its "msgbox: "
// prefix and full wording. It tells that the line appeared at some time, not when or how often.
bool TranscriptHas(const TestGame& t, const std::string& line) {
    return std::find(t.host.transcript.begin(), t.host.transcript.end(), line) != t.host.transcript.end();
}

// --- The shipped roster ---

TEST(Roster, ShipsEightPersonalitiesWithTheirTraits) {
    // A row's place is the personality's number, which the loop uses as its index: Cleo is 0, Wes
    // 4, Chuckles 7. Other tests rely on these numbers and traits, so a changed row reaches well
    // beyond this test.
    const struct {
        const char* name;
        int skill, memory, predict, aggress;
    } expected[] = {
        {"Cleo", 0, 0, 0, 2}, {"Rasha", 0, 2, 2, 1},  {"Nicole", 1, 2, 1, 0}, {"Amber", 1, 1, 0, 2},
        {"Wes", 1, 2, 2, 1},  {"Starla", 2, 2, 1, 0}, {"Sparky", 2, 1, 1, 1}, {"Chuckles", 2, 2, 2, 2},
    };
    TestGame t;
    const Roster& bot = t.game.Roster();
    for (int p = 0; p < kPersonalities; ++p) {
        const auto& e = expected[p];
        EXPECT_EQ(bot.GetName(p), e.name);
        EXPECT_EQ(bot.GetOriginalName(p), e.name);
        EXPECT_EQ(bot.GetSkill(p), e.skill) << e.name;
        EXPECT_EQ(bot.GetMemory(p), e.memory) << e.name;
        EXPECT_EQ(bot.GetPredict(p), e.predict) << e.name;
        EXPECT_EQ(bot.GetAggress(p), e.aggress) << e.name;
        EXPECT_EQ(bot.FindPerson(e.name), p);
    }
    EXPECT_EQ(t.game.Roster().GetCurrentBotNames(), "Cleo,Rasha,Nicole,Amber,Wes,Starla,Sparky,Chuckles,");
    EXPECT_FALSE(bot.AreBotsCustomized());
    EXPECT_EQ(bot.FindPerson(""), kNone);
    EXPECT_EQ(bot.FindPerson("wes"), kNone) << "names compare exactly";
    // The shipped personalities are numbered 0 to 7, so 8 is one past the last of them and its
    // skill reads as 0.
    EXPECT_EQ(bot.GetSkill(8), 0);
    EXPECT_TRUE(bot.IsDefaultBot("Starla", true));
    EXPECT_FALSE(bot.IsDefaultBot("Merlin", true));
}

TEST(Roster, TheDefaultOpponentsTakeTheirSeatsFromTheOptions) {
    TestGame t;
    t.game.Options().ResetOptions("");
    const Players& players = t.game.Players();
    const struct {
        Seat seat;
        const char* name;
        int style;
    } seats[] = {{kWest, "Amber", 3}, {kNorth, "Wes", 4}, {kEast, "Nicole", 2}};
    // A seat's style is the number of its personality in the roster. The players and the AI
    // toolkit must both give the same one, or a seat would bear one name and play like another.
    for (const auto& s : seats) {
        EXPECT_EQ(players.GetName(s.seat), s.name);
        EXPECT_EQ(players.GetStyle(s.seat), s.style) << s.name;
        EXPECT_EQ(t.game.AiToolkit().GetPers(s.seat), s.style) << s.name;
    }
}

TEST(Roster, DetailsShowTheTraitWords) {
    TestGame t;
    PersonalityDetails d = DescribePersonality(t.game, 4);
    EXPECT_EQ(d.caption, "Details on Wes's playing style");
    EXPECT_EQ(d.traitCaptions,
              (std::array<std::string, 4>{"Game Skill: ", "Memory:", "Predictability:", "Aggressiveness:"}));
    // Wes's traits are 1, 2, 2, 1 in the order of the captions, so both 1s read "Average", while
    // the 2s read "Card counter" for memory and "Repeatable" for predictability.
    EXPECT_EQ(d.traitWords, (std::array<std::string, 4>{"Average", "Card counter", "Repeatable", "Average"}));
    EXPECT_TRUE(d.statsLink);
    t.game.Roster().SetAggress(4, 9);
    EXPECT_EQ(DescribePersonality(t.game, 4).traitWords[3], "Forceful")
        << "any value but 0 and 1 reads as the third";
}

// --- A renamed personality ---

TEST(Roster, ARenamedPersonalityKeepsItsNumber) {
    AiTable t;  // North is Wes
    // The editor's fields are filled in directly, as typing would do, and Ok carries them to the
    // roster, the seat and the settings.
    PersonalityEditor editor = PersonalityEditor::ForPersonality(t.game, 4);
    EXPECT_EQ(editor.Caption(), "Edit Wes's playing style");
    EXPECT_TRUE(editor.namesEnabled);
    editor.nameField = "Merlin";
    // The first trait is the skill. Wes ships with 1, so the 2 found in the roster afterwards can
    // only have come from the editor.
    editor.traits[0] = 2;
    editor.Ok();

    Roster& bot = t.game.Roster();
    EXPECT_EQ(bot.FindPerson("Merlin"), 4);
    EXPECT_EQ(bot.FindPerson("Wes"), kNone);
    EXPECT_TRUE(bot.AreBotsCustomized());
    EXPECT_EQ(bot.GetSkill(4), 2);
    EXPECT_EQ(t.game.Players().GetName(kNorth), "Merlin") << "the seat follows its personality's new name";
    EXPECT_EQ(t.game.Players().GetStyle(kNorth), 4);
    EXPECT_TRUE(t.game.Roster().m_customized);
    // A stored key is the profile's name, a dash, then the field and the personality's number; the
    // profile here is Guest.
    EXPECT_EQ(t.host.Settings().Get(kCustomPlayersSection, "Guest-Name4"), "Merlin");
    EXPECT_TRUE(TranscriptHas(
        t, "msgbox: Merlin's name, picture, and play personality have been saved for future games."));

    // Asked by seat this time: North leads to personality 4. Under its new name it has no
    // statistics link any more, but it still tells which shipped personality it plays like.
    PersonalityDetails d = DescribeSeat(t.game, kNorth);
    EXPECT_EQ(d.caption, "Details on Merlin's playing style");
    EXPECT_FALSE(d.statsLink);
    EXPECT_EQ(d.playsLike, "Wes");
}

TEST(Roster, TypedNamesAreTidied) {
    // Spaces at the ends go, the first two inside become underscores and a third stays, which is
    // how "A B C D" turns into "A_B_C D". The eleven letters of "Bartholomew" are cut to ten.
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {
        {"  A B C D  ", "A_B_C D"}, {"Bartholomew", "Bartholome"}, {"Zed", "Zed"}, {"", ""}, {"a  b", "a__b"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CleanPersonalityName(c.typed), c.stored) << "\"" << c.typed << "\"";
}

TEST(Roster, NamesBecomeSafeFileNames) {
    // Slashes, backslashes, colons and control characters each become an underscore. Dots stay
    // beside other characters, as in ".._x", but a name of two dots alone, or an empty one,
    // becomes a single underscore.
    const struct {
        const char* name;
        const char* stem;
    } cases[] = {
        {"Wes", "Wes"},  {"A_B C", "A_B C"}, {"../x", ".._x"}, {"..", "_"},
        {"a\\b", "a_b"}, {"C:x", "C_x"},     {"\x01", "_"},    {"", "_"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SafeFileStem(c.name), c.stem) << c.name;
        // Ties the two functions together: whatever stem comes out has to pass the check for a
        // single path component.
        EXPECT_TRUE(IsSafeNameComponent(SafeFileStem(c.name))) << c.name;
    }
}

TEST(Roster, ACustomFaceStaysInsideTheCustomFacesFolder) {
    AiTable t;
    WriteUserFile(t, "import/pic.gif", "GIF89a");
    WriteUserFile(t, "import/happy.gif", "GIF89a!");
    const std::string root = t.host.Folders().UserRoot().string();

    // The name field still says Wes, so the picture is refused. The next editor changes the name
    // before it asks for a picture.
    PersonalityEditor builtin = PersonalityEditor::ForPersonality(t.game, 4);
    builtin.ChoosePicture();
    EXPECT_TRUE(
        TranscriptHas(t,
                      "msgbox: You cannot customize the picture of the built-in players.  Change their "
                      "name first if you want to customize their picture."));

    PersonalityEditor editor = PersonalityEditor::ForPersonality(t.game, 4);
    editor.nameField = "../evil";
    // The answers are used in order: first the normal picture, then the happy one, which ends up
    // in the Happy folder under the same stem.
    t.host.textAnswers = {root + "/import/pic.gif", root + "/import/happy.gif"};
    editor.ChoosePicture();
    EXPECT_EQ(editor.pictureField, "pic.gif");
    editor.Ok();
    // The roster keeps the name as typed; the tidied stem is used for the files alone.
    EXPECT_EQ(t.game.Roster().GetName(4), "../evil");
    EXPECT_TRUE(UserFileExists(t, "Faces/Custom/.._evil.gif"));
    EXPECT_TRUE(UserFileExists(t, "Faces/Custom/Happy/.._evil.gif"));
    // Joined as typed, "Faces/Custom/../evil.gif" would mean "Faces/evil.gif", so that place and
    // the user root are checked for stray copies.
    EXPECT_FALSE(UserFileExists(t, "Faces/evil.gif"));
    EXPECT_FALSE(UserFileExists(t, "evil.gif"));
    // The lookup is given the typed name and has to derive the same stem as the copy did, or the
    // picture would be saved but not found.
    EXPECT_EQ(t.game.Roster().FindFacePicture("../evil", false),
              (t.host.Folders().UserRoot() / "Faces/Custom/.._evil.gif").string());
}

TEST(Roster, RenamingCopiesTheTaunts) {
    AiTable t;
    // The copied taunts go in right after this line, ahead of the old ones, so its text has to
    // match to the letter.
    const std::string anchor = "; Name3 = I won a big trick (Spades), I dumped the QS on someone (Hearts)";
    WriteUserFile(t, "Taunts/Wes3.wav", "RIFF");
    WriteUserFile(t, "Taunts/Taunts.txt", "; taunts\n" + anchor + "\n\"Wes3\"        \"Got it!|Mine.\"\n");
    PersonalityEditor editor = PersonalityEditor::ForPersonality(t.game, 4);
    editor.nameField = "Merlin";
    editor.Ok();
    EXPECT_TRUE(UserFileExists(t, "Taunts/Merlin3.wav"));
    // The Wes entry stays and Merlin's is added. The texts line up at column 14: "Wes3" with its
    // quotes takes 6 characters and 8 spaces, "Merlin3" takes 9 and 5.
    EXPECT_EQ(
        ReadUserFile(t, "Taunts/Taunts.txt"),
        "; taunts\n" + anchor + "\n\"Merlin3\"     \"Got it!|Mine.\"\n\"Wes3\"        \"Got it!|Mine.\"\n");
}

// --- Storage per profile ---

TEST(Roster, EachProfileKeepsItsOwnRoster) {
    AiTable t;
    // The profile's name has to be set before saving, because it becomes the prefix of the stored
    // keys.
    t.game.Players().SetMyOfflineName("Sam");
    Roster& bot = t.game.Roster();
    bot.SetName(4, "Merlin");
    bot.SetSkill(4, 2);
    bot.SetAggress(1, 0);
    t.game.Roster().m_customized = true;
    bot.SavePersonalities();
    SettingsStore& settings = t.host.Settings();
    EXPECT_EQ(settings.Get(kCustomPlayersSection, "Sam-Skill4"), "2");
    EXPECT_EQ(settings.Get(kCustomPlayersSection, "Sam-Name4"), "Merlin");
    // A set mark is stored as "-1" and a cleared one as "0". The key bears no profile name, so the
    // mark is shared by the profiles.
    EXPECT_EQ(settings.Get(kPlayerOptionsSection, "Customized"), "-1");
    // The two bad values are told apart by their results: Nicole's shipped memory is 2, so a 0
    // shows that "abc" was read as a number, while Amber's skill of 1 shows that the empty value
    // was passed over.
    settings.Set(kCustomPlayersSection, "Sam-Memory2", "abc");
    settings.Set(kCustomPlayersSection, "Sam-Skill3", "");

    t.game.Engine().SetState(GameState::Startup);
    // A second roster object, so what it holds comes from the settings and not from the values set
    // on the first one.
    Roster loaded(t.game.Ai());
    loaded.LoadPersonalities();
    EXPECT_TRUE(loaded.m_customized);
    EXPECT_EQ(loaded.GetName(4), "Merlin");
    EXPECT_EQ(loaded.GetSkill(4), 2);
    EXPECT_EQ(loaded.GetAggress(1), 0);
    EXPECT_EQ(loaded.GetMemory(2), 0) << "a stored trait that is no number reads as 0";
    EXPECT_EQ(loaded.GetSkill(3), 1) << "an empty value leaves Amber's own skill";
    EXPECT_EQ(loaded.FindPerson("Merlin"), 4);

    // The shared mark still says customised, so this load gets as far as looking for Kim's keys
    // and finds none.
    t.game.Players().SetMyOfflineName("Kim");
    Roster other(t.game.Ai());
    other.LoadPersonalities();
    EXPECT_EQ(other.GetName(4), "Wes") << "a profile without stored keys plays with the shipped roster";
    EXPECT_EQ(other.GetSkill(4), 1);

    // Sam's keys are still stored. Clearing the mark alone is enough to have them ignored.
    settings.Set(kPlayerOptionsSection, "Customized", "0");
    t.game.Players().SetMyOfflineName("Sam");
    Roster plain(t.game.Ai());
    plain.LoadPersonalities();
    EXPECT_EQ(plain.GetName(4), "Wes") << "a roster not marked customised starts from the shipped one";
}

// --- Skins and plugins ---

TEST(Roster, SkinsAndPlayerPluginsAddNames) {
    TestGame t;
    // The skin names places 0 and 2 and leaves the rest empty; the second line also has spaces
    // around its equals sign, which must not end up in the name.
    WriteUserFile(t, "Common Files/Skins/Zedland/Pers.txt", "Name0=Zara\nName2 = Zed\n");
    WriteUserFile(t, "Common Files/Plugins/Players - Pirates/Pers.txt",
                  "\"Name0\"    \"Blackbeard\"\nName1=\nName5=Anne\n");
    // A plugin folder of another kind: it must add neither names nor a category.
    fs::create_directories(t.host.Folders().UserRoot() / "Common Files/Plugins/Art - Decks");
    t.host.Settings().Set("Skin", "Current", "Zedland");
    Roster& bot = t.game.Roster();
    // The skin takes eight places after the shipped eight, empty or not: Zara is at 8 and Zed at
    // 10. The plugin's names follow at 16 and 17. Dropping the skin's empty places would shift the
    // plugin names and so change whom they play like.
    EXPECT_EQ(bot.GetAvailableBotNames(true),
              "Cleo,Rasha,Nicole,Amber,Wes,Starla,Sparky,Chuckles,Zara,,Zed,,,,,,Blackbeard,Anne,");
    EXPECT_EQ(bot.GetSkinnedName(2), "Zed");
    EXPECT_EQ(bot.GetSkinnedName(3), "Amber") << "a place the skin leaves empty shows the roster name";
    // A place in the list modulo 8 gives the personality: Zed is 10, hence 2; Blackbeard is 16,
    // hence 0; Anne is 17, hence 1, although her key is Name5.
    EXPECT_EQ(bot.FindPerson("Zed"), 2);
    EXPECT_EQ(bot.FindPerson("Blackbeard"), 0);
    EXPECT_EQ(bot.FindPerson("Anne"), 1)
        << "a name's place in the list decides, empty plugin names are skipped";
    EXPECT_FALSE(bot.IsDefaultBot("Zed", false));
    EXPECT_TRUE(bot.IsDefaultBot("Wes", false));
    EXPECT_EQ(bot.GetBotCategories(), "Default Characters,Zedland,Players - Pirates,");

    OpponentSelection selection(t.game);
    // The index counts in the order of the category list, where Zedland comes second. In that
    // category a portrait has no details to show; after the switch to category 0, place 2 is
    // Nicole again.
    EXPECT_EQ(selection.CategoryIndex(), 1) << "the active skin's characters show first";
    EXPECT_FALSE(selection.ShowsDetailsHint());
    EXPECT_EQ(selection.PortraitName(2), "Zed");
    EXPECT_EQ(selection.DetailsFor(2), kNone);
    selection.ChooseCategory(0);
    EXPECT_TRUE(selection.ShowsDetailsHint());
    EXPECT_EQ(selection.PortraitName(2), "Nicole");

    // The roster follows the setting at the next call, without a reload. The eight skin places
    // stay in the list as empty ones, so Blackbeard and Anne keep their numbers.
    t.host.Settings().Set("Skin", "Current", "../../etc");
    EXPECT_EQ(bot.GetAvailableBotNames(true),
              "Cleo,Rasha,Nicole,Amber,Wes,Starla,Sparky,Chuckles,,,,,,,,,Blackbeard,Anne,")
        << "a skin name that is no folder name reads nothing";
}

TEST(Roster, KeyedTextFilesAnswerTheirKeys) {
    const std::string text =
        "; comment\n"
        "\"Wes3\"          \"I won a big trick!\"\n"
        "Name0=Zara\n"
        "name1 = Zed\n"
        "Name2 =Yan\n"
        "Bio=START BLOCK\n"
        "line one\n"
        "line two\n"
        "Bio=END BLOCK\n"
        "Motto=Play <GAME>|love <LGAME>\n"
        "Name0=Second\n"
        "Tail=START BLOCK\n"
        "open end\n";
    // Keys ignore case, and the first of two equal keys wins, so Name0 is Zara and not Second. A
    // bar becomes a line break, and the game's name is put in for its tags. A block without an end
    // runs to the end of the text. "Name*" is answered with the matching key itself, whereas plain
    // "Name" has to match whole.
    const struct {
        const char* key;
        const char* value;
    } cases[] = {
        {"Wes3", "I won a big trick!"},
        {"WES3", "I won a big trick!"},
        {"Name0", "Zara"},
        {"NAME1", "Zed"},
        {"Name2", "Yan"},
        {"Bio", "line one\nline two"},
        {"Motto", "Play Hearts\nlove hearts"},
        {"Tail", "open end"},
        {"Name*", "Name0"},
        {"Name", ""},
        {"Missing", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeyedTextValue(text, c.key), c.value) << c.key;
    EXPECT_EQ(KeyedFileValue("/nonexistent/Pers.txt", "Name0"), "");
}

// --- Seats from option values ---

TEST(Roster, SeatOptionsSeatPersonalitiesAndTheirTraits) {
    TestGame t;
    Options& opts = t.game.Options();
    const Players& players = t.game.Players();
    const Roster& bot = t.game.Roster();
    opts.ResetOptions("");
    // A seat's value is the name, the personality's number, then the digits for skill, memory,
    // predictability and aggressiveness.
    EXPECT_EQ(opts.GetOpt("N"), "Wes-4(S1M2P2A1)");
    EXPECT_FALSE(t.game.Roster().m_customized);

    opts.SetOpt("W", "Starla-5(S2M2P1A0)");
    EXPECT_EQ(players.GetName(kWest), "Starla");
    EXPECT_EQ(players.GetStyle(kWest), 5);
    EXPECT_FALSE(t.game.Roster().m_customized) << "the same digits change nothing";

    // Nicole ships with skill 1, so this value changes the personality itself and not just the
    // seat, and the roster counts as customised from here on.
    EXPECT_EQ(opts.SetOpt("E", "Nicole-2(S2M2P1A0)"), "Nicole-2(S2M2P1A0)");
    EXPECT_EQ(bot.GetSkill(2), 2);
    EXPECT_TRUE(t.game.Roster().m_customized);

    // Without a name the number alone decides who sits down, and the seat takes that personality's
    // name.
    opts.SetOpt("N", "6(S2M1P1A1)");
    EXPECT_EQ(players.GetName(kNorth), "Sparky");
    EXPECT_EQ(players.GetStyle(kNorth), 6);

    // SetOpt answers with the value now in force, which may differ from the one given: a bare
    // "Zed" comes back completed with a number and traits.
    EXPECT_EQ(opts.SetOpt("N", "Zed"), "Zed-4(S1M2P2A1)") << "a stranger plays like the level's North";
    opts.SetOpt("D", "4");
    EXPECT_EQ(opts.SetOpt("N", "Zed-4(S1M2P2A1)"), "Zed-4(S1M2P2A1)") << "the written personality is kept";
    // After the change of D, the same bare name is completed with personality 7 instead of 4, but
    // a value with its number written out keeps it.
    EXPECT_EQ(opts.SetOpt("N", "Zed"), "Zed-7(S2M2P2A2)");
    EXPECT_EQ(opts.SetOpt("N", "../evil-4(S9M9P9A9)"), "Zed-7(S2M2P2A2)") << "refused whole";
    // Had any part of the refused value been taken, personality 4 would now have skill 9.
    EXPECT_EQ(bot.GetSkill(4), 1);
}

TEST(Roster, TheChampionTakesASeatByItsNameAndKeepsItInTheOptions) {
    TestGame t;
    Options& opts = t.game.Options();
    opts.ResetOptions("");
    // The Champion's value stays a bare name, with no number or traits added.
    EXPECT_EQ(opts.SetOpt("N", "Champion"), "Champion");
    EXPECT_EQ(t.game.Players().GetStyle(kNorth), kPersonalityChampion);
    EXPECT_EQ(t.game.Roster().GetSkill(kPersonalityChampion), 2);
    EXPECT_NE(t.game.Roster().GetFindPic(kPersonalityChampion).find("Champion"), std::string::npos);
}

TEST(Roster, AnOutOfRangePersonalityNumberInASeatValueNumbersNobody) {
    // The number follows the last dash, so "Foo--99999999999" is a player called "Foo-". A number
    // outside the roster, be it 8 or one too large for 32 bits, falls back to North's 4. With no
    // name given Wes stays, yet the digits still apply: S1 and A1 become S2 and A2.
    const struct {
        const char* value;
        const char* seated;  // North's option value afterwards
    } cases[] = {
        {"Foo-99999999999", "Foo-4(S1M2P2A1)"},
        {"Foo--99999999999", "Foo--4(S1M2P2A1)"},
        {"Foo-8", "Foo-4(S1M2P2A1)"},
        {"99999999999(S2M2P2A2)", "Wes-4(S2M2P2A2)"},
        {"-99999999999(S2M2P2A2)", "Wes-4(S2M2P2A2)"},
        {"Foo-7.9", "Foo-7(S2M2P2A2)"},  // a fraction is cut off, as always
    };
    for (const auto& c : cases) {
        // A new game for each value, because trait digits change the roster: after the fourth
        // value Wes would already have the traits the fifth is meant to give him.
        TestGame t;
        Options& opts = t.game.Options();
        opts.ResetOptions("");
        EXPECT_EQ(opts.SetOpt("N", c.value), c.seated) << c.value;
    }
}

TEST(Roster, ANewOpponentRestartsTheHandAndAGameJustBegunStartsItsScoresAgain) {
    AiTable t;  // trick play, nobody has scored yet
    t.score().SetScore(kWest, 10);
    // Amber already sits West, so this is no change. It has to come before the real one, whose
    // restart flag would hide a wrong restart here.
    t.game.Table().SetAIPlayer(kWest, "Amber");
    EXPECT_FALSE(t.game.Engine().m_rebidHand) << "the same opponent again changes nothing";
    t.game.Table().SetAIPlayer(kWest, "Cleo");
    EXPECT_TRUE(t.game.Engine().m_rebidHand);
    EXPECT_EQ(t.game.Players().GetStyle(kWest), 0);
    // The 10 points set above give the new opponent's fresh start something to clear.
    EXPECT_EQ(t.score().GetScore(kWest), 0);
}

// --- The opponent selection window ---

TEST(Roster, TheSelectionWindowNeedsEveryPlayingSeatFilled) {
    AiTable t;
    OpponentSelection selection(t.game);
    EXPECT_EQ(selection.Categories(), std::vector<std::string>{"Default Characters"});
    EXPECT_EQ(selection.Selection(kWest), "Amber");
    // All three seats are taken, so the click changes no seat and explains what to do first.
    selection.ClickPortrait(0);
    EXPECT_TRUE(
        TranscriptHas(t,
                      "msgbox: If you wish to play with Cleo, you must first click below to empty one of "
                      "the 3 player seats."));
    // This empties West in the window alone: the game still has Amber there after Ok is refused.
    selection.ClickSeat(kWest);
    EXPECT_FALSE(selection.Ok());
    EXPECT_TRUE(
        TranscriptHas(t,
                      "msgbox: Sorry, you must select 3 players first or press Cancel to restore your old "
                      "player settings."));
    EXPECT_EQ(t.game.Players().GetName(kWest), "Amber");

    // The portrait goes to the empty seat. Ok then passes it on to the player's name, the style
    // and the AI toolkit, and asks for the hand to be dealt again.
    selection.ClickPortrait(7);
    EXPECT_EQ(selection.Selection(kWest), "Chuckles");
    EXPECT_TRUE(selection.Ok());
    EXPECT_EQ(t.game.Players().GetName(kWest), "Chuckles");
    EXPECT_EQ(t.game.Players().GetStyle(kWest), 7);
    EXPECT_EQ(t.game.AiToolkit().GetPers(kWest), 7);
    EXPECT_TRUE(t.game.Engine().m_rebidHand);
}

TEST(Roster, TheSelectionWindowCancelsAndResets) {
    AiTable t;
    // Opening the window for a seat empties that seat in it, so the first portrait clicked lands
    // there without a click on the seat.
    OpponentSelection selection(t.game, kNorth);
    EXPECT_EQ(selection.Selection(kNorth), "") << "opened for North";
    selection.ClickPortrait(5);
    EXPECT_EQ(selection.Selection(kNorth), "Starla");
    selection.Cancel();
    EXPECT_EQ(selection.Selection(kNorth), "Wes");
    EXPECT_EQ(t.game.Players().GetName(kNorth), "Wes");

    t.game.Roster().SetName(4, "Merlin");
    // Reset asks first: No leaves the renamed personality alone, Yes brings the shipped name back.
    t.host.msgBoxAnswers = {kAnswerNo};
    EXPECT_FALSE(selection.Reset());
    EXPECT_EQ(t.game.Roster().GetName(4), "Merlin");
    t.host.msgBoxAnswers = {kAnswerYes};
    EXPECT_TRUE(selection.Reset());
    EXPECT_EQ(t.game.Roster().GetName(4), "Wes");
    EXPECT_TRUE(TranscriptHas(t, "msgbox: All personalities have been reset to the game's defaults."));
}

TEST(Roster, AtATwoSeatTableAPortraitReplacesTheOpponent) {
    AiTable t;
    t.game.Players().SetNotPlaying(kNorth, true);
    t.game.Players().SetNotPlaying(kEast, true);
    OpponentSelection selection(t.game);
    // Counted before the click, so that any message box would show as an extra line. With a single
    // opponent left there is no doubt whom the portrait replaces, unlike at the full table.
    const size_t lines = t.host.transcript.size();
    selection.ClickPortrait(5);
    EXPECT_EQ(selection.Selection(kWest), "Starla");
    EXPECT_EQ(t.host.transcript.size(), lines) << "no question";
}

// --- Predictability ---

// Every answer the engine gives about West's cards in a random position.
std::vector<int> WestAnswers(AiTable& t) {
    std::vector<int> answers;
    AiToolkit& ai = t.ai();
    Strategy& hearts = t.hearts();
    for (int slot = 0; slot < kSlots; ++slot) {
        const Card c = t.hand().GetCard(kWest, slot);
        if (c == kNoCard) continue;
        answers.push_back(ai.PickHighestInRun(kWest, c));
        // Puts back any cards a question has hidden, so the next one starts from the whole hand.
        t.hand().UnHideAllCards(kWest);
    }
    for (int suit = kDiamonds; suit <= kAnySuit; ++suit) {
        answers.push_back(ai.PickMedRank(kWest, Suit(suit)));
        answers.push_back(ai.PickHighRank(kWest, Suit(suit)));
        answers.push_back(ai.PickClosestLoser(kWest, Suit(suit), kNoCard));
        t.hand().UnHideAllCards(kWest);
    }
    answers.push_back(ai.HatedSuit(kWest));
    answers.push_back(hearts.IsShootingAppropriate(kWest));
    answers.push_back(hearts.IsSeatShooting(kWest));
    answers.push_back(hearts.GuaranteedWinCards(kWest));
    // The style picks the personality, which is 5 in one run and 6 in the other, so any use of its
    // predictability would show up here and in the pass below.
    answers.push_back(hearts.ChoosePlay(t.game.Players().GetStyle(kWest), kWest, 0));
    int16_t a = kNone, b = kNone, c = kNone;
    hearts.ChoosePass(t.game.Players().GetStyle(kWest), kWest, a, b, c);
    answers.insert(answers.end(), {a, b, c});
    return answers;
}

TEST(Roster, PersonalitiesDifferingOnlyInPredictabilityDecideAlike) {
    // A fixed seed makes a failing deal come up again. The shuffle may differ between standard
    // libraries, which does no harm: both runs of a deal get the same deck.
    std::mt19937 random(20240611);
    for (int deal = 0; deal < 40; ++deal) {
        std::vector<Card> deck(52);
        for (int i = 0; i < 52; ++i)
            deck[size_t(i)] = Card(i);
        std::shuffle(deck.begin(), deck.end(), random);
        // From 0 to 7 tricks are gone, so each hand still holds 6 to 13 cards. This and the points
        // are drawn before the two runs, so both get the same position.
        const int played = int(random() % 8);
        const int westPoints = int(random() % 20);

        std::vector<int> seen[2];
        for (int version = 0; version < 2; ++version) {
            AiTable t;
            Roster& bot = t.game.Roster();
            // Starla and Sparky made twins but for predictability.
            for (int p : {5, 6}) {
                // The two ship with different memory and aggressiveness, so these are levelled
                // first; otherwise a difference in the answers could come from them.
                bot.SetSkill(p, 2);
                bot.SetMemory(p, 2);
                bot.SetAggress(p, 2);
            }
            bot.SetPredict(5, 0);
            bot.SetPredict(6, 2);
            t.game.Players().SetPosition(kWest, version == 0 ? "Starla" : "Sparky", false);
            for (Seat seat : AllSeats()) {
                std::string hand;
                // Each seat owns 13 cards of the deck in a row, the played ones first. With 3
                // tricks played, seat 2 has played cards 26 to 28 and holds 29 to 38.
                for (int i = played; i < 13; ++i)
                    hand += (hand.empty() ? "" : ",") + CardName(deck[size_t(seat * 13 + i)]);
                t.SetHand(seat, hand);
            }
            for (int trick = 0; trick < played; ++trick) {
                std::string cards;
                for (Seat seat : AllSeats())
                    cards += (seat ? "," : "") + CardName(deck[size_t(seat * 13 + trick)]);
                // The tricks are cut from the shuffled deck, so seats need not follow suit and
                // South leads each one whoever won the last. They serve as a history to remember,
                // not as a legal game.
                t.RecordTrick(kSouth, cards);
            }
            t.score().SetHandPoints(kWest, int16_t(westPoints));
            // The turn and the heart rule are worked out after hands, tricks and points are in
            // place, and before the first question, as they depend on the position.
            t.OnTurn(kWest);
            t.hearts().CalcHeartPlayOk(kWest);
            seen[version] = WestAnswers(t);
        }
        EXPECT_EQ(seen[0], seen[1]) << "deal " << deal;
    }
}

// The score history of a whole game with every personality changed by `adjust`.
std::string WholeGameWith(const std::function<void(Roster&, int)>& adjust) {
    TestGame t(7);
    t.game.Options().ResetOptions("");
    for (int p = 0; p < kPersonalities; ++p)
        adjust(t.game.Roster(), p);
    t.ComputerPlaysEverySeat();
    // Seeded last, just before play, so that random numbers used while setting up cannot shift the
    // game. Two calls then differ by what `adjust` did.
    t.game.Random().SeedRandom(7);
    PlayGame(t.game);
    return t.game.Scorecard().ScoreHistoryText();
}

// Predict is how well a seat reads the others' play, so a whole game goes differently.
TEST(Roster, PredictabilityChangesHowAWholeGameGoes) {
    const std::string blind = WholeGameWith([](Roster& r, int p) { r.SetPredict(p, 0); });
    // Without this, a game that left no history at all could pass the comparison below.
    EXPECT_FALSE(blind.empty());
    EXPECT_NE(blind, WholeGameWith([](Roster& r, int p) { r.SetPredict(p, 2); }));
}

// Even a novice with a sharp memory counts the cards, so its game goes differently.
TEST(Roster, ANovicesMemoryChangesHowAWholeGameGoes) {
    // Skill is set to 0 for all in both games and the seed is the same, so memory is the one thing
    // that can make the histories differ.
    auto novices = [](int memory) {
        return WholeGameWith([memory](Roster& r, int p) {
            r.SetSkill(p, 0);
            r.SetMemory(p, int16_t(memory));
        });
    };
    EXPECT_NE(novices(0), novices(2));
}

}  // namespace
