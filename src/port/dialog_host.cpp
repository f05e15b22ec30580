/*
 * Sets up the port's dialogs and the layer that they show on. Init attaches the layer and adds the
 * promotion dialog; the rest waits for the first Show, where JustInit loads the windows, adds the
 * dialogs and subscribes to sign-in results. Hide fades the layer out, and EventAnimEnd disables
 * it once the fade is over. Destroy ends the subscription.
 */
#include "port/dialog_host.h"

#include "framework/core/dialogs.h"
#include "framework/core/dialogs/options_dialog.h"
#include "framework/core/game.h"
#include "framework/core/object_names.h"
#include "platform/log.h"
#include "port/dialogs/account_dialog.h"
#include "port/dialogs/birthday_dialog.h"
#include "port/dialogs/password_dialogs.h"
#include "port/dialogs/phone_consent_dialog.h"
#include "port/dialogs/promotion_dialog.h"
#include "port/dialogs/sign_in_dialog.h"
#include "port/dialogs/system_message.h"
#include "port/dialogs/text_viewer.h"
#include "port/layout.h"
#include "port/root.h"

namespace curio::port {
namespace {

constexpr std::string_view LAYER = "port_dialog";
constexpr std::string_view WINDOWS_HUB = "port_windows_hub";
constexpr double LAYER_Z = 9;
constexpr double ANIM_TIME = 0.3;

// Each name must have a resource dialog_NAME that brings an object wnd_dialog_NAME, as LoadWindows
// builds both from it.
constexpr std::string_view WINDOWS[] = {
    SystemMessage::NAME,       SignInDialog::NAME,  ForgotDialog::NAME,
    ResetPasswordDialog::NAME, AccountDialog::NAME, PasswordChangeDialog::NAME,
    BirthdayDialog::NAME,      TextViewer::NAME,    PromotionDialog::NAME,
};

}  // namespace

void DialogHost::Init() {
  if (!Object(PORT_ROOT)) platform.log.Write("port_dialog Init not obj port_common");
  Object(LAYER).AttachTo(PORT_ROOT).Z(LAYER_Z);
  Object("port_obj_dialog_transpanent").OnPress([this] { MouseDown(); });
  world.dialogs.Add<PromotionDialog>();  // a chapter sets its link type before it asks for it
}

void DialogHost::Show(std::string_view name) {
  // Comes first, since the system message and the other dialogs sought below are added there.
  JustInit();
  if (SystemMessage::IsKind(name)) world.dialogs.Get<SystemMessage>().Post(name);
  // A name that no dialog has is passed over here, whereas SetData throws for it.
  if (world.dialogs.Find(name)) world.dialogs.DialogWindowShow(name);
}

void DialogHost::Hide() {
  is_show_ = false;
  // Input goes off at once, so the layer takes no press during the 0.3 of the fade.
  Object(LAYER).Input(false).Animate(Property::Alpha, Eased(Curve::EaseOut, {{0, 1}, {ANIM_TIME, 0}}),
                                     [this] { EventAnimEnd(Fade::Hide); });
}

void DialogHost::Destroy() { Unsubscribe<msg::SignInResult>(); }

void DialogHost::JustInit() {
  // The flag is set before the work starts, so a call that comes back here meanwhile does not load
  // everything twice.
  if (!std::exchange(initialized_, true)) {
    LoadWindows();
    InitDialogs();
    Subscribe<msg::SignInResult>(
        [this](const msg::SignInResult& result) { world.dialogs.Get<SignInDialog>().Handle_CallBackInfo(result); });
  }
  Object(WINDOWS_HUB).Detach();
}

// Does not set anything up itself: a dialog that only InitDialogs adds is not found until the
// first Show has run.
void DialogHost::SetData(std::string_view name_dialog, Value table) const {
  Dialog* dialog = world.dialogs.Find(name_dialog);
  if (!dialog) throw ScriptError(Cat("there is no dialog '", name_dialog, "'"));
  dialog->data = std::move(table);
}

void DialogHost::EventAnimEnd(Fade id) {
  if (id == Fade::Show) is_show_ = true;
  Object(LAYER).Enabled(id == Fade::Show);
}

void DialogHost::LoadWindows() const {
  for (const std::string_view name : WINDOWS) {
    scene.Load(Cat("assets/levels/common/port/dialog_", name));
    FitWindow(Object(Cat("wnd_dialog_", name)).AttachTo(WINDOWS_HUB));
  }
  FitWindow(Object("wnd_dialog_gdpr"));  // the core's, which may be on screen already
}

void DialogHost::FitWindow(const ObjectRef& window) const {
  const std::string dialog = BareName(window->name);
  // Listed before the wrapper is created under the same window, or the wrapper could be among the
  // children to be moved into it.
  const std::vector<ObjectRef> content = window.Children();
  const ObjectRef wrapper = scene.Create(Kind::Group, Cat("obj_", dialog, "_wrapper"), window->name);
  for (const ObjectRef& child : content) child.AttachTo(wrapper);
  FitToDevice(platform, wrapper, Object(Cat("spr_", dialog, "_back")));
}

void DialogHost::InitDialogs() const {
  Dialogs& dialogs = world.dialogs;
  dialogs.Add<SystemMessage>();
  dialogs.Add<PhoneConsentDialog>();
  ReplaceLegalLinks();
  dialogs.Add<SignInDialog>();
  dialogs.Add<ForgotDialog>();
  dialogs.Add<AccountDialog>();
  dialogs.Add<PasswordChangeDialog>();
  dialogs.Add<ResetPasswordDialog>();
  dialogs.Add<BirthdayDialog>();
  dialogs.Add<TextViewer>();
}

// Support stays the device's own page.
void DialogHost::ReplaceLegalLinks() const {
  const auto viewer_of = [this](LegalText type) {
    // The viewer is looked up at the press, not now: InitDialogs adds it only after the links are
    // replaced. The type is set before the route asks for the viewer to be shown.
    return [this, type] {
      world.dialogs.button_click_sound();
      world.dialogs.Get<TextViewer>().type = type;
      world.game.PortRoute("dialog", "show", TextViewer::NAME);
    };
  };
  // The options dialog is not added by this class, so it must exist by the first Show.
  OptionsDialog::Pages& pages = world.dialogs.Get<OptionsDialog>().pages;
  pages.terms = viewer_of(LegalText::Terms);
  pages.policy = viewer_of(LegalText::Policy);
}

}  // namespace curio::port
