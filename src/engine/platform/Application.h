#pragma once

#include <memory>
#include <string>

#include "engine/draw/Image.h"

class DesktopWindow;

/// Shows the current `Scene` in a window, feeds it the player's input and drives its frames.
///
/// Where no window can be had, it throws a `std::runtime_error` whose message is one line for the player.
class Application {
public:
    struct Options {
        std::string title;
        /// The name of a picture.
        std::string icon;
        /// Draws off the screen, and sets nothing up until the first picture is wanted.
        bool headless = false;
        /// The window's first size, which also decides the shape of the `Screen`; 0 suits it to the desktop.
        int width = 0;
        int height = 0;
    };

    explicit Application(Options options);
    ~Application();

    /// Plays in real time until the window is closed or `Quit` is called.
    void Run();
    /// Plays one frame without drawing it.
    void Step(float seconds);
    /// Draws the scene as it stands into the window.
    void Draw();
    /// The scene as it stands, without the bars around it.
    Image Capture();
    bool SaveScreenshot(const std::string& path);

    /// Tells the scene that the game has gone to the background, where no frames are played, or come back.
    void SetPaused(bool paused);
    bool IsPaused() const { return m_bPaused; }

    /// Ends `Run` after the current frame.
    static void Quit();
    static bool IsQuitting();

private:
    DesktopWindow& Window();
    void PollWindow();

    Options m_hOptions;
    std::unique_ptr<DesktopWindow> m_hWindow;
    bool m_bPaused = false;
    bool m_bMinimised = false;
};
