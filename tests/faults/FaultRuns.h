#pragma once

#include "support/TempFolder.h"

#include <memory>
#include <string>
#include <vector>

/// What is wrong with the company file: the answer of SQLite's integrity check when it is not "ok", and each
/// transaction that is not whole, one a line. A transaction is whole when its header starts a chain that
/// takes in each of its lines once and its lines sum to zero. An e-file answer must be about a liability
/// check of the file.
std::vector<std::string> Flaws(const std::string& company);

/// A new start-up folder that holds copies of what `home` holds.
std::unique_ptr<TempFolder> CopyOf(const TempFolder& home);

/// How many points a sweep tries: `usual`, or as many as TAMSEL_FAULT_POINTS says, or every one when it says
/// "all".
long MostPoints(long usual);

/// The calls, from 1 to `count`, at which to make a fault: each of them, or `most` of them spread evenly
/// from the first to the last.
std::vector<long> Spread(long count, long most);
