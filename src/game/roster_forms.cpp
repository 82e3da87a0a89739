/*
 * Holds the state and rules behind the windows that choose opponents, describe a personality and
 * edit one. OpponentSelection collects a name for each computer seat and touches the players only
 * in Ok. The Describe functions build a snapshot for display, and PersonalityEditor works on
 * copies loaded by Fill until its own Ok writes them to the roster. Pictures and taunts are looked
 * up by a player's name, so a rename must also carry them over to the new name. Messages,
 * questions and file choices go through the host.
 */
#include "game/roster_forms.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "ai/keyed_text.h"
#include "ai/roster.h"
#include "ai/toolkit.h"
#include "game/difficulty.h"
#include "game/engine.h"
#include "game/game.h"
#include "game/host.h"
#include "game/table.h"
#include "model/players.h"
#include "model/sound_options.h"
#include "platform/game_folders.h"
#include "platform/settings_store.h"
#include "platform/text_file.h"
#include "rules/option_text.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kTitle = "TambHearts";
// CopyTaunts puts new entries right below this line of the taunt file. It is compared with whole
// lines, so a single differing character sends new entries to the end of the file instead.
constexpr std::string_view kTauntAnchor =
    "; Name3 = I won a big trick (Spades), I dumped the QS on someone (Hearts)";

void Tell(Game& game, const std::string& text) {
    game.GetHost().ShowMsgBox(text, MsgBoxButtons::Ok, kTitle);
}

bool FileExists(const std::string& path) {
    // The error_code overload makes an unreachable path count as no file instead of throwing.
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

std::string FileNameOf(const std::string& path) {
    return path.empty() ? std::string() : fs::path(path).filename().string();
}

// The personality a seat plays as: its style, or the coaching personality for a player who is
// not one.
int16_t SeatPersonality(Game& game, Seat seat) {
    const int16_t style = game.Players().GetStyle(seat);
    // A style from 0 to kPersonalities - 1 is itself the personality number; any other style falls
    // back to the one the roster keeps for the seat.
    return style >= 0 && style < kPersonalities ? style : game.Roster().GetPers(seat);
}

constexpr const char* kCustomFacesFolder = "Faces/Custom";

// Copies a chosen picture to a custom faces folder, replacing any earlier picture of that name
// whatever its kind.
void StoreCustomFace(Game& game, const std::string& chosen, const std::string& stem,
                     const std::string& folder) {
    const GameFolders& folders = game.GetHost().Folders();
    std::error_code ec;
    // The stem alone identifies the face, so a new .gif must not be left beside an old .png of the
    // same stem.
    for (const char* ext : {".gif", ".jpg", ".bmp", ".png"}) {
        if (const std::optional<fs::path> old = folders.WritePath(GamePath(folder, stem + ext));
            old && fs::exists(*old, ec))
            fs::remove(*old, ec);
    }
    // The last four characters serve as the extension: "smile.gif" gives ".gif", and a path
    // shorter than four characters gives none.
    const std::string ext = chosen.size() >= 4 ? chosen.substr(chosen.size() - 4) : std::string();
    const std::optional<fs::path> target = folders.WritePath(GamePath(folder, stem + ext));
    // A failed copy ends up in ec and raises nothing, so the caller carries on with saving the
    // personality.
    if (target) fs::copy_file(chosen, *target, fs::copy_options::overwrite_existing, ec);
}

}  // namespace

// --- Opponent selection ---

OpponentSelection::OpponentSelection(Game& game, Seat openedFor, std::string_view category) : m_game(game) {
    Roster& bot = game.Roster();
    m_categories = bot.BotCategories();
    bot.GetAvailableBotNames(true);
    const Players& players = game.Players();
    // Seats that do not play keep an empty name. An empty selection therefore means "still to be
    // chosen" only together with DoesPlayerExist.
    for (Seat seat : kComputerSeats)
        if (players.DoesPlayerExist(seat)) m_selection[size_t(seat)] = players.GetName(seat);
    // Remembered before the opened seat is emptied, so that Cancel brings back that seat's player
    // too.
    m_remembered = m_selection;
    if (openedFor >= kWest && openedFor <= kEast) m_selection[size_t(openedFor)].clear();

    std::string wanted(category);
    if (wanted.empty()) wanted = bot.ActiveSkin();
    // When nothing matches, m_category stays 0, the default characters.
    for (size_t i = 0; i < m_categories.size(); ++i)
        if (!wanted.empty() && m_categories[i] == wanted) m_category = int(i);
}

