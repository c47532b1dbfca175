#include "LaunchState.h"

// Launchers here have no way to ask: the window manager decides.
Qt::WindowStates LaunchWindowState()
{
    return Qt::WindowNoState;
}
