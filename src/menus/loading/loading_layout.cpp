/*
 * Builds the loading scene's widgets and hands the ones that change to the Loading component.
 */
#include "data/data_utils.h"
#include "menus/heroes/hero_preview.h"
#include "menus/loading/loading.h"
#include "widgets/motion.h"

namespace zentrix {

Loading& Loading::Build() {
    SceneObject& canvas = AddCanvas("LoadingScene");
    AddImage(canvas, "Backdrop", kWholeView, "ui/backdrop/hall");
    auto& self = AddNode(canvas, "Loading").Add<Loading>();

    // Must remain the first child of this node, because View() finds it as Child(0).
    SceneObject& view = AddNode(self.Object(), "View");
    AddSunburst(view, {0, 130, 900, 900}, palette::kCyan.WithAlpha(0.22f));
    AddImage(view, "Logo", {0, 130}, "title/title/logo").Object().Add<PopIn>();
    const Bar bar = AddBar(view, "Bar", {0, -200, 880, 34}, Hue::gold);
    self.fill = &bar.root->Add<Slider>();
    self.fill->fill = bar.fill;
    // The chosen hero's running figure is the slider's handle, so it moves along with the bar.
    self.fill->handle = &AddHeroPreview(*bar.root, DataUtils::HeroIndex(), {0, 16}, 1, "run").Object();
    self.hintText = &AddText(view, "Hint", {0, -262, 1100, 60}, "", 28, palette::kWhite);
    self.versionText = &AddText(view, "Version", {510, -336, 220, 26}, "", 20, palette::kMist, Align::Right);

    // The splash hangs on the canvas rather than under Loading's node, so hiding the view leaves
    // it visible. Its CanvasGroup fades picture and logo together.
    SceneObject& splash = AddImage(canvas, "Splash", kWholeView, "title/title/splash").Object();
    AddImage(splash, "Logo", {0, 205}, "title/title/logo").Object().Add<Sway>(Swing{.seconds = 3, .move = {0, 6}});
    self.loadingTip = &splash.Add<CanvasGroup>();
    return self;
}

}  // namespace zentrix
