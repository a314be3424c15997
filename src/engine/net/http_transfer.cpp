/*
 * Runs one HTTP request through libcurl without blocking. The constructor configures the request
 * and queues it, and each Poll moves it on until it has ended, then fills in the response and
 * drops the connection. A missing connection therefore means that the request is over, also when
 * it failed before it began. Nothing advances between calls to Poll.
 */
#include "engine/net/http_transfer.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <cctype>

namespace zentrix {
namespace {

constexpr long kMaxRedirects = 8;
constexpr long kFirstErrorStatus = 400;
constexpr const char* kProtocols = "http,https";

// Line breaks would start a header of their own, and a NUL would cut the text short.
bool BreaksLine(std::string_view text) {
    // The explicit length keeps the NUL in the set, where a plain literal would end.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

size_t AppendBody(char* data, size_t size, size_t count, void* body) {
    // Returning any other count than was handed over makes libcurl abort the transfer.
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

curl_slist* HeaderLines(const HttpHeaders& headers) {
    curl_slist* lines = nullptr;
    // "Name:" drops a header that libcurl would add by itself; "Name;" sends one with an empty value.
    for (const char* name : {"Accept", "Content-Type", "Expect"}) {
        if (!headers.contains(name)) lines = curl_slist_append(lines, fmt::format("{}:", name).c_str());
    }
    for (const auto& [name, value] : headers) {
        const std::string line = value.empty() ? name + ";" : fmt::format("{}: {}", name, value);
        // libcurl copies the line, so the local string may go.
        lines = curl_slist_append(lines, line.c_str());
    }
    return lines;
}

}  // namespace

bool HeaderNameLess::operator()(const std::string& a, const std::string& b) const {
    // Neither "Accept" nor "accept" is less than the other, so a map in this order treats them as
    // one key. The bytes are unsigned because std::tolower is undefined for negative values.
    return std::ranges::lexicographical_compare(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) < std::tolower(y); });
}

// libcurl sets itself up with the first easy handle, so a run without requests never pays for it.
struct HttpTransfer::Connection {
    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
    curl_slist* headerLines = nullptr;

    ~Connection() {
        // The easy handle has to leave the multi handle before either is cleaned up, and the
        // header lines must outlive the easy handle that uses them.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
        curl_slist_free_all(headerLines);
    }
};

HttpTransfer::HttpTransfer(const HttpRequest& request) {
    for (const auto& [name, value] : request.headers) {
        if (BreaksLine(name) || BreaksLine(value)) {
            response_.error = "A request header holds a line break";
            // No connection exists yet, so the first Poll reports the end at once.
            return;
        }
    }
    connection_ = std::make_unique<Connection>();
    connection_->headerLines = HeaderLines(request.headers);
    CURL* easy = connection_->easy;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    // Keeps libcurl from using signals for its timeouts, which is unsuitable with several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Otherwise giving up on a request would wait for its name lookup.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, connection_->headerLines);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendBody);
    // libcurl keeps this address, so the response must stay in place until the transfer ends.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &response_.body);
    // Below 1, libcurl's default stays: no limit on the whole transfer.
    if (request.timeoutSeconds >= 1) curl_easy_setopt(easy, CURLOPT_TIMEOUT, long{request.timeoutSeconds});
    if (request.body) {
        // The size must come before the copy, or libcurl would measure the body up to its first
        // NUL. As the body is copied, the request need not outlive the constructor.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body->data());
    }
    if (const CURLMcode code = curl_multi_add_handle(connection_->multi, easy); code != CURLM_OK) {
        response_.error = curl_multi_strerror(code);
        connection_.reset();
    }
}

HttpTransfer::~HttpTransfer() = default;

bool HttpTransfer::Poll() {
    if (!connection_) return true;
    int remaining = 0;
    curl_multi_perform(connection_->multi, &remaining);
    const CURLMsg* done = curl_multi_info_read(connection_->multi, &remaining);
    // The multi handle has just this one transfer, so no message means that it is still running.
    if (!done) return false;

    CURL* easy = connection_->easy;
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    response_.status = status;
    // The -1 picks the last response after redirects. When a name repeats, the later value
    // replaces the earlier.
    for (curl_header* header = nullptr; (header = curl_easy_nextheader(easy, CURLH_HEADER, -1, header));) {
        response_.headers[header->name] = header->value;
    }
    // A failed transfer takes precedence over the status. On 404 the error is "HTTP status 404",
    // while the body and headers remain readable.
    if (done->data.result != CURLE_OK) {
        response_.error = curl_easy_strerror(done->data.result);
    } else if (status >= kFirstErrorStatus) {
        response_.error = fmt::format("HTTP status {}", status);
    }
    // Comes last, because the message and the headers read above belong to the handles freed here.
    connection_.reset();
    return true;
}

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const unsigned char c : text) {
        // Works on bytes, so a space becomes %20 and U+00E9 becomes %C3%A9. The range test keeps
        // the locale from letting other bytes through as letters.
        const bool unreserved = (c < 0x80 && std::isalnum(c)) || c == '-' || c == '.' || c == '_' || c == '~';
        encoded += unreserved ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return encoded;
}

std::optional<std::int64_t> ParseHttpDate(const std::string& text) {
    const time_t seconds = curl_getdate(text.c_str(), nullptr);
    // curl_getdate returns -1 for text it cannot read; times before 1970 are negative and give no
    // value either.
    if (seconds < 0) return std::nullopt;
    return seconds;
}

}  // namespace zentrix
