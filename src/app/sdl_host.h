// The program's host: one SDL main window on the one thread. Every wait pumps SDL events
// and sleeps in slices of at most 10 ms, so the window never stops answering.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "core/general_random.h"
#include "core/host.h"
#include "platform/game_folders.h"
#include "platform/settings_store.h"

class SdlHost : public Host {
public:
    SdlHost(GameFolders folders, std::filesystem::path settingsFile);
    ~SdlHost() override;
    SdlHost(const SdlHost&) = delete;
    SdlHost& operator=(const SdlHost&) = delete;

    // Starts SDL video and opens the main window; false (with SDL's reason) when it cannot.
    bool OpenMainWindow(std::string* error);
    SDL_Window* MainWindow() const { return m_window; }
    bool QuitRequested() const { return m_quitRequested; }
    // Called after the events of a pump when the window needs painting.
    std::function<void(SDL_Surface*)> onPaint;

    void PumpMessages() override;
    int64_t TickCount() const override;
    void Sleep(int64_t ms) override;
    bool IsMainWindowMinimised() const override;

    void Redraw(TablePart part, int16_t seat) override;
    void PresentTable() override;
    void SetStatusText(const std::string& text, bool contrast) override;
    void SetPrompt(const std::string& text) override;
    void PlaySoundSlot(int16_t slot) override;

    int ShowMsgBox(const std::string& text, MsgBoxButtons buttons, const std::string& title) override;
    bool AskYesNo(const std::string& question) override;
    void ShowScoreDialog(const ScoreDialogInfo& info) override;
    bool AskShotChoice(const ShotInfo& info) override;
    void ShowWinnerDialog(const WinnerInfo& info) override;
    std::optional<std::string> InputText(const std::string& prompt, const std::string& initial) override;
    std::optional<std::string> ChooseFile(const std::string& title, const std::string& gameFolder,
                                          bool forSaving) override;

    SettingsStore& Settings() override { return m_settings; }
    const GameFolders& Folders() const override { return m_folders; }
    bool PicturesLoaded() const override { return true; }
    GeneralRandom& Random() override { return m_random; }

    // Paints now and shows the result.
    void Paint();

private:
    GameFolders m_folders;
    SettingsStore m_settings;
    GeneralRandom m_random;
    SDL_Window* m_window = nullptr;
    bool m_sdlStarted = false;
    bool m_quitRequested = false;
    bool m_needsPaint = true;
    std::string m_status;
};
