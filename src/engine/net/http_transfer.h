#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zentrix {

// Header names compare without regard to case.
struct HeaderNameLess {
    bool operator()(const std::string& a, const std::string& b) const;
};
using HttpHeaders = std::map<std::string, std::string, HeaderNameLess>;

struct HttpRequest {
    std::string url;
    std::optional<std::string> body;  // A request with a body is a POST, one without is a GET.
    HttpHeaders headers;
    int timeoutSeconds = 0;  // Below 1 there is no time-out.
};

struct HttpResponse {
    std::string error;  // Empty unless the network failed or the status is 400 or above.
    std::int64_t status = 0;
    std::string body;
    HttpHeaders headers;
};

// One http or https request that never blocks: poll it once a frame. Destroying it abandons the request.
class HttpTransfer {
public:
    explicit HttpTransfer(const HttpRequest& request);
    ~HttpTransfer();

    // Does whatever can be done without waiting. True once the response is complete.
    bool Poll();
    const HttpResponse& Response() const { return response_; }

private:
    struct Connection;
    std::unique_ptr<Connection> connection_;
    HttpResponse response_;
};

// Makes a text safe to use as a value in a URL's query.
std::string PercentEncode(std::string_view text);

// The Unix seconds of a "Date" header.
std::optional<std::int64_t> ParseHttpDate(const std::string& text);

}  // namespace zentrix
