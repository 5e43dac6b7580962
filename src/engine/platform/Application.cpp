/*
 * Runs the game loop: each turn polls the window, ticks the scene, draws, and sleeps until the
 * next frame is due. Every use of the window goes through Window(), which creates it on first
 * need. Minimising or restoring the window pauses or resumes the scene. The quit flag belongs to
 * the process rather than to one Application, and constructing an Application clears it.
 */
#include "engine/platform/Application.h"

#include <chrono>
#include <thread>
#include <utility>

#include "engine/draw/Screen.h"
#include "engine/platform/DesktopWindow.h"
#include "engine/scene/Scene.h"
#include "engine/system/Files.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kPausedPollInterval = std::chrono::milliseconds(100);

bool quitting = false;

Clock::duration FrameInterval() {
    // A rate of 60 gives a sixtieth of a second; zero or less gives no interval, so Run does not
    // wait between frames.
    const int rate = Time::TargetFrameRate();
    return rate > 0 ? Clock::duration(std::chrono::seconds(1)) / rate : Clock::duration();
}

}  // namespace

Application::Application(Options options) : m_hOptions(std::move(options)) {
    quitting = false;
    // Must come before the window is made, because its first and smallest sizes are worked out
    // from the Screen.
    Screen::SetDeviceSize(m_hOptions.width, m_hOptions.height);
    if (!m_hOptions.headless) Window();
}

// Defined here because the header only declares DesktopWindow, and the unique_ptr needs the full
// type to delete it.
Application::~Application() = default;

void Application::Run() {
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point nextFrame = lastFrame;
    while (!quitting) {
        if (m_bPaused) {
            std::this_thread::sleep_for(kPausedPollInterval);
            PollWindow();
            // Moves the clock along, so that the first step after a pause does not count the whole
            // pause as elapsed time.
            lastFrame = Clock::now();
            continue;
        }
        const Clock::time_point now = Clock::now();
        Step(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count());
        Draw();
        // A late frame is not made up for by hurrying the next ones.
        nextFrame = std::max(nextFrame + FrameInterval(), Clock::now());
        std::this_thread::sleep_until(nextFrame);
    }
}

void Application::Step(float seconds) {
    PollWindow();
    // Checked after polling, which may just have paused or resumed the game.
    if (!m_bPaused) Scene::Instance().Tick(seconds);
}

void Application::Draw() {
    if (!m_bMinimised) Window().Show();
}

Image Application::Capture() {
    return Window().Capture();
}

bool Application::SaveScreenshot(const std::string& path) {
    return Files::Write(path, Capture().ToPng());
}

void Application::SetPaused(bool paused) {
    if (std::exchange(m_bPaused, paused) != paused) Scene::Instance().NotifyPause(paused);
}

void Application::Quit() {
    quitting = true;
}

bool Application::IsQuitting() {
    return quitting;
}

DesktopWindow& Application::Window() {
    if (!m_hWindow) m_hWindow = std::make_unique<DesktopWindow>(m_hOptions);
    return *m_hWindow;
}

void Application::PollWindow() {
    if (m_hOptions.headless) return;
    Window().PollEvents();
    if (Window().IsClosing()) Quit();
    // Acts only on a change, so a pause set through SetPaused is not overruled on every frame.
    if (Window().IsMinimised() == m_bMinimised) return;
    m_bMinimised = !m_bMinimised;
    SetPaused(m_bMinimised);
}
