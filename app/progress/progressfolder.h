#pragma once

#include <QString>
#include <optional>

#include "app/document/playerplace.h"

// The folder whose progress.sqlite keeps the progress of the one who plays at place; none when
// that place keeps no progress (no player, and no data folder asked for).
std::optional<QString> ProgressFolderOf(const PlayerPlace& place);
