#pragma once

// Where each kind of thing lies in the world's drawing order, back to front. Parts of one thing add a little to its
// band.
namespace zentrix::sorting_order {

inline constexpr int kSky = -1000;
inline constexpr int kBackdrop = -900;
inline constexpr int kBackProps = -300;
inline constexpr int kPits = -250;
// The hero's side's shots, grenades and bombs fly behind the ground and everyone on it: a shot that passes a ledge
// goes behind it, and none hides a fighter.
inline constexpr int kShots = -240;
inline constexpr int kTerrain = -200;
inline constexpr int kContactShadows = -150;
inline constexpr int kBarriers = -100;
inline constexpr int kBosses = -50;
inline constexpr int kEnemies = 0;
inline constexpr int kCompanion = 80;
inline constexpr int kHero = 100;
inline constexpr int kPickups = 150;
inline constexpr int kEffects = 300;
inline constexpr int kHostileShots = 400;
inline constexpr int kForeground = 500;
inline constexpr int kAmbient = 600;
inline constexpr int kRedZone = 700;
inline constexpr int kHealthBars = 800;
inline constexpr int kLabels = 900;

}  // namespace zentrix::sorting_order
