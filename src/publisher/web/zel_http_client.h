/*
 * Declares the component behind the kit's HTTP calls: callers give a request and two callbacks, of
 * which a finished request runs one.
 */
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "publisher/web/web_records.h"

namespace zentrix {

// Runs each request as a timed task. Its actions always run in a later frame.
class ZelHttpClient : public Component {
public:
    // Makes a new persistent client at each call, so the caller should keep the reference.
    static ZelHttpClient& CreateInstance();

    void Post(const std::string& url, const std::string& data, Callback<HttpPostSuccessResult> success,
              Callback<std::string> fail, const HttpHeaders& header, int timeOut);
    void Get(const std::string& url, Callback<HttpGetSuccessResult> success, Callback<std::string> fail,
             const HttpHeaders& header, int timeOut);

private:
    // Static and by value, so the task relies on neither this object nor the caller's arguments.
    static Task IETavikHttpPost(HttpRequest request, Callback<HttpPostSuccessResult> success,
                                Callback<std::string> fail);
    static Task IETavikHttpGet(HttpRequest request, Callback<HttpGetSuccessResult> success, Callback<std::string> fail);
};

}  // namespace zentrix
