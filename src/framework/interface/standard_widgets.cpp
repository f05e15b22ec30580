/*
 * Turns the id of a standard widget into a new widget of the matching class, added to the world.
 * Interface::WidgetAdd calls it and passes the result on to Register, which loads the scene file
 * and runs Init, so the widget is returned here without either.
 */
#include "framework/interface/standard_widgets.h"

#include "framework/interface/widgets/black_bar_text.h"
#include "framework/interface/widgets/button_hint.h"
#include "framework/interface/widgets/button_info.h"
#include "framework/interface/widgets/button_reset.h"
#include "framework/interface/widgets/button_skip.h"
#include "framework/interface/widgets/dialog_character.h"
#include "framework/interface/widgets/dialog_ho.h"
#include "framework/interface/widgets/dialog_video.h"
#include "framework/interface/widgets/frame_subroom.h"
#include "framework/interface/widgets/ho_hint_effect.h"
#include "framework/interface/widgets/inventory_bar.h"
#include "framework/interface/widgets/map_screen.h"
#include "framework/interface/widgets/pause.h"
#include "framework/interface/widgets/plain_buttons.h"
#include "framework/interface/widgets/popup.h"
#include "framework/interface/widgets/strategy_guide.h"
#include "framework/interface/widgets/task_header.h"
#include "framework/interface/widgets/task_panel.h"
#include "framework/interface/widgets/text_dialog.h"
#include "framework/interface/widgets/tutorial_box.h"
#include "framework/interface/widgets/window_stack.h"
#include "platform/format.h"

namespace curio {

// Each call adds another widget, as there is no check for one that exists. The registry keeps just
// the address of what is returned, so the object must live as long as its entry there. A new
// standard widget needs its id in the enum, its header above and a case here. The class chosen is
// also the one to name in Interface::Find<T>: InterfaceWidget::Window is found as WindowStack and
// InterfaceWidget::Effects as HoHintEffect.
Widget& MakeStandardWidget(World& world, InterfaceWidget type) {
  switch (type) {
    case InterfaceWidget::FrameSubroom: return world.Add<FrameSubroom>();
    case InterfaceWidget::Inventory: return world.Add<InventoryBar>();
    case InterfaceWidget::TaskPanel: return world.Add<TaskPanel>();
    case InterfaceWidget::TaskHeader: return world.Add<TaskHeader>();
    case InterfaceWidget::BtnHint: return world.Add<ButtonHint>();
    case InterfaceWidget::BtnSkip: return world.Add<ButtonSkip>();
    case InterfaceWidget::BtnInfo: return world.Add<ButtonInfo>();
    case InterfaceWidget::BtnReset: return world.Add<ButtonReset>();
    case InterfaceWidget::BtnGuide: return world.Add<ButtonGuide>();
    case InterfaceWidget::Map: return world.Add<MapScreen>();
    case InterfaceWidget::BtnMap: return world.Add<ButtonMap>();
    case InterfaceWidget::BtnMenu: return world.Add<ButtonMenu>();
    case InterfaceWidget::DialogHo: return world.Add<DialogHo>();
    case InterfaceWidget::Dialog: return world.Add<TextDialog>();
    case InterfaceWidget::Tutorial: return world.Add<TutorialBox>();
    case InterfaceWidget::BlackBarText: return world.Add<BlackBarText>();
    case InterfaceWidget::DialogVideo: return world.Add<DialogVideo>();
    case InterfaceWidget::DialogCharacter: return world.Add<DialogCharacter>();
    case InterfaceWidget::Window: return world.Add<WindowStack>();
    case InterfaceWidget::Popup: return world.Add<Popup>();
    case InterfaceWidget::Effects: return world.Add<HoHintEffect>();
    case InterfaceWidget::Pause: return world.Add<Pause>();
    case InterfaceWidget::StrategyGuide: return world.Add<StrategyGuide>();
    // Ids such as Top or the game's own end here. The throw comes while WidgetAdd is still
    // evaluating its arguments, so no scene is loaded, no entry is made and the running layer
    // number does not rise. The message gives the id's position in the enum, counted from 0: Top
    // is reported as 24, and the number shifts when an id is inserted before it. Because of this
    // default, compilers do not usually warn of a standard id that has no case; it shows up only
    // when a chapter adds that widget.
    default: throw ScriptError(Cat("widget type ", static_cast<int>(type), " is not a standard widget"));
  }
}

}  // namespace curio
