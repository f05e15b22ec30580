/*
 * Fades locations by animating alpha, either directly or behind a black sprite that hangs on the
 * level root while in use and is parked, hidden, under ROOM_HUB afterwards.
 */
#include "framework/core/room_skin.h"

#include "framework/core/room_switcher.h"

namespace curio {
namespace {

constexpr double FADE_TIME = 0.5;
constexpr Vec2 BLACK_SCALE{21.3438, 12};

}  // namespace

void RoomSkin::PlaceBlack(double alpha) {
  Object(BLACK_NAME).AttachTo(LEVEL_ROOT).Pos(FIELD_CENTER).Scale(BLACK_SCALE).Active(true).Visible(true).Alpha(alpha);
}

void RoomSkin::RemoveBlack() { Object(BLACK_NAME).Active(false).Visible(false).AttachTo(ROOM_HUB); }

void RoomSkin::ShowBlack(Callback on_end) {
  // Half of FADE_TIME each way: 0.25 to black and 0.25 back add up to the 0.5 of a direct fade.
  Object(BLACK_NAME).AnimateTo(Property::Alpha, 1, FADE_TIME / 2, std::move(on_end));
}

void RoomSkin::HideBlack(Callback on_end) {
  // Starts from alpha 1 whatever the sprite has, so a screen not yet fully black would jump.
  Object(BLACK_NAME).Animate(Property::Alpha, {{0, 1}, {FADE_TIME / 2, 0}}, std::move(on_end));
}

void RoomSkin::Show(std::string_view location, Callback on_end) {
  Object(location).Animate(Property::Alpha, {{0, 0}, {FADE_TIME, 1}}, std::move(on_end));
}

void RoomSkin::Hide(std::string_view location, Callback on_end) {
  Object(location).Animate(Property::Alpha, {{0, 1}, {FADE_TIME, 0}}, std::move(on_end));
}

}  // namespace curio
