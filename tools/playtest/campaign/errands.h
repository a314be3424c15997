#pragma once

#include "playtest/driver.h"

namespace zentrix {

// Taps a button and lets whatever it opens settle.
void Visit(Driver& driver, std::string_view button);
// The same for a button that may be scrolled out of sight, in the list that lies under the point.
void VisitInList(Driver& driver, std::string_view button, Vec2 list);
void GoToMainScreen(Driver& driver);

// Takes all that is free: the calendar's and the day's gift, the member's pay, and the goals that are reached.
// Like every errand, it starts and ends on the main screen.
void ClaimRewards(Driver& driver);

}  // namespace zentrix