void OpponentSelection::ChooseCategory(int index) {
    if (index >= 0 && size_t(index) < m_categories.size()) m_category = index;
}

std::string OpponentSelection::PortraitName(int i) const {
    if (i < 0 || i >= kPersonalities) return "";
    const std::vector<std::string>& names = m_game.Roster().AvailableNames();
    // The names form one flat list with kPersonalities entries for each category. With 8 to a
    // category, portrait 3 of category 2 is entry 2 * 8 + 3 = 19. An index past the end means an
    // empty portrait.
    const size_t at = size_t(m_category) * kPersonalities + size_t(i);
    return at < names.size() ? names[at] : std::string();
}

const std::string& OpponentSelection::Selection(Seat seat) const {
    // The function returns a reference, so the empty answer for an invalid seat needs a string
    // that outlives the call.
    static const std::string kEmpty;
    return seat >= 0 && seat < kSeats ? m_selection[size_t(seat)] : kEmpty;
}

void OpponentSelection::ClickPortrait(int i) {
    const std::string name = PortraitName(i);
    if (name.empty()) return;
    const Players& players = m_game.Players();
    // The number playing includes South, so 2 means one computer opponent. Emptying its seat lets
    // the loop below fill it at once, without a click on the seat first.
    if (players.GetNumPlaying() == 2) {
        // A single opponent is simply replaced.
        for (Seat seat : kComputerSeats)
            if (players.DoesPlayerExist(seat)) m_selection[size_t(seat)].clear();
    }
    // The name goes to the first empty playing seat in the order West, North, East. With West
    // taken and the other two empty, North gets it.
    for (Seat seat : kComputerSeats) {
        if (players.DoesPlayerExist(seat) && m_selection[size_t(seat)].empty()) {
            m_selection[size_t(seat)] = name;
            return;
        }
    }
    for (Seat seat : kComputerSeats)
        if (m_selection[size_t(seat)].empty()) return;  // only a seat that does not play is free
    // Reached only when all three computer seats hold a name.
    Tell(m_game, "If you wish to play with " + name + ", you must first click below to empty one of the " +
                     std::to_string(players.GetNumPlaying() - 1) + " player seats.");
}

void OpponentSelection::ClickSeat(Seat seat) {
    // Emptying a playing seat makes it a candidate for the next ClickPortrait. South and kNoSeat
    // fall outside the range and are ignored.
    if (seat >= kWest && seat <= kEast) m_selection[size_t(seat)].clear();
}

int16_t OpponentSelection::DetailsFor(int i) const {
    // Only in category 0 does the portrait's position equal the personality number.
    if (m_category != 0 || i < 0 || i >= kPersonalities) return kNone;
    return int16_t(i);
}

bool OpponentSelection::Ok() {
    Players& players = m_game.Players();
    // Every playing seat is checked before the first one is changed, so a refusal leaves the
    // players as they were.
    for (Seat seat : kComputerSeats) {
        if (players.DoesPlayerExist(seat) && m_selection[size_t(seat)].empty()) {
            Tell(m_game, "Sorry, you must select " + std::to_string(players.GetNumPlaying() - 1) +
                             " players first or press Cancel to restore your old player settings.");
            return false;
        }
    }
    const Roster& bot = m_game.Roster();
    for (Seat seat : kComputerSeats) {
        const std::string& name = m_selection[size_t(seat)];
        if (!players.DoesPlayerExist(seat) || name.empty()) continue;
        players.SetStyle(seat, bot.FindPerson(name));
        players.SetPosition(seat, name, false);
    }
    // The arguments run West, East, North, not in the seat order used by the loops. A seat that
    // does not play passes an empty name.
    m_game.Table().SetAIPlayers(m_selection[size_t(kWest)], m_selection[size_t(kEast)],
                                m_selection[size_t(kNorth)]);
    // Comes after the seating because it is given only the game and not the selections.
    CalcDifficulty(m_game);
    m_game.GetHost().Redraw(TablePart::All);
    // The same flag a Repass request raises, so the hand is passed again with the new opponents.
    m_game.Engine().m_rebidHand = true;
    return true;
}

