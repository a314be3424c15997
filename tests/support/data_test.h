#pragma once

#include "data/data_controller.h"
#include "data/data_param.h"
#include "data/data_utils.h"
#include "engine/storage/store.h"
#include "support/engine_test.h"

namespace zentrix {

// The game's data over a fresh store, loaded as the start of the game and the menu load them.
class DataTest : public EngineTest {
protected:
    DataTest() { Load(); }
    ~DataTest() override { ResetGameData(); }

    // Without a general save: only what has been flushed is there afterwards.
    void StartAgain() {
        Restart();
        Load();
    }
    void SaveAndStartAt(DateTime time) {
        Data().SaveData();
        Clock::Set(time);
        StartAgain();
    }

    static DataController& Data() { return *DataController::instance; }
    static std::string Stored(std::string_view key) { return Store::Get().GetString(key); }
    static DateTime March(int day, int hour = 12, int minute = 0) { return DateTime::Of(2027, 3, day, hour, minute); }

private:
    static void Load() {
        ResetGameData();
        World::Create("DataController").Add<DataController>();
        DataUtils::FillEquipmentData();
        DataUtils::FillAllStage();
    }
};

}  // namespace zentrix
