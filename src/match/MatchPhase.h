#pragma once

// Where a match stands. GameManager owns it and is the only writer of the
// isGameRunning / isGameEnded flags that the rest of the game reads.
enum class MatchPhase {
    Menu,       // between matches: neither running nor ended
    Countdown,  // set up, waiting for the start signal
    Live,       // fighters move and score
    Ended,      // won, lost or left; the results follow
};
