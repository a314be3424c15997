#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zentrix {

// Every host that the kit may talk to.
struct QorpAddress {
    std::string ServiceBaseAddress;
    std::string AreaLookup;
    std::vector<std::string> TimeSites;  // Public sites whose "Date" header tells the time overseas.

    std::string UserApiBaseAddress() const { return ServiceBaseAddress + "/qorp_user"; }
};

class QorpSetting {
public:
    static constexpr bool Development = false;

    // Read from assets/ZelboTavikTool/Hosts.json on first use.
    static QorpAddress& Address();
    static void Reset() { address_.reset(); }

private:
    static inline std::optional<QorpAddress> address_;
};

}  // namespace zentrix
