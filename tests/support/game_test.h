#pragma once

#include "playtest/driver.h"
#include "support/engine_test.h"

namespace zentrix {

// The real game over a fresh store, played through its input. It starts with the first frame that a test asks for.
class GameTest : public FaultCheckedTest {
protected:
    Driver driver;
};

}  // namespace zentrix
