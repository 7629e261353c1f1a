// The program's four long-lived windows: created at start in a fixed order, destroyed at the end.
#pragma once

// Names the help file, then creates fmBraet (which shows the splash while it is created),
// fmIndstil, fmAbout and fmStatistik. The caller shows the main window and runs the event loop.
void CreateWindows();

// Destroys the windows and the splash.
void DestroyWindows();
