// The program's four long-lived windows: created at start in a fixed order, destroyed at the end.
#pragma once

// Names the help file, then creates fmBraet (which shows the splash while it is created),
// fmIndstil, fmAbout and fmStatistik. The caller shows the main window and runs the event loop.
void CreateWindows();

// The two halves of CreateWindows, for a start in turns (the browser's): the main window, and
// then the dialogs, owned by it. Until the dialogs exist, the commands that show them do nothing.
void CreateMainWindow();
void CreateDialogs();
// The three parts of CreateDialogs, for a start in which each dialog comes in a turn of its own.
void CreateSettingsDialog();
void CreateAboutBox();
void CreateStatisticsWindow();

// Destroys the windows and the splash.
void DestroyWindows();
