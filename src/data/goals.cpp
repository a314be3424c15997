/*
 * Loads, advances and saves the progress of achievements and daily quests. Both kinds move through
 * Advance, which stops at the target and reports the step that reaches it, and ReachGoal then
 * tells the menu. allSaveDailyQuest has a row for every quest, while saveIndexQuest lists the row
 * numbers of today's. The load methods have to run before progress is counted, because
 * DoAchievement and DoDailyQuest throw on an index their lists do not have.
 */
#include <charconv>
#include <sstream>

#include "data/data_controller.h"
#include "data/data_param.h"
#include "data/stored_value.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace zentrix {

template <>
struct StoredForm<SaveAchievement> {
    static void Visit(auto& record, auto member) {
        member("currentNumber", record.currentNumber);
        member("isPass", record.isPass);
        member("isDone", record.isDone);
        member("currentLevel", record.currentLevel);
    }
};

// The whole row is written, but RestoreDailyQuest takes only the count, isPass and isDone back
// from it.
template <>
struct StoredForm<DailyQuest> {
    static void Visit(auto& record, auto member) {
        member("MissionContent", record.MissionContent);
        member("Type", record.Type);
        member("RewardsType", record.RewardsType);
        member("SoLuongRewards", record.SoLuongRewards);
        member("EXP", record.EXP);
        member("Soluong", record.Soluong);
        member("currentNumber", record.currentNumber);
        member("isDone", record.isDone);
        member("isPass", record.isPass);
        member("isActive", record.isActive);
    }
};

namespace {

constexpr std::size_t kQuestsADay = 3;
constexpr std::size_t kQuestsADayForMembers = 5;
// Splits the table: rows 0 to 5 are for everyone, rows 6 to 10 fill the two extra places of a
// member. Moving an entry of QuestIndex across this border changes who can get it.
constexpr int kFirstMemberQuest = kQuestCoins;

bool IsHeld(int quest) {
    return std::ranges::count(DataController::saveIndexQuest, quest) > 0;
}

void DrawQuestsUpTo(std::size_t count, int from, int to) {
    // A quest already held is drawn again, so the range must offer enough free rows to reach the
    // count, or the loop would not end.
    while (DataController::saveIndexQuest.size() < count) {
        if (const int quest = Random::Int(from, to); !IsHeld(quest)) DataController::saveIndexQuest.push_back(quest);
    }
}

void RestoreQuestIndices() {
    StoredValue stored(DataParam::SAVEINDEXQUEST);
    std::istringstream text(stored.Text());
    for (std::string piece; std::getline(text, piece, '@');) {
        if (piece.empty()) continue;
        // The start value matters for a number too large for an int: from_chars then consumes all
        // digits but leaves -1 in place, which the range check refuses. A piece such as "3x" fails
        // because the parse stops before its end.
        int quest = -1;
        const char* end = piece.data() + piece.size();
        const bool sound = std::from_chars(piece.data(), end, quest).ptr == end && quest >= 0 && quest < kQuestCount &&
                           !IsHeld(quest) && DataController::saveIndexQuest.size() < kQuestsADayForMembers;
        if (stored.Check(sound, "it names no quest")) DataController::saveIndexQuest.push_back(quest);
    }
}

// True when this step reaches the target.
bool Advance(auto& goal, int added, int target) {
    // A goal that has passed counts no further, so a target is reported once. With 8 of 10 and 5
    // added, the count becomes 13, is cut to 10, and the result is true; the next call returns
    // false.
    if (goal.isDone || goal.isPass) return false;
    AddSaturating(goal.currentNumber, added);
    goal.currentNumber = std::min(goal.currentNumber, target);
    return goal.isPass = goal.currentNumber == target;
}

constexpr auto kAwaitsClaim = [](const auto& goal) { return goal.isPass && !goal.isDone; };

}  // namespace

void DataController::LoadAchievement() {
    // Gives each row of the table a fresh entry before the stored progress is read over it, so a
    // first run starts at level 1 with a count of 0.
    saveAllAchievement.assign(allAchievement.size(), {});
    StoredValue stored(DataParam::ALLACHIEVEMENT);
    stored.ReadInto(saveAllAchievement);
    for (std::size_t i = 0; i < allAchievement.size(); ++i) {
        // Levels count from 1, and DoAchievement uses currentLevel - 1 as an index into maxNumber:
        // three targets allow levels 1 to 3.
        stored.Limit(saveAllAchievement[i].currentLevel, 1, static_cast<int>(allAchievement[i].maxNumber.size()));
        stored.Limit(saveAllAchievement[i].currentNumber, 0);
    }
}

void DataController::SaveAchievement() {
    StoreJson(DataParam::ALLACHIEVEMENT, saveAllAchievement);
}

