/*
 * Shows choices as pictures in modal windows over the table and turns the picked one into a
 * command or a stored option. The menus describe themselves in a MenuSpec and go through
 * PromptMenu, which answers with a picture's name; the picker builds its own window because it
 * also handles help and adding a file. Guards kept in the host stop a menu or picker from opening
 * over itself while its modal loop runs. A change of option is stored first, and then the images,
 * the layout and the table are renewed from it.
 */
#include "app/picture_menus.h"

#include <cctype>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "app/sdl_host.h"
#include "dialogs/modal_box.h"
#include "dialogs/picture_menu.h"
#include "game/deck.h"
#include "game/game.h"
#include "game/options.h"
#include "platform/game_folders.h"
#include "view/game_files.h"
#include "view/table_view.h"

namespace {

// Sets a guard for as long as a menu runs.
class Guard {
public:
    // The old value is neither checked nor kept, and the destructor always clears the flag. Test
    // the flag before making a Guard: a second one on the same flag would clear it while the first
    // menu is still up.
    explicit Guard(bool& flag) : m_flag(flag) { m_flag = true; }
    ~Guard() { m_flag = false; }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

private:
    bool& m_flag;
};

// The status bar shows what the window is for while it is up, and what it said before afterwards.
class StatusWhile {
public:
    // The old text is read in the initialiser list, before the body replaces it; reading it later
    // would save the new text.
    StatusWhile(SdlHost& host, TableView& view, const std::string& text)
        : m_host(host), m_view(view), m_before(view.GetStatbarText()) {
        m_host.SetStatusText(text, false);
    }
    // Runs however the scope is left, so an early return also puts the old text back.
    ~StatusWhile() {
        m_host.SetStatusText(m_before, false);
        m_view.RedrawTable();
    }
    StatusWhile(const StatusWhile&) = delete;
    StatusWhile& operator=(const StatusWhile&) = delete;

private:
    SdlHost& m_host;
    TableView& m_view;
    std::string m_before;
};

// What PromptMenu needs for one menu. An empty caption function shows the picture's name as it is,
// and an empty enabled function leaves every picture enabled.
struct MenuSpec {
    std::string title;
    std::string pattern;  // inside "Images"
    std::vector<std::string> order;
    std::string prefix;
    std::function<std::string(const std::string&)> caption;
    std::function<bool(const std::string&)> enabled;
};

// Offers the named pictures and answers the chosen one's name, "" for none.
std::string PromptMenu(TableView& view, SdlHost& host, const MenuSpec& spec) {
    // An empty order opens no window at all, unlike an order for which no picture files were
    // found.
    if (spec.order.empty()) return "";
    StatusWhile status(host, view, spec.title);
    std::vector<std::string> files;
    view.Files().ListGameFiles(files, GamePath("Images", spec.pattern));
    // The choices below are built one for one from this list, so a position in the window is also
    // a position here.
    const std::vector<MenuPicture> shown = OrderMenuPictures(files, spec.order, spec.prefix);
    std::vector<PictureChoice> pictures;
    for (const MenuPicture& entry : shown) {
        PictureChoice choice;
        view.Files().SafeFindLoadPicture(choice.picture, GamePath("Images", entry.file), false);
        choice.caption = spec.caption ? spec.caption(entry.name) : entry.name;
        choice.enabled = !spec.enabled || spec.enabled(entry.name);
        pictures.push_back(std::move(choice));
    }
    // Nothing to show still shows the window, with one empty picture that chooses nothing.
    if (pictures.empty()) pictures.push_back(PictureChoice{});
    PictureWindow window(spec.title, std::move(pictures), true);
    ModalBox box = PictureWindowBox(window);
    const int answer = host.RunModal(box);
    if (answer < 1 || answer > int(shown.size())) return "";
    return shown[size_t(answer - 1)].name;
}

// Puts a space before a capital that follows a small letter: "NewGame" becomes "New Game", while
// two capitals in a row stay together. The casts are needed because the character tests are
// undefined for negative char values.
std::string Spaced(const std::string& name) {
    std::string out;
    for (size_t i = 0; i < name.size(); ++i) {
        if (i > 0 && std::isupper(static_cast<unsigned char>(name[i])) &&
            std::islower(static_cast<unsigned char>(name[i - 1])))
            out += ' ';
        out += name[i];
    }
    return out;
}

}  // namespace

