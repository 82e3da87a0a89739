// A host without a window: a virtual clock that sleeping advances, dialogs answered from a
// script, and a transcript of what the engine asked for. Tests and --simulate run on it.
#pragma once

#include "model/sound_slot.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cards/general_random.h"
#include "game/host.h"

class HeadlessHost : public Host {
public:
    // Settings live in memory; the user root is a fresh temporary folder removed at the end,
    // so nothing touches the player's own files. The data root is $TAMB_DATA_DIR when set.
    explicit HeadlessHost(uint64_t randomSeed = 1);
    ~HeadlessHost() override;
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;

    void PumpMessages() override;
    int64_t TickCount() const override { return m_now; }
    void Sleep(int64_t ms) override;

    void Redraw(TablePart part, Seat seat) override;
    void PresentTable() override { ++presents; }
    void SetStatusText(const std::string& text, bool contrast) override;
    void SetPrompt(const std::string& text) override;
    void PlaySoundSlot(SoundSlot slot) override;
    void ShowSmiles(const std::array<bool, 4>& faces) override { smiles.push_back(faces); }
    void ShowTaunt(Seat seat, const std::string& text) override {
        if (!text.empty()) taunts.push_back({seat, text});
    }
    void AddChat(const std::string& text) override { chatLines.push_back(text); }
    void ClearChat() override { chatLines.clear(); }
    void ShowChatPanel(bool on) override { chatPanelShown = on; }
    void AnimateDeal(Seat dealer, int passes) override { dealsShown.push_back({dealer, passes}); }

    int ShowMsgBox(const std::string& text, MsgBoxButtons buttons, const std::string& title) override;
    bool AskYesNo(const std::string& question) override;
    bool ShowScoreDialog(const ScoreDialogInfo& info) override;
    bool AskShotChoice(const ShotInfo& info) override;
    void ShowWinnerDialog(const WinnerInfo& info) override;
    std::optional<std::string> InputText(const std::string& prompt, const std::string& initial) override;
    std::optional<std::string> ChooseFile(const std::string& title, const std::string& gameFolder,
                                          bool forSaving) override;

    SettingsStore& Settings() override { return *m_settings; }
    const GameFolders& Folders() const override { return *m_folders; }
    bool PicturesLoaded() const override { return true; }
    GeneralRandom& Random() override { return m_random; }

    // --- Script ---
    // Runs at every pump: a test plays South's part from here (choose a card, set a flag).
    std::function<void()> onPump;
    // Answers given in order; when a queue is empty the default answer is used
    // (message box: OK for Ok/OkCancel, Yes otherwise; yes/no: yes; shot: give points;
    // text and file: cancelled).
    std::deque<int> msgBoxAnswers;
    std::deque<bool> yesNoAnswers;
    std::deque<bool> shotAnswers;
    std::deque<bool> repassAnswers;  // the hand-results box: pass this hand again (default no)
    std::deque<std::optional<std::string>> textAnswers;
    // Off for long simulations: nothing is kept but the counters.
    bool recordTranscript = true;

    // --- What the engine did ---
    std::vector<std::string> transcript;  // one line per dialog: "msgbox: <text>", "yesno: <q>", ...
    std::vector<SoundSlot> sounds;
    std::vector<std::array<bool, 4>> smiles;  // after each trick
    std::vector<std::pair<Seat, std::string>> taunts;
    std::vector<std::string> chatLines;
    bool chatPanelShown = false;
    struct DealShown {
        Seat dealer = kNoSeat;
        int passes = 0;
        bool operator==(const DealShown&) const = default;
    };
    std::vector<DealShown> dealsShown;
    std::vector<std::string> statusTexts;
    std::vector<std::string> prompts;
    std::vector<ScoreDialogInfo> scoreDialogs;
    std::vector<WinnerInfo> winnerDialogs;
    int64_t pumps = 0;
    int64_t redraws = 0;
    int64_t presents = 0;
    std::string lastStatus;

private:
    void Note(std::string line);

    int64_t m_now = 1000;
    GeneralRandom m_random;
    std::filesystem::path m_tempRoot;
    std::unique_ptr<SettingsStore> m_settings;
    std::unique_ptr<GameFolders> m_folders;
};