void OpponentSelection::Cancel() {
    // The clicks changed nothing but m_selection, so there is nothing else to put back.
    m_selection = m_remembered;
}

bool OpponentSelection::Reset() {
    Host& host = m_game.GetHost();
    if (host.Settings().Get("Skin", "Current", "<none>") != "<default>") {
        const int answer = host.ShowMsgBox(
            "This option will reset all player personalities to their default values.  If your previously "
            "applied skin has custom players, they will be Reset back to the game defaults.  Do you still "
            "want "
            "to reset the players?",
            MsgBoxButtons::YesNo, kTitle);
        if (answer != kAnswerYes) return false;
    }
    Roster& bot = m_game.Roster();
    // kNone stands for the whole roster here, where the editor's Reset passes a single
    // personality. This reset is also saved at once, while the editor waits for its OK.
    bot.ResetPersonalities(false, kNone);
    bot.SavePersonalities();
    host.Redraw(TablePart::All);
    Tell(m_game, "All personalities have been reset to the game's defaults.");
    return true;
}

// --- Details ---

PersonalityDetails DescribePersonality(Game& game, int16_t personality) {
    const Roster& bot = game.Roster();
    PersonalityDetails d;
    d.personality = personality;
    d.name = bot.GetName(personality);
    d.caption = "Details on " + d.name + "'s playing style";
    // Captions and words share the index of kTraits. Both arrays have four entries, so kTraits
    // must not grow beyond that without them.
    for (size_t i = 0; i < kTraits.size(); ++i) {
        d.traitCaptions[i] = TraitCaption(kTraits[i]);
        d.traitWords[i] = TraitLabel(kTraits[i], bot.GetTrait(personality, kTraits[i]));
    }
    // Compares the current name with the shipped one. A personality renamed from X to Y gets no
    // statistics link and plays like X.
    d.statsLink = d.name == bot.GetOriginalName(personality);
    if (!d.statsLink) d.playsLike = bot.GetOriginalName(personality);
    d.face = bot.FindFacePicture(d.name, false);
    return d;
}

PersonalityDetails DescribeSeat(Game& game, Seat seat) {
    PersonalityDetails d = DescribePersonality(game, SeatPersonality(game, seat));
    // A computer seat can show another name than the roster's, so everything that depends on the
    // name is worked out again from the seat. The trait words stay those of the personality.
    if (seat >= kWest && seat <= kEast) {
        const Roster& bot = game.Roster();
        d.name = game.Players().GetName(seat);
        d.caption = "Details on " + d.name + "'s playing style";
        d.statsLink = d.name == bot.GetOriginalName(d.personality);
        // Has to be cleared explicitly when the names match, as DescribePersonality may have
        // filled it for a renamed roster entry.
        d.playsLike = d.statsLink ? std::string() : bot.GetOriginalName(d.personality);
        d.face = bot.FindFacePicture(d.name, false);
    }
    return d;
}

int16_t StatsLinkDetailsFor(Game& game, Seat seat) {
    if (game.Players().GetStyle(seat) != kPersonalityRemote) return kNone;
    return game.Roster().GetPers(seat);
}

// --- Editor ---

std::string CleanPersonalityName(std::string_view typed) {
    while (!typed.empty() && typed.front() == ' ')
        typed.remove_prefix(1);
    while (!typed.empty() && typed.back() == ' ')
        typed.remove_suffix(1);
    // Cut after trimming, so leading blanks do not use up the ten characters. "  Big Bad Old Wolf"
    // becomes "Big Bad Ol" and then "Big_Bad_Ol".
    std::string name = LeftChars(typed, 10);
    int replaced = 0;
    for (char& c : name) {
        // Only the first two blanks change: "A B C D" becomes "A_B_C D". A name of blanks alone
        // has been trimmed to nothing by now, and the caller must handle the empty result.
        if (c != ' ' || replaced == 2) continue;
        c = '_';
        ++replaced;
    }
    return name;
}

