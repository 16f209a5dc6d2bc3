// Leaving the game: the close handler's auto-save, and the ways the game itself leaves the
// program, asking first where unsaved changes would be lost.
#pragma once

namespace rg {

struct World;

// The main window closes (any way): auto-save when " Автосохранение" is ticked and a character
// is in play. Returns false when that save failed (it has been reported).
bool on_close(World& w);
// Every way the game itself leaves the program ("Выход" of the menu and of the tray, the close
// commands, the strip's exit button): the auto-save, then the main window closes (which passes
// through the close handler again, as closing always does). A failed auto-save keeps the program
// open (the player has been told) and gives false, so that leaving never loses the game silently.
bool leave_program(World& w);
// Whether leaving now loses something the player may want: the character changed since it was
// last saved or loaded and " Автосохранение" is not ticked. Leaving then asks first (here, and
// the browser's own question when the game's window or tab is closed).
bool leaving_asks(const World& w);
// "Выход" of the menu and of the strip, and the main window's close button: when the character has
// changed since it was last saved or loaded and " Автосохранение" is not ticked, a Yes/No box asks
// first; "Нет" keeps the game and gives false. Otherwise it leaves at once, as leave_program does.
bool leave_asking(World& w);

}  // namespace rg
