#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

#include "publisher/archive/qorp_cloud_archive.h"
#include "publisher/kit_test.h"
#include "publisher/web/qorp_setting.h"

namespace zentrix {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre, testing::StartsWith;

// The kit against a real server on the loopback address, which gives the replies lined up for it in turn.
class WebTest : public KitTest {
protected:
    struct Reply {
        std::string body;
        int status = 200;
        httplib::Headers headers = {};
    };

    WebTest() {
        setenv("no_proxy", "127.0.0.1", 1);
        const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
            std::unique_lock lock(mutex_);
            requests_.push_back(request);
            const Reply reply = replies_.empty() ? Reply{R"({"ret":"ok"})"} : replies_.front();
            if (!replies_.empty()) replies_.pop_front();
            lock.unlock();
            while (holdReplies) std::this_thread::sleep_for(1ms);
            response.status = reply.status;
            response.headers = reply.headers;
            response.body = reply.body;
        };
        server_.Get(".*", serve).Post(".*", serve);
        base = fmt::format("http://127.0.0.1:{}", server_.bind_to_any_port("127.0.0.1"));
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(1ms);
        QorpSetting::Address() = {base, base, {base + "/1", base + "/2", base + "/3"}};
    }
    ~WebTest() override {
        Close();
        holdReplies = false;
        server_.stop();
        thread_.join();
    }

    void LineUp(std::deque<Reply> replies) {
        const std::scoped_lock lock(mutex_);
        replies_ = std::move(replies);
    }
    std::vector<httplib::Request> Requests() {
        const std::scoped_lock lock(mutex_);
        return requests_;
    }

    // Game time stands still meanwhile, so that a slow machine fires no timer.
    void RunUntil(const std::function<bool()>& done) {
        const auto limit = std::chrono::steady_clock::now() + 20s;
        while (!done()) {
            ASSERT_LT(std::chrono::steady_clock::now(), limit);
            Time::BeginFrame();
            World::Get().RunTasks();
            std::this_thread::sleep_for(1ms);
        }
    }
    void RunUntilRequests(size_t count) {
        RunUntil([&] { return Requests().size() >= count; });
    }
    void Settle() {
        int frames = 100;
        RunUntil([&] { return --frames == 0; });
    }
    std::string Outcome() {
        RunUntil([this] { return !heard.empty(); });
        return heard.size() == 1 ? Heard().front() : "not exactly one outcome";
    }
    Callback<std::string> Fail() { return Note<std::string>("fail"); }
    Callback<AreaData> NoteArea() {
        return {*this, [this](const AreaData& area) { heard.push_back(area.country); }};
    }

    std::string base;
    std::atomic<bool> holdReplies = false;

private:
    httplib::Server server_;
    std::thread thread_;
    std::mutex mutex_;
    std::deque<Reply> replies_;
    std::vector<httplib::Request> requests_;
};

TEST_F(WebTest, APostCarriesItsBodyAndOnlyItsOwnHeaders) {
    LineUp({{"好", 201, {{"x-reply", "r"}}}});
    const auto note = [this](const HttpPostSuccessResult& reply) {
        heard.push_back(fmt::format("{} {} {}", reply.StateCode, reply.Data, reply.Header.at("X-Reply")));
    };
    Kit().HttpPost(base + "/p", "存档", {*this, note}, Fail(), {{"X-Mine", "m"}});
    EXPECT_EQ(Outcome(), "201 好 r");
    const httplib::Request request = Requests().at(0);
    EXPECT_EQ(request.body, "存档");
    EXPECT_EQ(request.get_header_value("X-Mine"), "m");
    EXPECT_FALSE(request.has_header("Content-Type") || request.has_header("Accept"));
}

TEST_F(WebTest, EveryFailureReachesTheCaller) {
    const auto get = [this](const std::string& url, const HttpHeaders& headers = {}) {
        Kit().HttpGet(url, {}, Fail(), headers, 1);
        return Outcome();
    };
    EXPECT_EQ(get("http://127.0.0.1:1/"), "fail Couldn't connect to server");
    EXPECT_EQ(get("file:///etc/hostname"), "fail Unsupported protocol");
    EXPECT_THAT(get(base, {{"A", "b\r\nEvil: 1"}}), StartsWith("fail"));
    EXPECT_THAT(get(base, {{"A\nEvil", "b"}}), StartsWith("fail"));
    EXPECT_TRUE(Requests().empty());
    LineUp({{"", 404}, {"", 302, {{"Location", "file:///etc/hostname"}}}});
    EXPECT_EQ(get(base), "fail HTTP status 404");
    EXPECT_EQ(get(base), "fail Unsupported protocol");
    holdReplies = true;
    EXPECT_EQ(get(base), "fail Timeout was reached");
}

TEST_F(WebTest, NetworkTimeComesFromThePublisherOrOverseasFromTheFirstGoodDate) {
    const auto time = [this](std::deque<Reply> replies) {
        LineUp(std::move(replies));
        Kit().GetNTP(Note<std::int64_t>("time"), Fail());
        return Outcome();
    };
    EXPECT_EQ(time({{"1.2.3.4|900.7"}}), "time 900");
    for (const char* bad : {"900", "1.2.3.4|soon", "1.2.3.4|1e99"}) EXPECT_THAT(time({{bad}}), StartsWith("fail"));
    SetSubChannel(1182);
    EXPECT_EQ(time({{"", 500}, {"", 200, {{"Date", "never"}}}, {"", 200, {{"date", "Thu, 01 Jan 1970 00:15:00 GMT"}}}}),
              "time 900");
    EXPECT_EQ(time({}), "fail header no  key:Date");
}

