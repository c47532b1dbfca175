#pragma once

// Chooses the title bar the window gets where the toolkit draws it itself
// (Wayland without server-side decorations); must run before the
// application object is created.
void PrepareWindowDecoration();
