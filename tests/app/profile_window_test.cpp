// The profile window over the real table: switching to another stored profile, a hostile name
// typed in, and deleting a profile (never the current one).
// With TAMB_SHOT_DIR set (and a display) the window is shown on it and pictures are saved there.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/main_window_commands.h"
#include "dialogs/menu_bar.h"
#include "dialogs/modal_box.h"
#include "dialogs/profile_window.h"
#include "dialogs/text_field.h"
#include "game/profile.h"
#include "model/players.h"
#include "platform/media/picture_file.h"
#include "platform/settings_store.h"
#include "window_test.h"

namespace {

// Switches, edits and deletes profiles through the profile window, then checks both the players in
// memory and the settings they are stored in. Each test starts with Sam as the current player and
// Ann as a second stored profile; keys in the store are the name, a dash and the field. Run
// answers the boxes by their number, so each handler is a script that follows the order in which
// the boxes open. The last test looks at a computer seat's details instead and sets its own
// handler.
class ProfileWindow : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) return;
        StartTable();
        SettingsStore& settings = host->Settings();
        for (const auto& [key, value] :
             std::vector<std::pair<std::string, std::string>>{{"Sam-Picture", "3"},
                                                              {"Sam-From", "Leeds"},
                                                              {"Sam-Info", "likes cats"},
                                                              {"Ann-Picture", "2"},
                                                              {"Ann-From", "Oslo"},
                                                              {"Ann-Info", "chess"},
                                                              {"Ann-Rating", "Gold (1700)"}})
            settings.Set(kProfileSection, key, value);
        // Statistics live in a different section under the same name prefix, so deleting Ann has
        // two sections to clear.
        settings.SetInt(kStatisticsSection, "Ann-Hands", 12);
        game->Players().SetMyOfflineName("Sam");
        // The store has to be filled before this call, which brings Sam's stored profile into the
        // game: his picture 3 is where the face test starts from.
        LoadProfileInfo(*game, "Sam");
    }
    void Press(const ModalBox& box, int answer) {
        // Buttons are found by answer code, so the test does not depend on their captions. If no
        // button has the code, nothing is clicked.
        for (const ModalButton& b : box.buttons)
            if (b.answer == answer) PushClick(*host, b.x + b.w / 2, b.y + b.h / 2);
    }
    // Runs the profile command; `act` answers each box that opens, given its number.
    void Run(const std::function<void(const ModalBox&, int)>& act) {
        AnswerBoxes(act);
        session->RunCommand("Change &name/profile...");
        host->afterPump = nullptr;
    }
};

}  // namespace

TEST_F(ProfileWindow, SwitchesToAnotherStoredProfile) {
    std::vector<std::string> captions, choices;
    std::string annLines;
    Run([&](const ModalBox& box, int n) {
        captions.push_back(box.caption);
        if (n == 0) {
            choices = box.choices;
            Shot("issue17-profile.png");
            // Picking a name shows its profile at once.
            box.field->SetText("Ann");
        } else if (n == 1) {
            // No key was sent to the first box: setting the name was enough to bring up Ann's
            // profile, and Return here accepts it.
            annLines = box.lines.front();
            PushKey(*host, "Return");
        }
    });
    EXPECT_EQ(captions, (std::vector<std::string>{"Player profile information for Sam",
                                                  "Player profile information for Ann"}));
    EXPECT_EQ(choices, (std::vector<std::string>{"Sam", "Ann"}));
    // All the details are one entry with line breaks in it; only its start is compared, so more
    // text may follow.
    EXPECT_EQ(annLines.rfind("Playing from: Oslo\nInfo (hobbies, email, AIM, ICQ, etc.): chess", 0), 0u)
        << annLines;
    const Players& players = game->Players();
    EXPECT_EQ(players.GetMyOfflineName(), "Ann");
    EXPECT_EQ(players.GetFrom(kSouth), "Oslo");
    EXPECT_EQ(players.GetPicture(kSouth), 2);
    EXPECT_EQ(host->Settings().Get("Player options", "South"), "Ann");
    EXPECT_EQ(host->Settings().Get(kProfileSection, "Sam-From"), "Leeds") << "Sam's profile stays as it was";
}

