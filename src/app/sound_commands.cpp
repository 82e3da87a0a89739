// The Sound menu's commands.
#include "app/sound_commands.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/sdl_host.h"
#include "dialogs/modal_box.h"
#include "dialogs/sound_window.h"
#include "game/game.h"
#include "model/players.h"
#include "model/sound_options.h"
#include "platform/settings_store.h"
#include "sound/game_sound.h"
#include "sound/sound_names.h"

namespace {

// Both captions lead to the settings window, yet no branch of RunSoundCommand names them. Whatever
// IsSoundCommand accepts and no earlier branch takes ends up in ShowSettings, so a caption added
// to the test needs a branch of its own unless it too should open that window.
constexpr std::string_view kSettingsNames[] = {"&Sound options...", "Sound Settings..."};
constexpr std::string_view kVolumes = "Adjust &volumes...";
constexpr std::string_view kNext = "&Next jukebox selection";
constexpr std::string_view kRequest = "&Request jukebox selection";
constexpr std::string_view kAutostart = "&Autostart jukebox selections";
constexpr std::string_view kNowPlaying = "Sound:NowPlaying";
constexpr std::string_view kSpeakTaunts = "S&peak taunts";

// A jukebox command with the music off switches it on first, for this profile too.
void SwitchMusicOn(Game& game, SdlHost& host) {
    SoundOptions& sound = game.SoundOptions();
    // With the music already on nothing is written, so callers may call this again at no cost. The
    // stored entry carries the player's offline name in front, which keeps one player's choice
    // apart from another's.
    if (sound.m_musicOn) return;
    sound.m_musicOn = true;
    host.Settings().Set("Game Options", game.Players().GetMyOfflineName() + "-MusicOn", "True");
}

void ShowTitle(SdlHost& host, const Jukebox& jukebox) {
    const std::string& title = jukebox.Title();
    // A title beginning with "<" is shown as it stands; any other gets the prefix, so "Waltz"
    // reads "NOW PLAYING: Waltz".
    host.SetStatusText(title.starts_with("<") ? title : "NOW PLAYING: " + title, false);
}

void NextPiece(Game& game, SdlHost& host, GameSound& sound) {
    SwitchMusicOn(game, host);
    sound.jukebox.Next();
    ShowTitle(host, sound.jukebox);
}

// The request window: the folder's pieces in a list; each piece picked plays at once.
void RequestPiece(Game& game, SdlHost& host, GameSound& sound) {
    SwitchMusicOn(game, host);
    // The list is taken once and kept for the whole call: the choices, the starting position and
    // the index the box hands back all refer to this same vector.
    const std::vector<std::string> pieces = sound.jukebox.Pieces();
    if (pieces.empty()) {
        sound.jukebox.Next();  // says that there are none
        ShowTitle(host, sound.jukebox);
        return;
    }
    ModalBox box;
    box.caption = "Jukebox request";
    box.lines = {
        "Select your request from the dropdown selection list below (type first few letters to jump to a "
        "song):"};
    box.choices = pieces;
    const auto current = std::find(pieces.begin(), pieces.end(), sound.jukebox.Title());
    // The list opens on the piece whose name equals the jukebox's title. With pieces A, B, C and
    // title B that is index 1; a title not in the list opens it on 0.
    box.Choose(current == pieces.end() ? 0 : int(current - pieces.begin()));
    box.onChoiceChange = [&](ModalBox& b) {
        // The index is checked at both ends before use, since a negative value stands for no
        // choice and would become huge as a size_t.
        if (b.chosen < 0 || size_t(b.chosen) >= pieces.size()) return;
        // Comparing with the current title keeps a piece that is already playing from starting
        // over when the list lands on it again.
        if (pieces[size_t(b.chosen)] != sound.jukebox.Title()) sound.jukebox.Play(pieces[size_t(b.chosen)]);
    };
    box.buttons = {{"OK", kAnswerOk}};
    box.defaultAnswer = kAnswerOk;
    // Cancelling gives the same answer as OK. The answer is not looked at afterwards; what counts
    // is box.chosen and what the jukebox is doing.
    box.cancelAnswer = kAnswerOk;
    host.RunModal(box);
    // A list opened on the piece already playing starts nothing until another is picked.
    if (box.chosen >= 0 && !sound.jukebox.IsRunning()) sound.jukebox.Play(pieces[size_t(box.chosen)]);
    ShowTitle(host, sound.jukebox);
}

void ShowSettings(Game& game, SdlHost& host, GameSound& sound) {
    SoundOptions& options = game.SoundOptions();
    // Taken before the window runs, so that the end of the method can tell music that was switched
    // on meanwhile from music that was on all along.
    const bool musicWasOn = options.m_musicOn;
    SoundWindow window(options);
    // The name is looked up when the preview is asked for, so it plays what the slot holds at that
    // moment.
    window.preview = [&](int slot) { sound.board.PlayFile(options.m_soundNames[size_t(slot)], true); };
    window.askText = [&](const std::string& prompt, const std::string& now) {
        return host.InputText(prompt, now);
    };
    window.showMessage = [&](const std::string& text) {
        host.ShowMsgBox(text, MsgBoxButtons::Ok, "Sound settings");
    };
    window.nextPiece = [&] { NextPiece(game, host, sound); };
    window.requestPiece = [&] { RequestPiece(game, host, sound); };
    window.load = [&] { return sound.board.Reload().empty(); };
    const bool ok = RunSoundWindow(window, [&](ModalBox& box) { return host.RunModal(box); });
    // The playback method is stored however the window was left, while Sound0 is stored only when
    // it reports success. A slot 0 that is switched off is stored as "<off>" in place of its file
    // name.
    host.Settings().Set("Game Options", "SndPlayback", MethodSetting(MethodOf(options)));
    if (ok) host.Settings().Set("Sounds", "Sound0", options.m_soundOn[0] ? options.m_soundNames[0] : "<off>");
    // Music off stops the jukebox, and music newly on starts a piece. Music that was on before is
    // left alone, so a visit to this window does not skip the current piece.
    if (!options.m_musicOn)
        sound.jukebox.Stop();
    else if (!musicWasOn)
        sound.jukebox.Next();
    ShowTitle(host, sound.jukebox);
}

}  // namespace

