#pragma once

// The game's model and rules; filled in by the board work.
class CGameBoard {};