// Looks up the command's exact name, with its ampersand and dots: "NewGame" gives "&New Game...".
// A name not in the table is taken to be the command itself.
std::string GameMenuCommand(const std::string& name) {
    static const std::pair<const char*, const char*> kCommands[] = {
        {"NewGame", "&New Game..."}, {"Practice", "Practice..."}, {"Exit", "E&xit"},
        {"Settings", "Settings"},    {"History", "History..."},   {"Help", "Help"}};
    for (const auto& [picture, command] : kCommands)
        if (name == picture) return command;
    return name;
}

void ShowGameMenu(Game&, TableView& view, SdlHost& host, const PictureMenuHooks& hooks) {
    if (host.pictureGuards.menuOpen) return;
    Guard guard(host.pictureGuards.menuOpen);
    view.RedrawTable();
    // The enabled test maps the name the same way as the run below, so a picture is judged by the
    // command it would start. The lambda refers to hooks, which is fine because spec does not
    // outlive this call.
    MenuSpec spec{
        "Game Menu",
        "butGameMenu*.gif",
        GameMenuOrder(),
        "butGameMenu",
        Spaced,
        [&hooks](const std::string& name) { return !hooks.built || hooks.built(GameMenuCommand(name)); }};
    // The dialogs a command opens offer Back, which shows the menu again.
    for (;;) {
        const std::string chosen = PromptMenu(view, host, spec);
        // The menu comes back only when run answers true. Choosing nothing, having no run hook or
        // a command that ends normally all close it.
        if (chosen.empty() || !hooks.run || !hooks.run(GameMenuCommand(chosen))) break;
    }
    view.RedrawTable();
}

bool PromptGameVariation(Game& game, TableView& view, SdlHost& host, const PictureMenuHooks& hooks) {
    // Inside the game menu its choice of a new game stands: the rules in force carry on.
    if (host.pictureGuards.menuOpen) return true;
    Guard guard(host.pictureGuards.menuOpen);
    Options& options = game.Options();
    // Kept apart from the spec because the fallback after the loop needs its first entry.
    const std::vector<std::string> order = VariationMenuOrder(options.GetPresetNames(false));
    view.RedrawTable();
    MenuSpec spec{"Select the Game Variation to Play",
                  "WQ_Opt*.gif",
                  order,
                  "_Opt",
                  [&options](const std::string& name) {
                      return VariationCaption(
                          name, [&options](const std::string& n) { return options.GetPresetDesc(n); });
                  },
                  [&hooks](const std::string& name) {
                      if (name == "Art") return !hooks.built || hooks.built("Art Settings...");
                      if (name == "Custom") return !hooks.built || hooks.built("Game Rules...");
                      return true;
                  }};
    // This becomes the result. It stays true when the art or rules dialog ends without going back,
    // so a new game follows then too, with no preset applied by this loop.
    bool chosen = false;
    for (;;) {
        const std::string name = PromptMenu(view, host, spec);
        // Only the last showing counts: Escape after coming back from a dialog chooses nothing.
        chosen = !name.empty();
        if (!chosen) break;
        // Back from the art or the rules dialog offers the variations again.
        if (name == "Art" || name == "Custom") {
            if (hooks.run && hooks.run(name == "Art" ? "Art Settings..." : "Game Rules...")) continue;
            break;
        }
        options.SetGameToPreset(name);
        break;
    }
    // Makes sure some rules are in force even after Escape: with no preset name held, the first
    // variation of the menu is taken. The result still says that nothing was chosen.
    if (options.m_cachedPresetName.empty() && !order.empty()) options.SetGameToPreset(order.front());
    host.Relayout();
    view.SizeFaces();
    view.RedrawTable();
    return chosen;
}

