/*
 * Writes results to standard output as one JSON object per line, and turns the driver's recorded
 * faults into the process's exit code.
 */
#include "playtest/report.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>

#include "playtest/driver.h"

namespace zentrix {

double Rounded(float value) {
    return std::round(static_cast<double>(value) * 100) / 100;
}

void PrintLine(const Json& line) {
    // Text that is not valid UTF-8 is written with replacement characters, where the default
    // handler would throw.
    std::puts(line.dump(-1, ' ', false, Json::error_handler_t::replace).c_str());
    std::fflush(stdout);
}

int Finish(const Driver& driver, Json lastLine, bool succeeded) {
    std::map<std::string, int> times;
    // Equal faults share a line: one that was recorded 40 times is printed once, with "times" 40.
    for (const std::string& fault : driver.Faults()) ++times[fault];
    for (const auto& [fault, count] : times) PrintLine({{"fault", fault}, {"times", count}});

    lastLine["faults"] = driver.Faults().size();
    PrintLine(lastLine);
    return succeeded && driver.Faults().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace zentrix
