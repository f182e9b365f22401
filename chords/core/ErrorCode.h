#pragma once

// Result of reading or writing a chord database file. The audio library reports the same
// values for its files, so callers can treat both alike.

namespace harmokit {

enum EErrorCode : int
{
    EC_SUCCESS = 1,
    EC_EXCEPTION = 0,          // reading or writing failed part-way
    EC_WRONG_SEPARATOR = -1,   // a record separator is not where it must be
    EC_WRONG_HEADER = -2,      // the header's type or version is not the expected one
    EC_FILE_NOT_FOUND = -3,
    EC_CANNOT_OPEN = -4
};

} // namespace harmokit
