// A run as the browser keeps it between visits: the game, the player's name and the settings' page,
// written as text in a versioned format of our own and read back only when every value holds.
#pragma once
#include "core/game.h"

#include <QString>

#include <optional>

// What a run holds that the player would miss: the game with its history, statistics and random
// source, and, from outside the game, the name for printouts and the page the settings open on.
struct KeptRun
{
    Game game;
    QString playerName;
    int settingsPage = 0;   // 0 the net size, 1 the printer

    bool operator==(const KeptRun &) const = default;
};

namespace RunRecord {

// The format's version; any change to what is written or how makes it the next number, and an
// entry of another version is refused.
inline constexpr int Version = 1;
inline constexpr int SettingsPages = 2;

// The run as one line of text (JSON of our own layout).
QString Write(const KeptRun &run);

// The run the text holds, when it is an entry of this version and every value is in range: net
// size 3..9, targets 0..N, grids of the net size holding only the known cell codes, states and
// counters in range, no key missing and none unknown. Nothing otherwise: never a part of a run.
std::optional<KeptRun> Read(const QString &text);

}
