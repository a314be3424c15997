#pragma once

#include "engine/core/json.h"

namespace zentrix {

class Driver;

// To two decimals.
double Rounded(float value);

// One line on standard output.
void PrintLine(const Json& line);

// Prints a command's last line with the number of faults added, and gives its exit code.
int Finish(const Driver& driver, Json lastLine, bool succeeded = true);

}  // namespace zentrix
