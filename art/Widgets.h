#pragma once
// The game's palette and the pieces every screen is built from: backdrops, panels, buttons and
// small icons.
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "art/Looks.h"
#include "art/Scene.h"
#include "engine/Runtime.h"

namespace art {

namespace palette {
inline constexpr Color kInk{14, 16, 30};
inline constexpr Color kNightTop{10, 14, 36};
inline constexpr Color kNightBottom{58, 24, 70};
inline constexpr Color kFloor{24, 20, 40};
inline constexpr Color kGold{255, 198, 64};
inline constexpr Color kEmber{232, 92, 40};
inline constexpr Color kSteel{52, 104, 186};
inline constexpr Color kCrimson{168, 40, 56};
inline constexpr Color kJade{36, 150, 96};
inline constexpr Color kText{246, 244, 236};
inline constexpr Color kMuted{150, 150, 168};
inline constexpr Color kIdleFill{62, 64, 84};
inline constexpr Color kIdleEdge{100, 102, 124};
inline constexpr Color kPanel{20, 22, 44};
inline constexpr Color kPanelEdge{92, 96, 150};
inline constexpr Color kLifeFull{90, 220, 110};
inline constexpr Color kLifeLow{236, 60, 50};
}  // namespace palette

enum class ButtonTone { Primary, Secondary, Danger, Confirm };

struct ButtonFace {
  std::string caption;
  std::string detail;  // a smaller second line, or empty
  ButtonTone tone = ButtonTone::Secondary;
};

// The text sizes of a row of buttons: every caption of the row at one size and every detail at
// another, the largest at which each of the row's texts fits inside its button.
struct CaptionSizes {
  double caption = 0;
  double detail = 0;
};
// For buttons of the size of `button` (the smallest of the row) showing `faces`.
CaptionSizes captionSizes(std::span<const ButtonFace> faces, const Rect& button);
CaptionSizes captionSizes(std::initializer_list<ButtonFace> faces, const Rect& button);
// For caption and detail texts with the largest sizes they may take; a row whose buttons lay
// their texts out themselves.
CaptionSizes captionSizes(std::span<const std::string_view> captions,
                          std::span<const std::string_view> details, double width,
                          double largestCaption, double largestDetail);

// How far a button's texts keep from its sides: clear of the rim and the rounded corners.
inline constexpr double kButtonTextInset = 7;

// A labelled rounded button, its caption and detail at the row's sizes. An armed button is lit
// in its tone; an unarmed one is greyed, so a player sees when a press would do something.
void drawButton(const Pen& pen, const Rect& rect, const ButtonFace& face, bool armed,
                const CaptionSizes& sizes);
// A button of a row of one.
void drawButton(const Pen& pen, const Rect& rect, const ButtonFace& face, bool armed);
// The frame of a button without a caption, for buttons that carry an icon or a portrait.
void drawButtonBase(const Pen& pen, const Rect& rect, ButtonTone tone, bool armed);

// A screen background: sky gradient, distant arena lights and a floor from `floorY` down.
void drawBackdrop(const Pen& pen, Color top, Color bottom, double floorY);
// A dark panel with a thin edge.
void drawPanel(const Pen& pen, const Rect& rect, double radius = 10);
// Large heading text with a drop shadow straight below it, so the two stand centred together;
// narrowed to a size that fits the box.
void drawHeading(const Pen& pen, const Rect& box, const std::string& text, double size,
                 Color color);

// A life bar's frame: an inked, gold-edged rounded rim 3px round `trough`, and the dark trough.
void drawBarFrame(const Pen& pen, const Rect& trough);
// A bar's glossy fill, lighter at the top and darker at the bottom; nothing when `rect` is empty.
void drawBarFill(const Pen& pen, const Rect& rect, Color fill);

void drawSpeakerIcon(const Pen& pen, const Rect& rect, bool soundOn, Color color);

// The key that stands for the button at `button`, as a small cap of kKeyMarkSize on its face
// with its top left corner at `corner`, greyed with an unarmed button; nothing for a button no
// key stands for. Each look puts it where the face has no words.
inline constexpr double kKeyMarkSize = 12;
void drawKeyMark(const Pen& pen, const engine::ClipRef& button, Point corner, bool armed);

// True when the clip has a tap or press handler of one of these names installed: the game's
// buttons are armed by installing their press handler.
bool armedWith(const engine::ClipRef& button, std::initializer_list<std::string_view> handlers);

// A pen at the root's origin, seen through the view of the look's own clip: for looks that draw
// in the root's coordinates. (Pen::onScreen() is the one at the screen's origin, outside views.)
Pen rootPen(const Pen& pen);
// The box of a child clip in the looking clip's coordinates, if the child is there and boxed.
std::optional<Rect> boxOf(const LookContext& c, const engine::ClipRef& child);
// The box of a named child in the looking clip's coordinates, if the child is there and boxed.
std::optional<Rect> childBox(const LookContext& c, std::string_view instance);

// 0 before `from`, 1 after `to`, linear in between.
double ramp(double value, double from, double to);
// An ease in and out of a 0-to-1 value.
double ease(double t);

}  // namespace art
