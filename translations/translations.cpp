// The compiled translations of the game, embedded by Qt's resource compiler; this library
// holds them and nothing else.
