#pragma once

namespace zentrix {

// Covers the game for three seconds of real time, in a rewarded video's place. Tells whether it was waited out.
void ShowVideoCard(void (*ended)(bool watched));

}  // namespace zentrix
