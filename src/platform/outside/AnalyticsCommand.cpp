/*
 * Runs the analytics command on the store of the profile in use. It checks the arguments before
 * opening the store, so a mistyped command touches no file, then either empties the store or
 * prints events and user properties. Output, error messages included, goes to the given stream,
 * which the shorter overload sets to standard output.
 */
#include "platform/outside/AnalyticsCommand.h"

#include <ctime>
#include <iomanip>
#include <iostream>

#include "platform/outside/AnalyticsStore.h"

namespace vq {
namespace {

std::string LocalTime(std::int64_t timeMs) {
    // Whole seconds go through localtime_r; the milliseconds it cannot carry are added back below,
    // where a remainder of 42 prints as ".042".
    const std::time_t seconds = static_cast<std::time_t>(timeMs / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    char withMillis[40];
    std::snprintf(withMillis, sizeof withMillis, "%s.%03d", text, static_cast<int>(timeMs % 1000));
    return withMillis;
}

}  // namespace

int RunAnalyticsCommand(const std::vector<std::string>& args) { return RunAnalyticsCommand(args, std::cout); }

int RunAnalyticsCommand(const std::vector<std::string>& args, std::ostream& out) {
    // args[0] is the command word itself, so the action is the second entry and a bare command
    // lists.
    const std::string action = args.size() > 1 ? args[1] : "list";
    if (args.size() > 2 || (action != "list" && action != "clear")) {
        out << "usage: vantorquill [--profile DIR] analytics [list|clear]\n";
        return 2;
    }
    const std::string path = AnalyticsStore::DefaultPath();
    auto store = AnalyticsStore::Open(path);
    if (!store) {
        out << "cannot open the analytics store " << path << "\n";
        return 1;
    }
    if (action == "clear") {
        // A failed clear shares exit code 1 with a store that cannot be opened.
        if (!store->Clear()) return 1;
        out << "cleared " << path << "\n";
        return 0;
    }
    const auto events = store->Events();
    out << events.size() << (events.size() == 1 ? " event" : " events") << " in " << path << "\n";
    for (const auto& event : events) {
        out << LocalTime(event.timeMs) << "  " << event.name;
        // "{}" is what the store writes for an event without parameters, so such events show just
        // time and name.
        if (event.parametersJson != "{}") out << "  " << event.parametersJson;
        out << "\n";
    }
    const auto properties = store->UserProperties();
    if (!properties.empty()) out << "user properties:\n";
    for (const auto& property : properties) {
        out << "  " << property.name << " = " << property.value << "  (set " << LocalTime(property.timeMs) << ")\n";
    }
    return 0;
}

}  // namespace vq
