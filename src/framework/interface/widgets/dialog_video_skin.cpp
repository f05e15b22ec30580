/*
 * Animates the two parts that the video dialog adds to the common story skin: a subtitle with a
 * backing fitted to it, and a skip button that fades in late.
 */
#include "framework/interface/widgets/dialog_video_skin.h"

namespace curio {
namespace {

constexpr std::string_view SUBTITLE = "txt_int_dialog_video_subtitle";
constexpr std::string_view SUBTITLE_BACK = "spr_int_dialog_video_subtitle_back";
constexpr Vec2 SUBTITLE_PADDING{24, 10};
constexpr double SKIP_SHOW_ANIM_TIME = 0.3;

}  // namespace

DialogVideoSkin::DialogVideoSkin(World& world, Callback skip)
    : StoryDialogSkin(world,
                      {.widget = "int_dialog_video",
                       .skin = "int_dialog_video_impl",
                       .skip_button = SKIP_BUTTON,
                       .skip_pos_x = 465,
                       .show_anim_time = 0.3},
                      std::move(skip)) {}

void DialogVideoSkin::SkipShowAnim(Callback on_end) const {
  // Alpha is set to 0 first, so the fade runs its full range whatever the button showed before.
  Object(SKIP_BUTTON).Alpha(0).AnimateTo(Property::Alpha, 1, SKIP_SHOW_ANIM_TIME, Curve::EaseInOut, std::move(on_end));
}

void DialogVideoSkin::SubtitleShowAnim(std::string_view text_id) const {
  const ObjectRef subtitle = Object(SUBTITLE).Text(text_id);
  // Measured after the new text is set. The padding counts on both sides: a 300 by 40 text gets a
  // 348 by 60 backing.
  Object(SUBTITLE_BACK).Size(subtitle->size + SUBTITLE_PADDING * 2);
  FadeGlowIn(subtitle, Curve::EaseInOut);
}

void DialogVideoSkin::SubtitleHideAnim() const { FadeGlowOut(Object(SUBTITLE), Curve::EaseInOut); }

}  // namespace curio
