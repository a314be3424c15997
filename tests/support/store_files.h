#pragma once

#include <sqlite3.h>

#include <string>

namespace zentrix {

// Runs one query on a store's file through a connection of its own, and gives the first column of the first row; -1
// if there is none.
inline int QueryInt(const std::string& file, const char* sql) {
    sqlite3* connection = nullptr;
    sqlite3_open(file.c_str(), &connection);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr);
    const int value = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
    sqlite3_finalize(statement);
    sqlite3_close(connection);
    return value;
}

}  // namespace zentrix
