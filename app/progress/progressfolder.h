#pragma once

#include <QString>
#include <optional>

// The folder whose progress.sqlite keeps the current player's progress; none when no progress
// is kept. Until players have folders of their own, the current folder when
// MUNCHY_PROGRESS_FOLDER is set, else none.
std::optional<QString> ProgressFolder();
