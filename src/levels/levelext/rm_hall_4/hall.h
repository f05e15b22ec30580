#pragma once

#include "levels/kit/saved_field.h"
#include "levels/kit/story_location.h"

namespace curio::levelext {

// The hall inside the house, dark until the film of Xiao's teleportation. Sophie waits here. Three books on the
// bookcase open the hidden door to Xiao's study: the red one lies under the rug, whose hatch leads to the search
// beneath the hall and its green book; the blue one is in the box of the chess table, which opens once the set is
// whole and its board solved. The compartment in the wall takes the two halves of a button, and the ceiling cabinet,
// opened with the study's dragon, holds a small search for the techno-sign. The red folder from the study has Sophie
// hand over the teleportator and sends the player on to the dark gate.
class Hall : public StoryLocation {
 public:
  using StoryLocation::StoryLocation;

 private:
  void Declare() override;
  void DeclareEntry();
  void DeclareSophie();
  void DeclareBookcase();
  void DeclareCeilingCabinet();
  void DeclareCompartment();
  void DeclareRug();
  void DeclareChessTable();

  // The hidden door behind the bookcase opens once, after the third book, when the bookcase closes or at the next
  // entry.
  Action OpenStudyDoor() const;
};

// The compartment in the wall opens with a button in two halves: one lies on the ceiling cabinet, the other in the
// greenhouse.
inline const CountedItem COMPARTMENT_BUTTON{.item = "inv_compartmentbutton_4_1",
                                            .counter = "txt_inv_compartmentbutton_4_1_count",
                                            .parts = {"get_compartmentbutton_4_1", "get_compartmentbutton_4_2"}};

// Set once the hidden door behind the bookcase has opened.
inline const SavedField<bool> STUDY_DOOR_OPEN{"opn_hall_4", "open_door"};

}  // namespace curio::levelext
