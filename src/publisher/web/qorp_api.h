/*
 * Describes replies of the web API and wraps raw HTTP results for typed reading. There are two
 * levels of success: IsSuccess looks at the HTTP status, IsOK at the "ret" field inside the parsed
 * body, so a caller may need both.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "publisher/kit/zel_json.h"
#include "publisher/web/web_records.h"

namespace zentrix {

// Replies of the publisher's web API.

struct ZelRsp {
    std::string ret;
    std::string error;

    bool IsOK() const { return ret == "ok"; }
    void Members(auto& visit) {
        visit("ret", ret);
        visit("error", error);
    }
};

template <class T>
struct ZelRspOf : ZelRsp {
    T result{};

    // Visits the base fields first, as this method hides the base's own.
    void Members(auto& visit) {
        ZelRsp::Members(visit);
        visit("result", result);
    }
};

struct InitSdkRsp : ZelRsp {};

struct User {
    std::int64_t last_login_time = 0;
    std::int64_t user_id = 0;
    std::string name;
    std::string token;

    void Members(auto& visit) {
        visit("last_login_time", last_login_time);
        visit("user_id", user_id);
        visit("name", name);
        visit("token", token);
    }
};

struct Account {};

// Declared ahead because ToResponse names it, while its definition derives from QorpApiResponse
// and must follow that.
template <class T>
struct QorpApiResponseOf;

struct QorpApiResponse {
    HttpPostSuccessResult HttpResponse;

    const std::string& BodyString() const { return HttpResponse.Data; }
    std::int64_t StateCode() const { return HttpResponse.StateCode; }
    bool IsSuccess() const { return StateCode() == 200; }

    template <class T>
    std::optional<T> ReadBodyAs() const {
        return ZelJson::FromJson<T>(BodyString());
    }

    template <class T>
    QorpApiResponseOf<T> ToResponse() const {
        // Body stays empty both for a status other than 200 and for a body that can't be read as
        // T; StateCode tells the two apart.
        return {*this, IsSuccess() ? ReadBodyAs<T>() : std::nullopt};
    }
};

template <class T>
struct QorpApiResponseOf : QorpApiResponse {
    std::optional<T> Body;
};

}  // namespace zentrix
