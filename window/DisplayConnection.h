#pragma once

// Settings for the toolkit's connection to the display; must run before
// the application object is created.
void PrepareDisplayConnection();
