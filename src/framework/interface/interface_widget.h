#pragma once

namespace curio {

// The widget type ids, by which chapters add widgets and anybody shows, hides or disables one.
enum class InterfaceWidget {
  // The standard widgets, which Interface::WidgetAdd makes.
  FrameSubroom,
  Inventory,
  TaskPanel,
  TaskHeader,
  BtnHint,
  BtnSkip,
  BtnInfo,
  BtnReset,
  BtnGuide,
  Map,
  BtnMap,
  BtnMenu,
  DialogHo,
  Dialog,
  Tutorial,
  BlackBarText,
  DialogVideo,
  DialogCharacter,
  Window,
  Popup,
  Effects,
  Pause,
  StrategyGuide,

  // These have no widget.
  Custom,
  Top,
  Transporter,

  // Added through the Hud.
  PanelNotification,
  BtnLock,
  ComplexInv,

  // The game's own, added through GameWidgets.
  ChangeDifficult,
  ButtonTask,
  HideNSeek,
  DeployInv,
  DialogHint,
  Loupe,
  Loupeext,
  Lock,
  Pet,
  DialogTask,
  Achievements,
  Collectibles2,
  Collectibles,
  Morph,
  PuzzleHelp,
  MiniHO,
  TaskMiniPanel,
  DeployMiniHO,

  // Of widgets that this game does not ship.
  BtnProvidence,
  PanelProvidence,
  Providence,
  ProvidenceEye,
  InvestigationButton,
  Evidence,
  DialogEvidence,
  Diary,
};

}  // namespace curio
