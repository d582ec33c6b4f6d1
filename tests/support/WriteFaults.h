#pragma once

#include "support/Process.h"

/// What goes wrong at one of the calls that write to the files watched: a write, a sync, a truncation, the
/// removal or renaming of one of them, counted from 1 in the order in which the program makes them.
struct WriteFault {
    enum class Kind {
        /// The program is killed at the call.
        Kill,
        /// The call fails with an I/O error; the calls after it succeed.
        Fail,
        /// The call and every call after it fail: the disk is full.
        DiskFull,
    };
    Kind kind = Kind::Kill;
    long call = 0;
};

/// As a test trace names it.
std::string Describe(const WriteFault& fault);

/// Runs velhost to its end with `home` as its start-up folder, with the fault in its calls to `files`.
ProcessResult RunVelhostWithFault(const TempFolder& home, const std::vector<std::string>& files,
                                  const WriteFault& fault, std::vector<std::string> arguments);

/// How many calls to `files` a run of velhost makes when nothing fails.
long CountVelhostWrites(const TempFolder& home, const std::vector<std::string>& files,
                        std::vector<std::string> arguments);