PersonalityEditor PersonalityEditor::ForSeat(Game& game, Seat seat) {
    PersonalityEditor e(game);
    e.seat = seat;
    // Set before Fill, which reads the traits and the roster name through it.
    e.personality = SeatPersonality(game, seat);
    e.Fill(seat >= kWest && seat <= kEast ? game.Players().GetName(seat)
                                          : game.Roster().GetName(e.personality));
    return e;
}

PersonalityEditor PersonalityEditor::ForPersonality(Game& game, int16_t personality) {
    PersonalityEditor e(game);
    // The seat stays kNoSeat, which makes Ok edit the roster's own name.
    e.personality = personality;
    e.Fill(game.Roster().GetName(personality));
    return e;
}

void PersonalityEditor::Fill(const std::string& name) {
    const Roster& bot = m_game->Roster();
    nameField = name;
    namesEnabled = name == bot.GetName(personality);
    face = bot.FindFacePicture(name, false);
    happyFace = bot.FindFacePicture(name, true);
    pictureField = FileNameOf(face);
    for (size_t i = 0; i < kTraits.size(); ++i)
        traits[i] = bot.GetTrait(personality, kTraits[i]);
    // Ok copies a picture only when its flag is set, so reloading the fields also forgets pictures
    // chosen before.
    m_faceChosen = m_happyChosen = false;
}

void PersonalityEditor::ChoosePicture() {
    Game& game = *m_game;
    // Tests the name as typed so far, so changing the name field is enough to unlock the picture;
    // it need not be saved first.
    if (game.Roster().IsDefaultBot(nameField, true)) {
        Tell(game,
             "You cannot customize the picture of the built-in players.  Change their name first if you want "
             "to "
             "customize their picture.");
        return;
    }
    Host& host = game.GetHost();
    const std::optional<std::string> chosen = host.ChooseFile("*.GIF", "Faces", false);
    if (!chosen || !FileExists(*chosen)) return;
    // Only the path is noted here; the file is copied in Ok, under the name the personality has by
    // then.
    face = *chosen;
    m_faceChosen = true;
    pictureField = FileNameOf(face);
    Tell(game,
         "Please select a picture to be used for the happy face. You may also press cancel in the file "
         "selection "
         "dialog if you dont want a happy face");
    const std::optional<std::string> happy = host.ChooseFile("*.GIF", GamePath("Faces", "Happy"), false);
    // Cancelling the second dialog keeps the face just chosen and leaves the happy face as it was.
    if (happy && FileExists(*happy)) {
        happyFace = *happy;
        m_happyChosen = true;
    }
}

void PersonalityEditor::Reset() {
    // Keeps the default kNone from reaching ResetPersonalities, where it would reset the whole
    // roster.
    if (personality < 0 || personality >= kPersonalities) return;
    // Only the roster in memory goes back; the settings store follows at "&OK".
    m_game->Roster().ResetPersonalities(false, personality);
    // The name is read again after the reset, since the reset may have brought back the shipped
    // one.
    Fill(m_game->Roster().GetName(personality));
}

void PersonalityEditor::Ok() {
    Game& game = *m_game;
    Roster& bot = game.Roster();
    Players& players = game.Players();
    if (personality < 0 || personality >= kPersonalities) return;

    const std::string old = bot.GetName(personality);
    const std::string seatName = seat >= kWest && seat <= kEast ? players.GetName(seat) : old;
    // False when the seat shows a name of its own. The roster name then stays unchanged, the typed
    // name is not used, and pictures and taunts are stored under the seat's name.
    const bool ownName = seatName == old;
    std::string renamed = seatName;
    if (ownName) {
        renamed = CleanPersonalityName(nameField);
        if (renamed.empty()) renamed = old;  // a personality always keeps some name
        bot.SetName(personality, renamed);
    }
    if (renamed != old) CopyTaunts(game, old, renamed);

    const std::string stem = SafeFileStem(renamed);
    // A picture already found under the new name is skipped. StoreCustomFace removes the old files
    // of a stem before it copies, so storing a picture onto itself would delete the source first.
    if (m_faceChosen && face != bot.FindFacePicture(renamed, false))
        StoreCustomFace(game, face, stem, kCustomFacesFolder);
    if (m_happyChosen && happyFace != bot.FindFacePicture(renamed, true))
        StoreCustomFace(game, happyFace, stem, GamePath(kCustomFacesFolder, "Happy"));

    for (size_t i = 0; i < kTraits.size(); ++i)
        bot.SetTrait(personality, kTraits[i], traits[i]);
    bot.GetAvailableBotNames(true);
    if (ownName) {
        // Each computer seat playing this personality takes the new name, not only the one the
        // editor was opened for.
        for (Seat s : {kWest, kNorth, kEast}) {
            if (players.GetStyle(s) != personality) continue;
            players.SetPosition(s, renamed, false);
            players.SetName(s, renamed);
        }
    }
    game.Roster().m_customized = true;
    bot.SavePersonalities();

    const std::string roster = bot.GetName(personality);
    // When the seat's name X differs from the roster's Y, the message speaks of "X and Y", because
    // the traits saved belong to Y.
    const std::string subject = renamed == roster ? renamed : renamed + " and " + roster;
    Tell(game, subject + "'s name, picture, and play personality have been saved for future games.");
    bot.GetAvailableBotNames(true);
    game.GetHost().Redraw(TablePart::All);
}