void PromptCoach(Game& game, TableView& view, SdlHost& host, const PictureMenuHooks& hooks) {
    if (host.pictureGuards.menuOpen) return;
    Guard guard(host.pictureGuards.menuOpen);
    Options& options = game.Options();
    // Read before the menu runs, because the command itself changes the option and its result does
    // not say whether it did.
    const std::string before = options.GetOpt("Hlp");
    view.RedrawTable();
    MenuSpec spec{"Select the coach to suggest hints",
                  "butCoach*.gif",
                  CoachMenuOrder(),
                  "butCoach",
                  [](const std::string& name) { return name + " suggests your hints"; },
                  [&hooks](const std::string& name) { return !hooks.built || hooks.built(name); }};
    const std::string chosen = PromptMenu(view, host, spec);
    // The picture's name is the command's name here, with no mapping as in the game menu.
    if (!chosen.empty() && hooks.run) hooks.run(chosen);
    // The coach's portrait shows beside the hints.
    if (options.GetOpt("Hlp") != before) view.LoadImageSet(false);
    view.RedrawTable();
}

void RunPicturePicker(Game& game, TableView& view, SdlHost& host, PickerKind kind,
                      const PictureMenuHooks& hooks) {
    // The kind is used as an index into three flags, so its values must stay within 0 to 2 unless
    // the array grows.
    bool& running = host.pictureGuards.pickerOpen[static_cast<int>(kind)];
    if (running) return;
    Guard guard(running);
    const PickerInfo& info = InfoOf(kind);
    std::string chosen;
    std::vector<std::string> files;
    {
        // The inner block ends the status text and the window before the option is stored and the
        // images are loaded again.
        StatusWhile status(host, view, info.statusText);
        view.Files().ListGameFiles(files, GamePath(info.folder, "*.gif"));
        const Deck& deck = game.Deck();
        const CellSize cell = CardPreviewCell(deck.m_scaleFactor, deck.m_cardX, deck.m_cardY);
        std::vector<PictureChoice> pictures;
        // Each file gets an entry whether or not its picture loaded, so answer n still means
        // files[n - 1].
        for (const std::string& file : files) {
            Surface loaded;
            view.Files().SafeFindLoadPicture(loaded, GamePath(info.folder, file), false);
            PictureChoice choice;
            choice.picture = PickerPreview(kind, loaded, cell);
            choice.caption = PickerCaption(file);
            choice.label = choice.caption;
            pictures.push_back(std::move(choice));
        }
        PictureWindow window(info.statusText, std::move(pictures), false);
        // The window outlives the loop, and only the box around it is made anew after help, a
        // cancelled path or a failed import.
        for (;;) {
            ModalBox box = PictureWindowBox(window);
            const int answer = host.RunModal(box);
            // Picture numbers are tested first, so the help and browse answers must lie outside 1
            // to the number of files.
            if (answer >= 1 && answer <= int(files.size())) {
                chosen = files[size_t(answer - 1)];
                break;
            }
            if (answer == kPictureHelp) {
                if (hooks.run) hooks.run("Help");
                continue;
            }
            if (answer != kPictureBrowse) break;
            // A picture of the player's own, from anywhere, is kept in the game's own folder.
            const std::optional<std::string> path = host.InputText(
                "Type the full path of the picture file to add (.gif, .png, .jpg or .bmp):", "");
            if (!path || path->empty()) continue;
            std::string error;
            // An empty name means the import failed; the reason is shown and the picker opens
            // again.
            const std::string name = ImportPicture(host.Folders(), kind, *path, &error);
            if (name.empty()) {
                host.ShowMsgBox(error, MsgBoxButtons::Ok, info.title);
                continue;
            }
            chosen = name;
            break;
        }
    }
    // Leaving without a choice touches neither the option nor the images.
    if (chosen.empty()) return;
    // The name stored is the resolved one, which need not be the picked file; the host's random
    // numbers are handed in for that.
    const std::string name = ResolvePickedName(kind, chosen, files, host.Random());
    game.Options().SetOpt(info.optionKey, name);
    view.LoadImageSet(false);
    host.Relayout();
    view.SizeFaces();
    view.RedrawTable();
}
