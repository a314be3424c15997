/*
 * Matches replies from the web page to the calls that wait for them. A handler registers itself
 * under a fresh id when built and leaves the table when destroyed; Find maps the returned id to
 * the handler, whose OnExecute parses the data.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/signal.h"
#include "publisher/kit/action_handler.h"
#include "publisher/kit/zel_json.h"

namespace zentrix {

// Waits for the page of a web build to answer a call, under an id that the page sends back.
class CallBackHandler {
public:
    // The id is set by its member initializer, which runs before this body. The table does not own
    // the handlers.
    CallBackHandler() { handlers_[callBackId_] = this; }
    // A copy would carry the same id, and its destruction would remove the original's entry.
    CallBackHandler(const CallBackHandler&) = delete;
    virtual ~CallBackHandler() { handlers_.erase(callBackId_); }

    static CallBackHandler* Find(std::int64_t id) { return handlers_.contains(id) ? handlers_.at(id) : nullptr; }
    // Ids start again at 1, so no handler should be alive, or a new one would take over its entry.
    static void Reset() { lastId_ = 0; }

    std::int64_t CallBackId() const { return callBackId_; }
    virtual void OnExecute(const std::string& data) = 0;

private:
    static inline std::map<std::int64_t, CallBackHandler*> handlers_;
    static inline std::int64_t lastId_ = 0;

    const std::int64_t callBackId_ = ++lastId_;
};

class GetCacheSizeResultHandler : public CallBackHandler, public ActionHandler<std::int64_t> {
public:
    struct ResultData {
        std::int64_t Size = 0;

        void Members(auto& visit) { visit("Size", Size); }
    };

    void OnExecute(const std::string& data) override {
        // An unreadable reply is reported as size 0, still with true.
        Invoke(true, ZelJson::FromJson<ResultData>(data).value_or(ResultData{}).Size);
    }
};

template <class T>
class SessionCallBackResult {
public:
    SessionCallBackResult(std::int64_t session, Callback<T> onExecute)
        : Session(session), onExecute_(std::move(onExecute)) {}

    // Call it before Execute, which otherwise passes on a default T. Unreadable JSON gives a
    // default T as well.
    void Parser(const std::string& json) { Rsp = ZelJson::FromJson<T>(json).value_or(T{}); }
    void Execute() const { onExecute_(Rsp); }

    std::int64_t Session;
    T Rsp{};

private:
    Callback<T> onExecute_;
};

}  // namespace zentrix
