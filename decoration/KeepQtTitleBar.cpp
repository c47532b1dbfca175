#include "ChooseTitleBar.h"

// Built without Qt Wayland's private headers: Qt's own title bar, with its
// maximize button, where a compositor leaves decorations to the program.
void ChooseTitleBar() { }
