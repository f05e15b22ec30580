/*
 * Hosts a video, a clip or a story of pictures under the dialog's root, from Show until the
 * closing animation has ended. For that whole time object_current_ is set and turns further Show
 * calls away. A single object goes straight to Host, while a story goes through BeginStory and
 * moves on at a frame's end or at a click. SkipClick does not close anything itself: it stops
 * playback and runs the caller's function, which has to call Hide. PauseHosted and ResumeHosted
 * count holds and belong in pairs.
 */
#include "framework/interface/widgets/dialog_video.h"

#include <utility>

#include "framework/core/object_names.h"
#include "framework/core/reactions.h"
#include "framework/rules/audio.h"
#include "framework/rules/cursors.h"
#include "framework/rules/touch.h"
#include "platform/device.h"
#include "platform/device_bridge.h"
#include "platform/format.h"
#include "platform/messages.h"

namespace curio {
namespace {

constexpr std::string_view SKIP_BUTTON = DialogVideoSkin::SKIP_BUTTON;
constexpr std::string_view SKIP_TIMER = "tmr_int_dialog_video_skip";
constexpr std::string_view CATCHER = "obj_int_dialog_video_input";
constexpr std::string_view CONTINUE_PROMPT = "txt_int_dialog_video_continue";
constexpr double BEHIND_THE_CONTROLS = -1000;
constexpr double FRAME_SOUND_FADE = 0.5;

std::string FrameSound(std::string_view frame) { return Cat("common/audio/aud_", BareName(frame)); }

// The videos and clips that play in an object, which is one itself or a group around some.
std::vector<ObjectRef> PlayingIn(const ObjectRef& object) {
  std::vector<ObjectRef> playing;
  if (!object) return playing;
  // Only what is playing now is collected, but the children of a stopped object are still
  // searched.
  if (object->playing && (object->kind == Kind::Video || object->kind == Kind::Clip)) playing.push_back(object);
  for (const ObjectRef& child : object.Children()) {
    for (const ObjectRef& inner : PlayingIn(child)) playing.push_back(inner);
  }
  return playing;
}

}  // namespace

DialogVideo::DialogVideo(World& world)
    : StoryDialog(world, "int_dialog_video"), skin_(world, [this] { SkipClick(); }) {}

void DialogVideo::Init(double z) {
  SetUp(skin_, z);
  Subscribe<msg::Subtitle>([this](const msg::Subtitle& subtitle) {
    if (subtitle.show) {
      ShowSubtitle(subtitle.text_id);
    } else {
      HideSubtitle();
    }
  });
}

void DialogVideo::Show(std::string_view object_name, bool block_input, Callback skip_func, double skip_time,
                       int frame_count) {
  if (object_current_) return;
  if (platform.device.IsMobile()) platform.bridge.KeepScreenAwake(true);
  object_current_ = object_name;
  const ObjectRef object = Object(object_name);
  // The parent must be read before Host moves the object under the root, or Closed could not put
  // it back where it was.
  parent_object_ = object ? object.Parent() : ObjectRef{};
  skip_func_ = std::move(skip_func);
  frame_count_ = frame_count;

  Root().Enabled(true);
  Object(CATCHER).Input(block_input);
  Object(SKIP_TIMER).Playing(false);
  // With no delay the button is visible at once but takes input only after the opening animation.
  // Otherwise it stays hidden until the timer ends.
  Object(SKIP_BUTTON).Input(false).Visible(skip_time == 0);
  FitToLabel(SKIP_BUTTON, "txt_int_dialog_video_skip");
  if (frame_count > 0) {
    BeginStory();
  } else if (!object_name.empty()) {
    Host(object_name);
  }
  // The delay counts from the end of the opening animation, not from the call of Show.
  skin_.ShowAnim([this, skip_time] { OfferSkip(skip_time); });
}

void DialogVideo::Hide() {
  if (!object_current_) return;
  Object(SKIP_BUTTON).Input(false);
  Object(CATCHER).OnPress({}).OnHover({}, {});
  if (frame_current_ > 0) hosted_.OnEnd({});  // a story that is closing turns no more frames
  skin_.HideAnim([this] { Closed(); });
  // A SkipClick during the closing animation finds no function and returns early.
  skip_func_ = {};
}

void DialogVideo::SkipClick() {
  world.port.skip_click = true;
  if (!skip_func_) return;
  PlaySfx("common/audio/aud_click_menu");
  // Left playing, the video would reach its end and run the caller's ending a second time.
  for (const ObjectRef& player : PlayingIn(hosted_)) {
    // A looping player has no end to reach, so it may go on through the closing animation.
    if (!player->loop) player.Stop();
  }
  // Emptied before the call, so a repeated click cannot run the function twice.
  Call(std::exchange(skip_func_, {}));
}

void DialogVideo::PauseHosted() {
  ++holds_;
  // A second hold finds these players stopped already and does not add them again.
  for (const ObjectRef& player : PlayingIn(hosted_)) paused_.push_back(player.Playing(false));
}

void DialogVideo::ResumeHosted() {
  // With two holds, the first release leaves 1 and returns, and the second reaches 0 and resumes.
  // The check for > 0 keeps an extra release from making the count negative.
  if (holds_ > 0 && --holds_ > 0) return;
  for (const ObjectRef& player : std::exchange(paused_, {})) player.Playing(true);
}

void DialogVideo::Host(std::string_view name) {
  hosted_ = Object(name).Z(BEHIND_THE_CONTROLS).Alpha(1).Active(true).Visible(true).AttachTo(Root());
}

void DialogVideo::BeginStory() {
  frame_current_ = 1;
  world.cursors.ShowOver(Object(CATCHER), CURSOR_HAND);
  Object(CONTINUE_PROMPT).Visible(true);
  HostFrame();
}

void DialogVideo::NextFrame(FrameEnd end) {
  hosted_.Detach();
  // A click cuts off the old frame's sound, while a frame that ran out leaves its sound alone.
  // This must precede the increment, because FrameName is built from frame_current_.
  if (end == FrameEnd::Clicked) world.audio.StopAudio(AudioType::Sfx, FrameSound(FrameName()));
  ++frame_current_;
  world.audio.PlayAudio(AudioType::Sfx, FrameSound(FrameName()), {.fade = FRAME_SOUND_FADE});
  world.reactions.CallEventHandler(FrameName());
  HostFrame();
}

// The last frame rests until a click ends the story.
void DialogVideo::HostFrame() {
  Host(FrameName());
  // With a count of 3, frames 1 and 2 move on at their end or at a click, and a click on frame 3
  // goes to SkipClick.
  if (frame_current_ < frame_count_) {
    hosted_.OnEnd([this] { NextFrame(FrameEnd::RanOut); });
    Object(CATCHER).OnPress([this] { NextFrame(FrameEnd::Clicked); });
  } else {
    Object(CATCHER).OnPress([this] { SkipClick(); });
  }
}

// Valid only while object_current_ is set, since value() throws on an empty one. Name "intro" at
// frame 2 gives "intro_p2".
std::string DialogVideo::FrameName() const { return Cat(object_current_.value(), "_p", frame_current_); }

void DialogVideo::OfferSkip(double skip_time) const {
  if (skip_time == 0) {
    Object(SKIP_BUTTON).Input(true);
  } else {
    Object(SKIP_TIMER).StartTimer(skip_time, [this] { SkipShow(); });
  }
}

void DialogVideo::SkipShow() const { skin_.SkipShowAnim(BeginShow(Object(SKIP_BUTTON))); }

void DialogVideo::Closed() {
  const bool on_phone = platform.device.IsMobile();
  if (on_phone) {
    platform.bridge.KeepScreenAwake(false);
    ReportClosed(object_current_.value());
  }
  // An object without a former parent is only detached, and on a mobile device its graphics are
  // unloaded too. For a story this concerns the last hosted frame, as NextFrame has detached the
  // earlier ones.
  if (hosted_ && parent_object_) {
    hosted_.AttachTo(parent_object_);
  } else if (hosted_) {
    hosted_.Detach();
    if (on_phone) hosted_.GraphicsLoaded(false);
  }
  object_current_.reset();
  hosted_ = {};
  frame_current_ = frame_count_ = 0;
  world.cursors.SetDirectly(CURSOR_DEFAULT);
  Root().Enabled(false);
  Object(CONTINUE_PROMPT).Visible(false);
}

}  // namespace curio
