#pragma once

class CGameBoard;

// The bugs in play (active, in the level's first m_nBugs slots) ordered left to right by where
// they are now; bugs level with each other go top to bottom, then by slot.

// Nonzero when slot nSlot holds a bug in play; any slot number may be asked.
int IsBugInPlay(const CGameBoard& board, int nSlot);

// The slot of the bug nStep places after slot nFrom in that order (negative: before), wrapping.
// A slot not in play (an eaten bug keeps its place) stands between the bugs around its place;
// a slot outside the board stands before the first. -1 when no bug is in play.
int BugAfter(const CGameBoard& board, int nFrom, int nStep);

// nSlot while its bug is in play, else the bug just after its place: where a highlight on a bug
// moves on to once the bug is eaten or the level is new. -1 when no bug is in play.
int BugInPlayFrom(const CGameBoard& board, int nSlot);
