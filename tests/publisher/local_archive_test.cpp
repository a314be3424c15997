/*
 * Tests the cloud archive kept on the device as one JSON text under one store key. Writes and
 * reads go through the kit, and Relaunch starts the kit anew, so the next read comes from the
 * store. In editor mode the store is written later, by a periodic upload.
 */
#include "engine/storage/store.h"
#include "publisher/archive/local_host_cloud_archive_server.h"
#include "publisher/kit_test.h"

namespace zentrix {
namespace {

constexpr auto kStoreKey = "ZELBO_SDK_KEY_LOCAL_HOST_CLOUD_ARCHIVE_SERVER_PLAYER_PREFS_KEY";

class LocalArchiveTest : public KitTest {
protected:
    std::string Read(const std::string& key) {
        // The callback fills this local by reference, so the answer has to come before the call
        // returns.
        std::string text;
        Kit().CloudArchive_GetData(key, {*this, [&](const auto& entry) {
                                             text = fmt::format("{} {} {}", entry.Key, entry.Version, entry.Content);
                                         }});
        return text;
    }
};

TEST_F(LocalArchiveTest, KeepsEntriesAcrossRestartsAndForgetsADamagedText) {
    for (const char* damaged : {"not json", R"({"a":5})"}) {
        Relaunch();
        Store::Get().SetString(kStoreKey, damaged);
        EXPECT_EQ(Read("a"), "a 0 ");
    }
    Kit().CloudArchive_SetData("b", 1, "x");
    Kit().CloudArchive_SetData("a", 1, "y");
    Kit().CloudArchive_SetData("b", 2, "z");
    Relaunch();
    // b comes first as it was added first; writing it again changes its version, not its place.
    EXPECT_EQ(Store::Get().GetString(kStoreKey),
              R"({"b":{"Key":"b","Version":2,"Content":"z"},"a":{"Key":"a","Version":1,"Content":"y"}})");
    EXPECT_EQ(Read("b"), "b 2 z");
}

TEST_F(LocalArchiveTest, CountsItsLimitInUtf16AndStoresNothingBeyondIt) {
    using testing::StartsWith, testing::StrEq, testing::ThrowsMessage;
    EXPECT_THAT([] { Kit().CloudArchive_SetData("k", 0, ""); },
                ThrowsMessage<std::exception>(StrEq("version 需要大于0，当前为：0")));
    // Each UTF-16 unit counts two bytes: 32256 units make 64512, the limit. The emoji takes two
    // units, so 16128 fit, and one more "!" makes 64514.
    for (const auto& [character, fit] : {std::pair{"a", 32256}, {"存", 32256}, {"\U0001F600", 16128}}) {
        std::string content;
        for (int i = 0; i < fit; ++i) content += character;
        Kit().CloudArchive_SetData("k", 1, content);
        EXPECT_THAT([&] { Kit().CloudArchive_SetData("k", 2, content + "!"); },
                    ThrowsMessage<std::exception>(StartsWith(
                        "超出存储大小64k（size:64514>64512），请拆分成多个key，key:k version:2   content:")));
        // The refused write leaves version 1 in place.
        EXPECT_TRUE(Read("k") == "k 1 " + content);
    }
}

TEST_F(LocalArchiveTest, InTheEditorWritesWaitForThePeriodicUpload) {
    Kit();
    LocalHostCloudArchiveServer::Instance().StartServer(0, true);
    ZelboSdk::OnCloudArchiveSyncBeginEvent.Connect(*this, Note("begin"));
    ZelboSdk::OnCloudArchiveSyncEndEvent.Connect(*this, Note("end"));
    Kit().CloudArchive_SetData("a", 1, "x");
    // Before the upload the entry can be read though the store lacks it; by 15.9 seconds just one
    // upload has run.
    Wait(4.9f);
    EXPECT_EQ(Read("a"), "a 1 x");
    EXPECT_FALSE(Store::Get().Has(kStoreKey));
    Wait(11);
    EXPECT_EQ(Heard(), (Lines{"begin", "end"}));
    EXPECT_TRUE(Store::Get().Has(kStoreKey));
}

}  // namespace

}  // namespace zentrix
