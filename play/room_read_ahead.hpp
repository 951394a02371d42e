#pragma once
// The maps of the rooms the hero may go to from the room just entered (its exits, and a loading room's
// destination) are read ahead, so that taking an exit does not parse a map in its frame.

namespace game {

void read_next_rooms_ahead();

}  // namespace game
