#pragma once

namespace linetally {

class Database;

// Whatever holds the open usage database for the whole program (the history window, through
// its data control). Users of the database reach it here, never by opening the file.
class DatabaseHolder {
public:
    virtual ~DatabaseHolder() = default;
    // The open usage database, opening it first when needed. Raises the error of a failed
    // opening.
    virtual Database& OpenDatabase() = 0;
};

} // namespace linetally
