/*
 * Stands in for the window, the clock and the player. Time moves only in Sleep, and each dialog
 * notes its question, then takes the front answer of its queue or falls back to a default. Control
 * returns to the script through onPump, which runs inside the game's own waiting. The temporary
 * folder lives exactly as long as the host.
 */
#include "game/headless_host.h"

#include <cstdlib>
#include <system_error>

#include "platform/game_folders.h"
#include "platform/settings_store.h"

namespace {

std::filesystem::path MakeTempRoot() {
    // With an error code the lookup reports failure instead of throwing, and /tmp serves in its
    // place.
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string pattern = (base / "tambhearts-headless-XXXXXX").string();
    // mkdtemp writes the final name over the six X characters, so the pattern must be a writable
    // string. An empty path tells the caller that no folder was made.
    if (mkdtemp(pattern.data()) == nullptr) return {};
    return pattern;
}

}  // namespace

HeadlessHost::HeadlessHost(uint64_t randomSeed) : m_random(randomSeed), m_tempRoot(MakeTempRoot()) {
    m_settings = std::make_unique<SettingsStore>();
    const char* data = std::getenv("TAMB_DATA_DIR");
    m_folders = std::make_unique<GameFolders>(data ? std::filesystem::path(data) : std::filesystem::path(),
                                              m_tempRoot / "user");
}

HeadlessHost::~HeadlessHost() {
    // An empty root means there is nothing to remove. The error code keeps a failed removal from
    // throwing out of the destructor.
    if (!m_tempRoot.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(m_tempRoot, ec);
    }
}

void HeadlessHost::PumpMessages() {
    ++pumps;
    if (onPump) onPump();
}

void HeadlessHost::Sleep(int64_t ms) {
    // A negative wait counts as none, so the clock cannot run backwards: from 1000, Sleep(50)
    // gives 1050 and Sleep(-5) leaves it there.
    m_now += ms > 0 ? ms : 0;
}

void HeadlessHost::Redraw(TablePart, Seat) {
    ++redraws;
}

void HeadlessHost::SetStatusText(const std::string& text, bool) {
    // The last status is kept even when the transcript is off.
    lastStatus = text;
    if (recordTranscript) statusTexts.push_back(text);
}

void HeadlessHost::SetPrompt(const std::string& text) {
    if (recordTranscript) prompts.push_back(text);
}

void HeadlessHost::PlaySoundSlot(SoundSlot slot) {
    if (recordTranscript) sounds.push_back(slot);
}

void HeadlessHost::Note(std::string line) {
    if (recordTranscript) transcript.push_back(std::move(line));
}

int HeadlessHost::ShowMsgBox(const std::string& text, MsgBoxButtons buttons, const std::string&) {
    Note("msgbox: " + text);
    if (!msgBoxAnswers.empty()) {
        int answer = msgBoxAnswers.front();
        msgBoxAnswers.pop_front();
        return answer;
    }
    return (buttons == MsgBoxButtons::Ok || buttons == MsgBoxButtons::OkCancel) ? kAnswerOk : kAnswerYes;
}

bool HeadlessHost::AskYesNo(const std::string& question) {
    Note("yesno: " + question);
    if (yesNoAnswers.empty()) return true;
    bool answer = yesNoAnswers.front();
    yesNoAnswers.pop_front();
    return answer;
}

bool HeadlessHost::ShowScoreDialog(const ScoreDialogInfo& info) {
    Note("score: " + info.caption);
    if (recordTranscript) scoreDialogs.push_back(info);
    if (repassAnswers.empty()) return false;
    // The box uses up one answer even when no repass is offered, and a scripted yes then counts as
    // no.
    const bool answer = repassAnswers.front() && info.offerRepass;
    repassAnswers.pop_front();
    return answer;
}

bool HeadlessHost::AskShotChoice(const ShotInfo& info) {
    Note(std::string("shot: ") + (info.isSun ? "sun " : "moon ") + std::to_string(info.bonus));
    if (shotAnswers.empty()) return true;
    bool answer = shotAnswers.front();
    shotAnswers.pop_front();
    return answer;
}

void HeadlessHost::ShowWinnerDialog(const WinnerInfo& info) {
    Note("winner: " + info.text);
    if (recordTranscript) winnerDialogs.push_back(info);
}

std::optional<std::string> HeadlessHost::InputText(const std::string& prompt, const std::string&) {
    Note("input: " + prompt);
    if (textAnswers.empty()) return std::nullopt;
    auto answer = textAnswers.front();
    textAnswers.pop_front();
    return answer;
}

std::optional<std::string> HeadlessHost::ChooseFile(const std::string& title, const std::string&, bool) {
    Note("file: " + title);
    // Shares its queue with InputText, so scripted texts and file names must stand in the order in
    // which they are asked for. An entry of nullopt cancels that one question.
    if (textAnswers.empty()) return std::nullopt;
    auto answer = textAnswers.front();
    textAnswers.pop_front();
    return answer;
}
