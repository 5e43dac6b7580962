/*
 * Turns SDL's events into calls on Input::Inject and into the closing and minimised flags that
 * Application reads after polling. PollEvents first matches SDL's text input to the current text
 * field, then empties the queue through Handle, which passes window, finger and key events to
 * their own methods. Pointer positions go through View() to become layout coordinates.
 * m_bComposing links the text events to HandleKey, which ignores keys while it is set.
 */
#include <map>

#include "engine/input/Input.h"
#include "engine/platform/DesktopWindow.h"

namespace {

// Keys without an entry here are ignored by HandleKey. Several key codes may share one Key, as
// both Enter keys do.
const std::map<SDL_Keycode, Key> kKeys{
    {SDLK_ESCAPE, Key::Back},
    {SDLK_AC_BACK, Key::Back},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_TAB, Key::Tab},
    {SDLK_SPACE, Key::Space},
    {SDLK_s, Key::S},
    {SDLK_m, Key::M},
};

void Paste() {
    // SDL hands over a copy that the caller must release with SDL_free.
    char* text = SDL_GetClipboardText();
    Input::Inject::Type(text);
    SDL_free(text);
}

}  // namespace

void DesktopWindow::PollEvents() {
    FollowTextField();
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void DesktopWindow::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: m_bClosing = true; break;
        case SDL_WINDOWEVENT: HandleWindow(event.window); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                const auto inject = event.type == SDL_MOUSEBUTTONDOWN ? Input::Inject::Press : Input::Inject::Release;
                // In an 800 by 600 window, a click at (400, 300) becomes (0, 0), the centre of the
                // layout.
                inject(View().ToScreen({event.button.x, event.button.y}), 0);
            }
            break;
        case SDL_MOUSEMOTION: Input::Inject::Move(View().ToScreen({event.motion.x, event.motion.y})); break;
        case SDL_MOUSEWHEEL: Input::Inject::Wheel({event.wheel.preciseX, event.wheel.preciseY}); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(event.tfinger); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: HandleKey(event.key); break;
        case SDL_TEXTINPUT:
            // Committed text ends the composition, so the keys count again.
            m_bComposing = false;
            Input::Inject::Type(event.text.text);
            break;
        case SDL_TEXTEDITING:
            // An empty text means that the composition was emptied or cancelled.
            m_bComposing = event.edit.text[0] != '\0';
            Input::Inject::Compose(event.edit.text);
            break;
        default: break;
    }
}

void DesktopWindow::HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: m_bMinimised = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: m_bMinimised = false; break;
        default: break;
    }
}

void DesktopWindow::HandleFinger(const SDL_TouchFingerEvent& event) {
    // Only touch screens pass. A touchpad's fingers do not point at places in the window, and it
    // already moves the mouse.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    SDL_Point size;
    SDL_GetWindowSize(m_hWindow.get(), &size.x, &size.y);
    // SDL gives finger positions as fractions of the window, so x = 0.25 in a window 800 wide is
    // 200.
    const Vec2 position = View().ToScreen({event.x * size.x, event.y * size.y});
    // Finger 0 is the mouse.
    const int finger = static_cast<int>(event.fingerId & 0xFFFFFF) + 1;
    if (event.type == SDL_FINGERDOWN) return Input::Inject::Press(position, finger);
    if (event.type == SDL_FINGERUP) return Input::Inject::Release(position, finger);
    Input::Inject::Move(position, finger);
}

void DesktopWindow::HandleKey(const SDL_KeyboardEvent& event) {
    // While the input method puts a letter together, the keys are its own.
    if (m_bComposing) return;
    const bool down = event.type == SDL_KEYDOWN;
    // Without a text field or Ctrl, V finds no entry in kKeys and is dropped.
    if (down && m_hTextField && event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL)) return Paste();
    const auto key = kKeys.find(event.keysym.sym);
    if (key == kKeys.end()) return;
    // SDL also sends SDL_KEYDOWN for repeats of a held key, and each one is passed on.
    if (down) return Input::Inject::KeyDown(key->second);
    Input::Inject::KeyUp(key->second);
}

void DesktopWindow::FollowTextField() {
    // Returns unless the field has changed, so text input is not restarted on every poll.
    if (Input::TextInputField() == m_hTextField) return;
    m_hTextField = Input::TextInputField();
    // A composition left over from the previous field would otherwise keep the keys blocked.
    m_bComposing = false;
    if (!m_hTextField) return SDL_StopTextInput();
    // Tells the input method where the field lies, so that it can place its own window beside it.
    const auto field = View().ToWindow<SDL_Rect>(*m_hTextField);
    SDL_SetTextInputRect(&field);
    SDL_StartTextInput();
}

Letterbox DesktopWindow::View() const {
    SDL_Point size;
    // Asks for the window size and not the renderer's output size: on a high-density display 800
    // units may be 1600 pixels, and the mouse is reported in units.
    SDL_GetWindowSize(m_hWindow.get(), &size.x, &size.y);
    return {size.x, size.y};
}
