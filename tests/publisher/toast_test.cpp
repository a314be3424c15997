#include "publisher/toast/toast.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "publisher/archive/qorp_cloud_archive.h"
#include "publisher/kit_test.h"

namespace zentrix {
namespace {

using ToastTest = KitTest;

TEST_F(ToastTest, GrowsInHoldsAndFadesOutInGameTime) {
    EXPECT_EQ(Kit().ShowToast("first", false, 9), 1);
    Wait(1);
    EXPECT_EQ(Kit().ShowToast("second", true, 2), 2);
    const ZelboSdkToast& toast = Kit().GetToast();
    Time::SetScale(0);
    Wait(5);
    Time::SetScale(1);
    for (const auto& [seconds, alpha] : {std::pair{0.05f, 0.33f}, {0.1f, 1}, {2, 1}, {0.25f, 0.5f}}) {
        Wait(seconds);
        EXPECT_NEAR(toast.CanvasGroup->color.a, alpha, 0.01f);
        EXPECT_TRUE(toast.CanvasGroup->blocksInput);
    }
    Wait(0.3f);
    EXPECT_FALSE(toast.IsShow || toast.CanvasGroup->blocksInput);
}

TEST_F(ToastTest, TheWebArchiveSaysSoWhenNobodyIsSignedIn) {
    QorpCloudArchive::CreateInstance().GetArchiveData("k", {}, Note<std::string>("fail"));
    EXPECT_EQ(Heard(), Lines{"fail userUnLogin"});
    EXPECT_EQ(SdkToast::GetToast().TxtContent->GetText(), "unlogin,retry after login");
}

}  // namespace

}  // namespace zentrix
