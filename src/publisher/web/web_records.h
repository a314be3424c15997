/*
 * Holds the plain results of GET and POST requests and the record of an area lookup. The HTTP
 * client fills both result types by position with body, headers and status, so their fields must
 * keep this order.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/net/http_transfer.h"

namespace zentrix {

struct HttpGetSuccessResult {
    std::string Data;
    HttpHeaders Header;
    std::int64_t StatusCode = 0;
};

struct HttpPostSuccessResult {
    std::string Data;
    HttpHeaders Header;
    // Named differently from the GET result's StatusCode, but filled from the same status.
    std::int64_t StateCode = 0;
};

// Where a public address lies.
struct AreaData {
    std::string country, short_name, province, city, area, isp;
    std::optional<std::string> net;
    std::string ip;
    std::int64_t code = 0;
    std::string desc;

    void Members(auto& visit) {
        visit("country", country);
        visit("short_name", short_name);
        visit("province", province);
        visit("city", city);
        visit("area", area);
        visit("isp", isp);
        visit("net", net);
        visit("ip", ip);
        visit("code", code);
        visit("desc", desc);
    }
};

}  // namespace zentrix
