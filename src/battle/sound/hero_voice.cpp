/*
 * Looks up a hero's sound in a table with a row for each HeroVoice and a column for each hero, and
 * plays it.
 */
#include "battle/sound/hero_voice.h"

#include <iterator>

#include "battle/sound/sound_controller.h"

namespace zentrix {

namespace {

using enum soundGame;

// In the order of HeroVoice.
constexpr soundGame kVoices[][2] = {
    {soundplayerhit, soundhitnv2},
    {playerDie, sounddienv2},
    {soundreload, soundreloadnv2},
    {soundmeleeattacknv1, soundmeleeattacknv2},
    {sounddapchao, sounddaonv2},
    {soundCritHit, soundcrithitnv2},
    {soundmultikillx2, soundmultikillx2nv2},
    {soundmultikillx4, soundmultikillx4nv2},
    {soundmultikillx6, soundmultikillx6nv2},
    {soundmultikillx8, soundmultikillx8nv2},
    {soundmultikillx10, soundmultikillx10nv2},
    {soundmultikillmax, soundmultikillmaxnv2},
    {soundletgo, soundletgonv2},
    {soundwin, soundwinnv2},
    {soundlose, soundlosenv2},
};
// The enumerators count from 0, so lose is 14 and the table needs 15 rows. This catches a missing
// row but not two in the wrong order.
static_assert(std::size(kVoices) == static_cast<int>(HeroVoice::lose) + 1);

}  // namespace

void PlayHeroVoice(HeroVoice voice, int hero) {
    // hero is the column index, so this test also keeps the lookup inside the row.
    if (hero == 0 || hero == 1) PlaySound(kVoices[static_cast<int>(voice)][hero]);
}

}  // namespace zentrix
