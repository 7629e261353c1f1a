// Spildef: the game data shared by the windows.
#include "core/spildef.h"

TargetArray RowTargets = {};
TargetArray ColTargets = {};
SizeStat SizeStats[MaxNetSize + 1] = {};
