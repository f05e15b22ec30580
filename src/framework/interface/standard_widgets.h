#pragma once

#include "framework/interface/interface_widget.h"

namespace curio {

class Widget;
class World;

// Makes the widget that a standard id stands for. Any other id is a script error.
Widget& MakeStandardWidget(World& world, InterfaceWidget type);

}  // namespace curio