bool IsSoundCommand(std::string_view command) {
    // The match is on the exact caption, ampersand and dots included: "&Next jukebox selection" is
    // accepted, "Next jukebox selection" is not.
    return std::find(std::begin(kSettingsNames), std::end(kSettingsNames), command) !=
               std::end(kSettingsNames) ||
           command == kVolumes || command == kNext || command == kRequest || command == kAutostart ||
           command == kNowPlaying || command == kSpeakTaunts;
}

bool RunSoundCommand(std::string_view command, Game& game, SdlHost& host) {
    if (!IsSoundCommand(command)) return false;
    // The host may have no sound, so this can be null and is tested before each use. The options
    // still change without it, and the command still counts as handled.
    GameSound* sound = host.Sound();
    if (command == kVolumes) {
        host.ShowMsgBox(
            "The volume of the music and the sounds follows your desktop's sound settings: adjust it "
            "with the desktop's volume control (usually the speaker in the panel).",
            MsgBoxButtons::Ok, "Adjust volumes");
    } else if (command == kAutostart) {
        SoundOptions& options = game.SoundOptions();
        options.m_autoStartNextMidi = !options.m_autoStartNextMidi;
    } else if (command == kSpeakTaunts) {
        SoundOptions& options = game.SoundOptions();
        options.m_speakTaunts = !options.m_speakTaunts;
        host.Settings().Set("Sounds", "SpeakTaunts", options.m_speakTaunts ? "Y" : "N");
    } else if (command == kNext || command == kRequest) {
        // Called here as well as in NextPiece and RequestPiece so that the option is switched on
        // even when there is no sound object; their own call then returns at once.
        SwitchMusicOn(game, host);
        if (sound && command == kNext) NextPiece(game, host, *sound);
        if (sound && command == kRequest) RequestPiece(game, host, *sound);
    } else if (command == kNowPlaying) {
        // The entry's mark switches the jukebox on and off; the folder is kept either way.
        SoundOptions& options = game.SoundOptions();
        // With sound present the new state is the opposite of what the jukebox is doing, not of
        // the option. Music that is on while the jukebox stands still therefore stays on, and a
        // piece is started.
        options.m_musicOn = sound ? !sound->jukebox.IsRunning() : !options.m_musicOn;
        // A trailing "!" marks the music as off without losing the folder: a folder "Tunes" is
        // stored as "Tunes" when on and "Tunes!" when off.
        host.Settings().Set("Sounds", "Music", options.m_musicFolder + (options.m_musicOn ? "" : "!"));
        if (sound && options.m_musicOn) NextPiece(game, host, *sound);
        if (sound && !options.m_musicOn) sound->jukebox.Stop();
    } else if (sound) {
        ShowSettings(game, host, *sound);
    }
    return true;
}