void CopyTaunts(Game& game, std::string_view oldName, std::string_view newName) {
    const GameFolders& folders = game.GetHost().Folders();
    const std::string oldStem = SafeFileStem(oldName);
    const std::string newStem = SafeFileStem(newName);
    const std::string& tauntFile = game.SoundOptions().m_tauntTxtFileName;
    // The file name comes from the sound options and goes into a path, so it must pass as a single
    // name component. If it does not, the sounds are still copied and only the texts are left out.
    const bool textFileOk = IsSafeNameComponent(tauntFile);
    const std::string tauntName = GamePath("Taunts", tauntFile);

    for (int i = 0; i < 4; ++i) {
        const std::string number = std::to_string(i);
        std::error_code ec;
        if (const std::optional<fs::path> from =
                folders.Find(GamePath("Taunts", oldStem + number + ".wav"))) {
            const std::string to = GamePath("Taunts", newStem + number + ".wav");
            // A sound that already exists under the new name is kept. Sound files go by the
            // cleaned stem, while the text entries below are keyed by the name itself.
            if (!folders.Find(to))
                if (const std::optional<fs::path> target = folders.WritePath(to))
                    fs::copy_file(*from, *target, ec);
        }

        if (!textFileOk) continue;
        // Read afresh for each of the four taunts, as the previous pass may have rewritten the
        // file; reusing the old text would drop the entry it added.
        const std::optional<fs::path> source = folders.Find(tauntName);
        const std::optional<std::string> text = source ? ReadTextFile(*source) : std::nullopt;
        if (!text) continue;
        const std::string taunt = KeyedTextValue(*text, std::string(oldName) + number);
        if (taunt.empty()) continue;

        std::string key = "\"" + std::string(newName) + number + "\"";
        // Pads the quoted key to 14 characters so the texts line up. "Bob2" with its quotes takes
        // 6 and gets 8 blanks; a ten-character name takes 13 and gets one.
        if (key.size() < 14) key.append(14 - key.size(), ' ');
        // Line breaks inside the taunt turn into "|", since an entry has to stay on one line.
        const std::string entry = key + "\"" + ReplaceAllText(taunt, "\n", "|") + "\"";
        const std::string quotedKey = "\"" + std::string(newName) + number + "\"";
        std::vector<std::string> lines = SplitLines(*text);
        bool placed = false;
        for (std::string& line : lines) {
            const size_t at = line.find(quotedKey);
            if (at == std::string::npos) continue;
            // What stands before the key on the line is kept and the rest is replaced. Only the
            // first line holding the key is changed.
            line = line.substr(0, at) + entry;
            placed = true;
            break;
        }
        if (!placed) {
            auto anchor = std::find(lines.begin(), lines.end(), kTauntAnchor);
            // Each new entry lands directly under the anchor, above those added by earlier passes,
            // so four new taunts end up in the order 3, 2, 1, 0.
            lines.insert(anchor == lines.end() ? lines.end() : anchor + 1, entry);
        }
        std::string out;
        for (const std::string& line : lines)
            out += line + "\n";
        if (const std::optional<fs::path> target = folders.WritePath(tauntName)) WriteTextFile(*target, out);
    }
}
