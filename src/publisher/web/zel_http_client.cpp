/*
 * Runs HTTP requests as coroutine tasks that poll a transfer once a frame. Post and Get differ in
 * the request they build and the result type; both end in the same Send, which takes that type
 * from the success callback.
 */
#include "publisher/web/zel_http_client.h"

#include "publisher/kit/persistent_object.h"

namespace zentrix {
namespace {

// Takes its arguments by value, since the coroutine goes on after the caller has returned and
// references could dangle.
template <class Result>
Task Send(HttpRequest request, Callback<Result> success, Callback<std::string> fail) {
    HttpTransfer transfer(request);
    // Waits a frame before the first poll, so even a transfer that is done at once doesn't call
    // back from inside Post or Get.
    do {
        co_await NextFrame();
    } while (!transfer.Poll());
    const HttpResponse& response = transfer.Response();
    // The error text alone decides; the status is passed on for the callback to judge.
    response.error.empty() ? success(Result{response.body, response.headers, response.status}) : fail(response.error);
}

}  // namespace

ZelHttpClient& ZelHttpClient::CreateInstance() {
    return CreatePersistent<ZelHttpClient>("ZelHttpClient");
}

void ZelHttpClient::Post(const std::string& url, const std::string& data, Callback<HttpPostSuccessResult> success,
                         Callback<std::string> fail, const HttpHeaders& header, int timeOut) {
    StartTask(IETavikHttpPost({url, data, header, timeOut}, std::move(success), std::move(fail)));
}

void ZelHttpClient::Get(const std::string& url, Callback<HttpGetSuccessResult> success, Callback<std::string> fail,
                        const HttpHeaders& header, int timeOut) {
    // The empty second field, where Post puts its data, is what sets this request apart.
    StartTask(IETavikHttpGet({url, std::nullopt, header, timeOut}, std::move(success), std::move(fail)));
}

Task ZelHttpClient::IETavikHttpPost(HttpRequest request, Callback<HttpPostSuccessResult> success,
                                    Callback<std::string> fail) {
    return Send(std::move(request), std::move(success), std::move(fail));
}

Task ZelHttpClient::IETavikHttpGet(HttpRequest request, Callback<HttpGetSuccessResult> success,
                                   Callback<std::string> fail) {
    return Send(std::move(request), std::move(success), std::move(fail));
}

}  // namespace zentrix
