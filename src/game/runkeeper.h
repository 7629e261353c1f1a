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

// Whether storage holds a run that would come back (one that is not refused).
bool RunKept(const RunStorage &storage);

// Keeps the run of the main window, made and not yet shown or already showing its game. A run kept
// in storage comes back as it stood, the splash closed and no dialog open; an entry that is
// refused (core/runrecord.h), or none, leaves the fresh start. Either way the run is written at
// once, so a refused entry is gone, and again after every change: the game shown, the player's
// name and the settings' page. When the main window closes (the close question answered Ja) the
// run is forgotten and nothing more is written. The keeping ends with the main window. True when
// a kept run came back. The settings' page is kept from here on if the settings exist, else from
// KeepDialogs, called once they do.
bool KeepRun(RunStorage storage);
void KeepDialogs();
