// The three user settings and their file "settings.set".
#pragma once

namespace rg {

struct World;

// Writes "checked=A-B-C" from the three boxes and switches the chatter timer (a change of it
// redraws the bottom strip, whose filter button shows it). Returns false
// (after reporting the error in a box) when the file cannot be written.
bool write_settings(World& w);
// Reads the file; one of the eight exact texts sets the boxes and the chatter timer (a change
// of it redraws the bottom strip), anything else changes nothing.
// A missing file is created as "checked=0-0-0" so a fresh game folder works; a file that
// exists but cannot be read throws CommandError.
void read_settings(World& w);

}  // namespace rg
