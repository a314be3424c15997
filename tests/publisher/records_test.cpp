/*
 * Feeds JSON replies to the web callbacks and checks that members are matched by name and a wrong
 * shape is refused.
 */
#include "publisher/ads/ad_network_handlers.h"
#include "publisher/kit_test.h"
#include "publisher/other_channels/qorp_channels.h"
#include "publisher/other_channels/web_callbacks.h"
#include "publisher/other_channels/web_replies.h"

namespace zentrix {
namespace {

using WebBuildTest = KitTest;

TEST_F(WebBuildTest, RepliesAreReadByMemberName) {
    SessionCallBackResult<HttpPostRsp> post(
        1, {*this, [this](const HttpPostRsp& reply) {
                heard.push_back(fmt::format("{} {}", reply.succesResult.header.at("a"), reply.errResult.errorNumber));
            }});
    // The header sent as "A" is found as "a", and errno fills errorNumber.
    post.Parser(R"({"succesResult":{"header":{"A":"b"},"data":null},"errResult":{"errno":5}})");
    post.Execute();

    GetCacheSizeResultHandler size;
    size.Complete = Note<std::int64_t>("size");
    // Found by its id, the handler reports once; the second call adds nothing to Heard.
    for (int i = 0; i < 2; ++i) CallBackHandler::Find(1)->OnExecute(R"({"Size":42})");
    EXPECT_EQ(Heard(), (Lines{"b 5", "size 42"}));

    EXPECT_FALSE(ZelJson::FromJson<MPushReqItemsRsp>(R"({"result":{"contents":[5]}})"));
    EXPECT_EQ(QorpChannels::GetChannelID(), -1);
}

}  // namespace

}  // namespace zentrix
