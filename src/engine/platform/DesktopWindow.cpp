#include "engine/platform/DesktopWindow.h"

#include <stdexcept>
#include <string>

#include "engine/draw/Pictures.h"

namespace {

// Leaves room for the title bar, and for panels that the desktop does not tell about.
constexpr float kShareOfDesktop = 0.9f;
constexpr float kSmallestScale = 0.4f;
constexpr char kNoDisplay[] = "Cannot open a window: there is no display";

SDL_Point ScreenSizeTimes(float scale) {
    return {ToInt32(std::round(Screen::Size().x * scale)), ToInt32(std::round(Screen::Size().y * scale))};
}

SDL_Point FirstSize(const Application::Options& options) {
    if (options.width > 0 && options.height > 0) return {options.width, options.height};
    SDL_Rect desktop;
    if (options.headless || SDL_GetDisplayUsableBounds(0, &desktop) != 0) return ScreenSizeTimes(1);
    return ScreenSizeTimes(Letterbox(desktop.w, desktop.h).Scale() * kShareOfDesktop);
}

/// The kinds of display that the environment names, in SDL's own order of preference.
std::string NamedDisplays() {
    std::string drivers = SDL_getenv("DISPLAY") ? "x11" : "";
    if (SDL_getenv("WAYLAND_DISPLAY")) drivers += drivers.empty() ? "wayland" : ",wayland";
    return drivers;
}

// Video and OpenGL are never shut down: the drivers lose memory when they are unloaded.
void StartVideo(bool headless) {
    if (headless) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const bool driverChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    // SDL's own search would try every kind of display, print complaints about those that are not there, and fall back
    // on drawing to nowhere, which nobody wants unless they asked for it.
    if (!driverChosen) {
        const std::string drivers = NamedDisplays();
        if (drivers.empty()) throw std::runtime_error(kNoDisplay);
        SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (!driverChosen) throw std::runtime_error(std::string(kNoDisplay) + " that can be reached");
        throw std::runtime_error(std::string("Cannot open a window: ") + SDL_GetError());
    }
    // A failure shows again, and is reported, when the window is opened.
    SDL_GL_LoadLibrary(nullptr);
}

SDL_Window* OpenWindow(const Application::Options& options) {
    StartVideo(options.headless);
    const SDL_Point size = FirstSize(options);
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                          size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) throw std::runtime_error(std::string("Cannot open an OpenGL window: ") + SDL_GetError());
    return window;
}

}  // namespace

DesktopWindow::DesktopWindow(const Application::Options& options)
    : m_hWindow(OpenWindow(options), SDL_DestroyWindow), m_hRenderer(m_hWindow.get()) {
    if (options.headless) return;
    const SDL_Point smallest = ScreenSizeTimes(kSmallestScale);
    SDL_SetWindowMinimumSize(m_hWindow.get(), smallest.x, smallest.y);
    SetIcon(options.icon);
    SDL_StopTextInput();
}

void DesktopWindow::Show() {
    DrawScene();
    m_hRenderer.Present(Time::VSync());
}

Image DesktopWindow::Capture() {
    DrawScene();
    return m_hRenderer.ReadScreen();
}

void DesktopWindow::SetIcon(const std::string& name) {
    const PicturePtr picture = Pictures::Find(name);
    if (!picture) return;
    Image image = picture->Rasterise(1);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), image.width, image.height, 32,
                                                              image.Pitch(), SDL_PIXELFORMAT_ARGB8888);
    SDL_SetWindowIcon(m_hWindow.get(), surface);
    SDL_FreeSurface(surface);
}

void DesktopWindow::DrawScene() {
    m_hCanvas.DrawScene();
    m_hRenderer.Draw(m_hCanvas);
}
