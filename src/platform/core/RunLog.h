#pragma once
// The log of a game run beside its saves: the last few runs are kept, and a crash leaves a short
// report that the next run points to.
#include <optional>
#include <string>

namespace vq::runlog {

/// Runs kept: "vantorquill.log" is this run, "vantorquill.1.log" the one before, and so on.
inline constexpr int kKeptRuns = 5;

/// Moves the earlier runs' logs one place back (the oldest goes), logs this run to
/// `folder`/vantorquill.log, and arms the crash report. Says where an unseen report of an earlier
/// crash is, once, and returns its path.
std::optional<std::string> Start(const std::string& folder);

/// Where a crash of this run writes its report (empty before Start).
const std::string& CrashReportPath();

}  // namespace vq::runlog