TEST_F(WebTest, TheAddressIsCachedAndEncodedIntoTheAreaLookup) {
    LineUp({{"no bar"}, {"1.2 &a=#|900"}, {R"({"country":"中国","code":200})"}, {"<html>"}});
    Kit().GetArea(NoteArea(), Fail());
    EXPECT_THAT(Outcome(), StartsWith("fail"));
    Kit().GetArea(NoteArea(), Fail());
    EXPECT_EQ(Outcome(), "中国");
    EXPECT_EQ(Requests().at(2).target, "/json?ip=1.2%20%26a%3D%23");
    Kit().GetArea(NoteArea(), Fail());
    EXPECT_THAT(Outcome(), StartsWith("fail"));
    SetSubChannel(1182);
    Kit().GetArea(NoteArea(), Fail());
    EXPECT_EQ(Outcome(), "海外");
    EXPECT_EQ(Requests().size(), 4u);
}

TEST_F(WebTest, AConfigurationAlwaysCompletes) {
    Clock::Set(DateTime::FromUnix(900));
    LineUp({{R"({"a":1})"}, {"[1]"}, {"{"}, {"", 500}});
    for (const char* expected : {R"({"a":1})", "{}", "{}", "{}"}) {
        Kit().LoadCdnConfig(base + "/c", {*this, [this](const Json& config) { heard.push_back(config.dump()); }});
        EXPECT_EQ(Outcome(), expected);
    }
    EXPECT_EQ(Requests().at(0).target, "/c?=900");
}

class WebArchiveTest : public WebTest {
protected:
    WebArchiveTest() {
        archive.Initialize(7, "secret", {}, Note("synced"));
        Log::written.Connect(*this, [](LogLevel, std::string_view line) { EXPECT_EQ(line.find("secret"), line.npos); });
    }

    Lines Uploads() {
        Lines uploads;
        for (const auto& request : Requests()) {
            const Json data = Json::parse(request.body).at("data");
            uploads.push_back(data.value("key", "") + data.value("content", "") + " " + data.value("work", ""));
        }
        return uploads;
    }

    QorpCloudArchive& archive = QorpCloudArchive::CreateInstance();
};

TEST_F(WebArchiveTest, UploadsTheLatestValuesAndRetriesFromTheFirst) {
    LineUp({{R"({"ret":"ok"})"}, {"garbage"}});
    archive.SetArchiveData("a", 1, "0");
    archive.SetArchiveData("b", 1, "2");
    archive.SetArchiveData("a", 2, "1");
    Wait(5.1f);
    RunUntil([this] { return archive.CurrentSyncTime >= 17; });
    Wait(3.1f);
    EXPECT_EQ(Outcome(), "synced");
    EXPECT_THAT(Uploads(), ElementsAre("a1 do", "b2 end", "a1 do", "b2 end"));
    EXPECT_TRUE(archive.Modifies.empty());
    EXPECT_EQ(Requests().at(0).target, "/qorp_archive//user/archive/save_64k_work");
    EXPECT_THAT(Requests().at(0).body,
                StartsWith(R"({"user_id":7,"user_token":"secret","data":{"key":"a","version":2,)"));
}

TEST_F(WebArchiveTest, AChangeDuringAnUploadStaysQueued) {
    archive.SetArchiveData("a", 1, "1");
    archive.UploadSyncArchive();
    archive.SetArchiveData("a", 2, "2");
    RunUntilRequests(1);
    Settle();
    EXPECT_EQ(Heard(), Lines{});
    archive.UploadSyncArchive();
    EXPECT_EQ(Outcome(), "synced");
    EXPECT_THAT(Uploads(), ElementsAre("a1 end", "a2 end"));
}

TEST_F(WebArchiveTest, TheReplyToADisposedUploadIsIgnored) {
    LineUp({{"", 500}});
    holdReplies = true;
    archive.SetArchiveData("a", 1, "1");
    archive.SetArchiveData("b", 1, "2");
    for (const size_t count : {1, 2}) {
        archive.UploadSyncArchive();
        RunUntilRequests(count);
    }
    holdReplies = false;
    EXPECT_EQ(Outcome(), "synced");
    Settle();
    EXPECT_THAT(Uploads(), ElementsAre("a1 do", "a1 do", "b2 end"));
    EXPECT_EQ(archive.CurrentSyncTime, 0);
}

TEST_F(WebArchiveTest, ReadsEntriesAndKeysOrSaysWhyNot) {
    const std::pair<Reply, std::string> table[] = {
        {{R"({"ret":"ok","data":{"version":3,"key":"k","content":"c"}})"}, "k 3 c"},
        {{R"({"ret":"ok","data":{"version":0,"content":"c"}})"}, "k 0 "},
        {{R"({"ret":"ok","data":5})"}, "fail the archive's reply does not parse"},
        {{R"({"ret":"no"})"}, R"(fail {"ret":"no"})"},
        {{"", 202}, "fail httpStatusError:202"},
        {{"", 503}, "fail ajaxError HTTP status 503"},
    };
    const auto note = [this](const auto& entry) {
        heard.push_back(fmt::format("{} {} {}", entry.Key, entry.Version, entry.Content));
    };
    for (const auto& [reply, expected] : table) {
        LineUp({reply});
        archive.GetArchiveData("k", {*this, note}, Fail());
        EXPECT_EQ(Outcome(), expected);
    }
    LineUp({{R"({"ret":"ok","data":{"keys":{}}})"}, {R"({"ret":"ok","data":{"keys":[{"key":"k","version":3}]}})"}});
    for (const char* expected : {"0", "1"}) {
        archive.GetArchiveKeys({*this, [this](const auto& keys) { heard.push_back(std::to_string(keys.size())); }},
                               Fail());
        EXPECT_EQ(Outcome(), expected);
    }
}

}  // namespace

}  // namespace zentrix
