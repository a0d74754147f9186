/*
 * Turns each SDL event into calls on the runtime or the button keys, and hands the loop only the
 * two results it must act on itself. Mouse and touch share press and release, told apart by
 * pointer number. A press that a web view takes is remembered, so that its release is kept from
 * the game as well.
 */
#include "desktop/Input.h"

#include "art/WebViewLook.h"
#include "desktop/Frame.h"

namespace desktop {

namespace {

// F11, or Enter with Alt held.
bool isFullscreenKey(const SDL_Keysym& key) {
  const bool enter = key.scancode == SDL_SCANCODE_RETURN || key.scancode == SDL_SCANCODE_KP_ENTER;
  return key.scancode == SDL_SCANCODE_F11 || (enter && (key.mod & KMOD_ALT) != 0);
}

// The key as the button table names it: SDL's name of the key the layout gives ("A", "Left").
std::string_view keyName(const SDL_Keysym& key) {
  // The view points into SDL's own storage, which a later SDL_GetKeyName call may overwrite, so
  // use it at once.
  return SDL_GetKeyName(key.sym);
}

}  // namespace

InputRouter::InputRouter(engine::Runtime& runtime, platform::RealWeb* web, art::ButtonKeys keys)
    : runtime_(runtime), web_(web), keys_(keys) {}

InputResult InputRouter::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return InputResult::Quit;
    // One physical touch arrives twice, as a finger and as a mouse made from it (and a mouse can
    // be made into a finger): only the original counts.
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
        press(kMousePointer, event.button.x, event.button.y);
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
        release(kMousePointer, event.button.x, event.button.y);
      }
      break;
    case SDL_FINGERDOWN:
      if (event.tfinger.touchId != SDL_MOUSE_TOUCHID) {
        // SDL gives finger positions as fractions of the window, so 0.5 across becomes 400 on the
        // 800 wide screen.
        press(fingerPointer(event.tfinger.fingerId), event.tfinger.x * kLogicalWidth,
              event.tfinger.y * kLogicalHeight);
      }
      break;
    case SDL_FINGERUP:
      if (event.tfinger.touchId != SDL_MOUSE_TOUCHID) {
        // Looked up before the erase: afterwards fingerPointer would hand out a new number, and
        // the release would not match its press.
        const int pointer = fingerPointer(event.tfinger.fingerId);
        fingers_.erase(event.tfinger.fingerId);
        release(pointer, event.tfinger.x * kLogicalWidth, event.tfinger.y * kLogicalHeight);
      }
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // The keys' releases would go to the other window.
        keys_.releaseAll(runtime_);
        runtime_.lifecycle(engine::Lifecycle::Deactivate);
      } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        runtime_.lifecycle(engine::Lifecycle::Activate);
      }
      break;
    case SDL_KEYDOWN:
      // A held key repeats its down event; without this, holding F11 would keep switching
      // fullscreen.
      if (event.key.repeat != 0) break;
      if (isFullscreenKey(event.key.keysym)) return InputResult::ToggleFullscreen;
      if (event.key.keysym.scancode == SDL_SCANCODE_AC_BACK ||
          event.key.keysym.scancode == SDL_SCANCODE_ESCAPE) {
        runtime_.lifecycle(engine::Lifecycle::Back);
        break;
      }
      keys_.press(runtime_, keyName(event.key.keysym));
      break;
    case SDL_KEYUP:
      keys_.release(runtime_, keyName(event.key.keysym));
      break;
    default:
      break;
  }
  return InputResult::Continue;
}

int InputRouter::fingerPointer(SDL_FingerID finger) {
  // Numbers count up from 1 and are not reused, clear of the mouse's 0: a finger given 1, lifted
  // and put down again, gets 2.
  if (const auto found = fingers_.find(finger); found != fingers_.end()) return found->second;
  const int pointer = nextPointer_++;
  fingers_.emplace(finger, pointer);
  return pointer;
}

void InputRouter::press(int pointer, double x, double y) {
  if (webViewTakes(x, y)) {
    toWebView_.insert(pointer);
    return;
  }
  runtime_.pointerDown(pointer, x, y);
}

void InputRouter::release(int pointer, double x, double y) {
  if (toWebView_.erase(pointer) > 0) return;
  runtime_.pointerUp(pointer, x, y);
}

bool InputRouter::webViewTakes(double x, double y) {
  if (web_ == nullptr) return false;
  // The first attached view under the point decides, even when followLink returns false. Right and
  // bottom edges are outside: a view at x 100, 50 wide, takes 149 but not 150.
  for (const platform::WebView* view : web_->webViews()) {
    if (!view->attached()) continue;
    const platform::Rect& r = view->rect();
    if (x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height) {
      return web_->followLink(view, art::webViewLink(view->url()));
    }
  }
  return false;
}

}  // namespace desktop