TEST_F(ProfileWindow, ChangeFacePicksARosterFaceForTheProfile) {
    std::vector<std::string> faces;
    Run([&](const ModalBox& box, int n) {
        if (n == 0 || n == 2) {
            // The profile window is box 0 and comes back as box 2 once a face is chosen, where OK
            // closes it.
            Press(box, n == 0 ? kProfileFace : kProfileOk);
        } else if (n == 1) {
            faces = box.choices;
            PushKey(*host, "Down");
            Shot("issue17-change-face.png");
            PushKey(*host, "Return");
        }
    });
    ASSERT_EQ(faces.size(), 8u);
    EXPECT_EQ(game->Players().GetPicture(kSouth), 4)
        << "Sam's face was the fourth personality's, then one down";
    EXPECT_EQ(host->Settings().Get(kProfileSection, "Sam-Picture"), "4");
}

TEST_F(ProfileWindow, AHostileNameStaysOneComponent) {
    Run([&](const ModalBox& box, int n) {
        if (n == 0) {
            box.field->SetText("../..//x");
            PushKey(*host, "Return");
        }
    });
    EXPECT_EQ(game->Players().GetMyOfflineName(), "x");
    // The name becomes part of the auto-save path, so dots and slashes left in it would move the
    // file to another folder.
    EXPECT_EQ(game->Players().AutoSaveFile(), "SaveGame/Hearts/x.txt");
}

TEST_F(ProfileWindow, DeletesAnotherProfileButNeverTheCurrentOne) {
    std::vector<std::string> texts;
    Run([&](const ModalBox& box, int n) {
        // Box 0 is left out, so texts starts with the refusal from box 1; the profile window in
        // box 2 adds the second entry and the question in box 3 the third.
        if (n > 0 && !box.lines.empty()) texts.push_back(box.lines.front());
        switch (n) {
            case 0:  // the current profile cannot go
                Press(box, 32);
                break;
            case 1:
                PushKey(*host, "Return");
                break;
            case 2:
                box.field->SetText("Ann");
                // The click waits in the queue until the handler returns, so the name set above is
                // already in the field when the deletion is asked for.
                Press(box, 32);
                break;
            case 3:
                Shot("issue17-profile-delete.png");
                PushKey(*host, "y");
                break;
            default:
                PushKey(*host, "Escape");
        }
    });
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0].rfind("Sorry, you cannot delete the current, active player.", 0), 0u) << texts[0];
    EXPECT_EQ(texts[2].rfind("Do you really want to delete Ann's player/profile?", 0), 0u) << texts[2];
    SettingsStore& settings = host->Settings();
    EXPECT_FALSE(settings.Has(kProfileSection, "Ann-Info"));
    EXPECT_FALSE(settings.Has(kStatisticsSection, "Ann-Hands"));
    // Deleting removes the profile's details and its statistics but leaves the rating in the
    // store.
    EXPECT_EQ(settings.Get(kProfileSection, "Ann-Rating"), "Gold (1700)");
    EXPECT_EQ(game->Players().GetMyOfflineName(), "Sam");
    EXPECT_EQ(settings.Get(kProfileSection, "Sam-Info"), "likes cats");
}

TEST_F(ProfileWindow, ComputerSeatDetailsShowTheStyleAndRating) {
    game->Players().SetPosition(kNorth, "Wes", false);
    std::string caption;
    std::vector<std::vector<std::string>> rows;
    host->afterPump = [&] {
        const ModalBox* box = host->OpenModal();
        // The caption doubles as a flag: once it is filled, later pumps of the same box do
        // nothing, so Return is sent once.
        if (!box || !caption.empty()) return;
        caption = box->caption;
        rows = box->table;
        Shot("issue17-player-details.png");
        PushKey(*host, "Return");
    };
    MenuItem item;
    item.caption = "Popup:Details";
    RunMainWindowCommand(item, *game, session->view, *host, kNorth);
    host->afterPump = nullptr;
    EXPECT_EQ(caption, "Details on Wes's playing style");
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front().front(), "Wes");
    EXPECT_EQ(rows.back(), (std::vector<std::string>{"Rating:", "Provisional bot (1000)"}));
}
