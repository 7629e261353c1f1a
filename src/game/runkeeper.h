// Keeping the run where the platform ends pages on its own (the browser): it is read back at start
// and written after every change, until the player ends it.
#pragma once
#include <QString>

#include <functional>
#include <optional>

// Where the run is kept: the page's storage in the browser, a test's own in a test.
struct RunStorage
{
    std::function<std::optional<QString>()> read;    // the text kept; nothing when there is none
    std::function<void(const QString &)> write;
    std::function<void()> forget;
};

// Keeps the run of the windows that CreateWindows made, once the main window shows its game. A run
// kept in storage comes back as it stood, the splash closed and no dialog open; an entry that is
// refused (core/runrecord.h), or none, leaves the fresh start. Either way the run is written at
// once, so a refused entry is gone, and again after every change: the game shown, the player's
// name and the settings' page. When the main window closes (the close question answered Ja) the
// run is forgotten and nothing more is written. The keeping ends with the main window. True when
// a kept run came back.
bool KeepRun(RunStorage storage);
