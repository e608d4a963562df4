/*
 * Checks names and sizes of analytics events and user properties, and holds the client in use.
 * Both public checks go through NameProblem and return the first problem found as text, with an
 * empty string meaning the input is accepted. Shared creates the local client on demand, and
 * Install replaces it.
 */
#include "platform/outside/AnalyticsClient.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/outside/LocalAnalyticsClient.h"

namespace vq {
namespace {

std::unique_ptr<AnalyticsClient>& Installed() {
    static std::unique_ptr<AnalyticsClient> client;
    return client;
}

std::string NameProblem(std::string_view what, std::string_view name, std::size_t maxLength) {
    // The quoted name is cut to 64 bytes so that an overlong name cannot flood the message.
    const std::string quoted = std::string(what) + " \"" + std::string(name.substr(0, 64)) + "\"";
    // Must come before the first-letter test, which reads name[0].
    if (name.empty()) return std::string(what) + " without a name";
    if (name.size() > maxLength) return quoted + " is longer than " + std::to_string(maxLength) + " characters";
    // The cast matters: isalpha and isalnum are undefined for negative values, which a plain char
    // can hold for bytes of non-ASCII text.
    if (!std::isalpha(static_cast<unsigned char>(name[0]))) return quoted + " does not start with a letter";
    const bool plain = std::ranges::all_of(name, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
    if (!plain) return quoted + " holds characters other than letters, digits and underscores";
    constexpr std::array kReserved{"firebase_", "google_", "ga_"};
    // The underscore is part of the prefix, so "ga_start" is refused while "gallery" passes.
    for (std::string_view prefix : kReserved) {
        if (name.starts_with(prefix)) return quoted + " uses the reserved prefix " + std::string(prefix);
    }
    return {};
}

}  // namespace

std::string AnalyticsProblem(std::string_view event, const std::vector<AnalyticsParameter>& parameters) {
    if (auto problem = NameProblem("event", event, 40); !problem.empty()) return problem;
    if (parameters.size() > 25) return "event " + std::string(event) + " has more than 25 parameters";
    for (const auto& parameter : parameters) {
        if (auto problem = NameProblem("parameter", parameter.name, 40); !problem.empty()) return problem;
        // Null for a number, so the length limit applies to text values alone; size() counts
        // bytes, and an accented letter in UTF-8 takes two or more.
        const auto* text = std::get_if<std::string>(&parameter.value);
        if (text && text->size() > 100) return "parameter " + parameter.name + " has a text longer than 100 bytes";
    }
    return {};
}

std::string UserPropertyProblem(std::string_view name, std::string_view value) {
    if (auto problem = NameProblem("user property", name, 24); !problem.empty()) return problem;
    if (value.size() > 36) return "user property " + std::string(name) + " has a value longer than 36 bytes";
    return {};
}

AnalyticsClient& AnalyticsClient::Shared() {
    auto& client = Installed();
    if (!client) client = std::make_unique<LocalAnalyticsClient>();
    return *client;
}

// Destroys the previous client, so references obtained from Shared before this call end here.
void AnalyticsClient::Install(std::unique_ptr<AnalyticsClient> client) { Installed() = std::move(client); }

}  // namespace vq
