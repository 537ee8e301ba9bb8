/*
 * Gives the commands and main one shared set of process results.
 */
#pragma once

namespace kalvo::cli {

enum ExitCode : int { kExitSuccess = 0, kExitFailure = 1, kExitUsage = 2, kExitDifferences = 3 };

}  // namespace kalvo::cli
