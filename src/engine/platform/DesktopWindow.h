#pragma once

#include <SDL.h>

#include <memory>
#include <optional>

#include "engine/draw/Canvas.h"
#include "engine/platform/Application.h"
#include "engine/platform/Renderer.h"

/// The window on the desktop, or its stand-in off the screen, and the events that come from it.
class DesktopWindow {
public:
    explicit DesktopWindow(const Application::Options& options);

    void Show();
    Image Capture();

    /// Hands the player's input on to `Input`.
    void PollEvents();
    bool IsClosing() const { return m_bClosing; }
    bool IsMinimised() const { return m_bMinimised; }

private:
    void SetIcon(const std::string& name);
    void DrawScene();

    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_WindowEvent& event);
    void HandleFinger(const SDL_TouchFingerEvent& event);
    void HandleKey(const SDL_KeyboardEvent& event);
    void FollowTextField();
    /// Where the logical screen lies in the window, in the units that the mouse is reported in.
    Letterbox View() const;

    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> m_hWindow;
    Renderer m_hRenderer;
    Canvas m_hCanvas;
    std::optional<Rect> m_hTextField;
    bool m_bComposing = false;
    bool m_bClosing = false;
    bool m_bMinimised = false;
};
