#pragma once

#include <cstddef>

class QLineEdit;

// True when the edit holds at most nMax characters; otherwise tells the player so in a message
// box and puts the focus on the edit with its text selected.
bool FitsLength(QLineEdit& edit, std::size_t nMax);
