#pragma once

// Fits the port's windows to the device, and their frames and rows to their texts.

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/object.h"

namespace curio {
class Platform;
}

namespace curio::port {

// The text before the first underscore. Unlike the core's, it answers the whole name when there is none.
std::string GetObjectPrefix(std::string_view object);

// As landscape, whichever way the device is held.
Vec2 GetAppSize(const Platform& platform);
// The scale that fits the field's proportions to the application's; its larger factor is 1.
Vec2 GetRescaleParam(const Platform& platform);
// Scales a window's content to the device, keeping its proportions, and its backdrop to cover the application.
void FitToDevice(const Platform& platform, const ObjectRef& wrapper, const ObjectRef& backdrop);

// Without the object's scale. The scene knows it wherever the object is, also in storage.
Vec2 GetObjectDrawSize(Scene& scene, std::string_view object);
double ScaledWidth(const ObjectRef& object);
// Puts siblings side by side, in a row that is centred on their parent.
void SetObjectsCentered(Scene& scene, std::initializer_list<std::string_view> args, double diff = 15);

// Makes a text take presses over its own width; the scene gives the height.
void FitLinkArea(const ObjectRef& link);

// Lays out the frame "grd_" + dialog, which is never smaller than 500 x 300.
void SetDialogBackSize(Scene& scene, std::string_view dialog, Vec2 size);
// The same, with "obj_" + dialog + "_decor" on the frame's top edge.
void SetDecoratedDialogBackSize(Scene& scene, std::string_view dialog, Vec2 size);

// Each sets one coordinate of some vertices of a frame.
void SetVerticesX(const ObjectRef& frame, std::initializer_list<size_t> indices, double x);
void SetVerticesY(const ObjectRef& frame, std::initializer_list<size_t> indices, double y);

}  // namespace curio::port