void DataController::LoadDailyQuest() {
    const DateTime today = Clock::Now().Date();
    // An empty list means that nothing is loaded yet. Dates are compared for equality, so a clock
    // that has been set back also leads to a reload.
    if (!saveIndexQuest.empty() && DataParam::oldDateTime == today) return;

    saveIndexQuest.clear();
    // Starting from a copy of the table drops yesterday's counts and flags in one step.
    allSaveDailyQuest = allDailyQuest;
    DataParam::oldDateTime = today;
    const auto storedDay = StoredValue(DataParam::OLDDATETIME).Date();
    if (storedDay && storedDay->Date() == today) return RestoreDailyQuest();

    Store::Get().SetString(DataParam::OLDDATETIME, today.ToString());
    DataParam::indexRewardVideo = 0;
    DataParam::countdonedailyquest = 0;
    DataParam::doneAllDailyQuest = false;
    // The draw looks at primeAccout, so the membership has to be loaded before this method runs.
    AddNewQuest();
}

void DataController::RestoreDailyQuest() {
    DataParam::indexRewardVideo = StoredValue(DataParam::INDEXREWARDVIDEO).Int(0);
    DataParam::countdonedailyquest = StoredValue(DataParam::COUNTDONEDAILYQUEST).Int(0, 0, kQuestsADayForMembers);
    RestoreQuestIndices();

    // Only the day's state is taken from the store: the rest of a row is the table's.
    StoredValue stored(DataParam::ALLDAILYQUEST);
    std::vector<DailyQuest> rows = allDailyQuest;
    stored.ReadInto(rows);
    for (const int index : saveIndexQuest) {
        DailyQuest& quest = allSaveDailyQuest[index];
        // The target comes from the table, not from the store, so a count saved under a higher
        // target cannot exceed the present one.
        stored.Limit(rows[index].currentNumber, 0, quest.Soluong);
        quest.currentNumber = rows[index].currentNumber;
        quest.isPass = rows[index].isPass;
        quest.isDone = rows[index].isDone;
        quest.isActive = true;
    }
    // Refused entries can leave the list short, and the gaps are then drawn anew. A list of three
    // or more stays as it is.
    if (saveIndexQuest.size() < kQuestsADay) AddNewQuest();
}

void DataController::AddNewQuest() {
    // Quests already held keep their places, and only the missing ones are drawn. The common rows
    // come first, so that member rows take just the places beyond three.
    DrawQuestsUpTo(kQuestsADay, 0, kFirstMemberQuest - 1);
    if (primeAccout.isVIP) DrawQuestsUpTo(kQuestsADayForMembers, kFirstMemberQuest, kQuestCount - 1);
    // DoDailyQuest ignores a row without this flag, so a drawn quest would otherwise make no
    // progress.
    for (const int index : saveIndexQuest) allSaveDailyQuest[index].isActive = true;
    // The quest for finishing all others goes to the end of the display order, trading places with
    // whichever was last.
    if (const auto it = std::ranges::find(saveIndexQuest, kQuestAllOthers); it != saveIndexQuest.end()) {
        std::swap(*it, saveIndexQuest.back());
    }
    SaveDailyQuest();
    Log::Info("===load new quest=====");
}

void DataController::SaveDailyQuest() {
    // Rows 3, 0 and 7 become "3@0@7@", which RestoreQuestIndices splits again in the same order.
    std::string indices;
    for (const int index : saveIndexQuest) indices += std::to_string(index) + '@';
    Store::Get().SetInt(DataParam::COUNTDONEDAILYQUEST, DataParam::countdonedailyquest);
    StoreJson(DataParam::ALLDAILYQUEST, allSaveDailyQuest);
    Store::Get().SetString(DataParam::SAVEINDEXQUEST, indices);
    Store::Get().SetInt(DataParam::INDEXREWARDVIDEO, DataParam::indexRewardVideo);
}

void DataController::DoAchievement(int index, int numberAdd) {
    auto& progress = saveAllAchievement.at(index);
    if (Advance(progress, numberAdd, allAchievement[index].maxNumber.at(progress.currentLevel - 1))) ReachGoal();
}

void DataController::DoDailyQuest(int index, int numberAdd) {
    DailyQuest& quest = allSaveDailyQuest.at(index);
    // Events may be reported for any quest; those not drawn today are passed over before their
    // count changes.
    if (quest.isActive && Advance(quest, numberAdd, quest.Soluong)) ReachGoal();
}

// In a battle nobody listens, and the progress waits for the next save.
void DataController::ReachGoal() {
    if (!goalReached.HasHandlers()) return;
    goalReached.Raise();
    SaveData();
}

bool DataController::CheckWarningAchievement() const {
    return std::ranges::any_of(saveAllAchievement, kAwaitsClaim);
}

bool DataController::CheckWarningDailyQuest() const {
    return std::ranges::any_of(allSaveDailyQuest, kAwaitsClaim);
}

void DataController::CheckDoneAllDailyQuest() {
    if (!IsHeld(kQuestAllOthers)) return;
    // Requires isDone, not just isPass: the others must be claimed as well. The quest skips
    // itself, since it would otherwise wait for its own completion.
    DataParam::doneAllDailyQuest = std::ranges::all_of(
        saveIndexQuest, [](int index) { return index == kQuestAllOthers || allSaveDailyQuest[index].isDone; });
    // Calling this again after the quest has passed changes nothing, as Advance refuses it.
    if (DataParam::doneAllDailyQuest) DoDailyQuest(kQuestAllOthers, 1);
}

}  // namespace zentrix
