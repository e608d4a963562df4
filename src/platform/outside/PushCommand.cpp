/*
 * Turns the words of a push command into one message and posts it to an inbox. The words are
 * parsed and the data checked before the inbox is opened, so a refused command writes no message.
 * When an option or a key is repeated, the last one wins.
 */
#include "platform/outside/PushCommand.h"

#include <algorithm>
#include <iostream>

#include "platform/outside/PushClient.h"
#include "platform/outside/PushInbox.h"

namespace vq {

int RunPushCommand(const std::vector<std::string>& args) { return RunPushCommand(args, std::cout); }

int RunPushCommand(const std::vector<std::string>& args, std::ostream& out) {
    auto refuse = [&](const std::string& reason) {
        out << "push: " << reason << "\nusage: vantorquill push [--profile DIR] [--topic TOPIC] KEY=VALUE ...\n";
        return 2;
    };
    std::string topic;
    std::string path = PushInbox::DefaultPath();
    PushData data;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& word = args[i];
        if (word == "--profile") {
            // Steps onto the option's value; the loop then steps past it. With "--profile" as the
            // last word the index reaches the end and the command is refused before the value is
            // read.
            if (++i == args.size() || args[i].empty()) return refuse("--profile needs a folder");
            path = PushInbox::PathFor(args[i]);
            continue;
        }
        if (word == "--topic") {
            if (++i == args.size()) return refuse("--topic needs a name");
            topic = args[i];
            if (!IsPushTopicName(topic)) return refuse("\"" + topic + "\" is not a topic name");
            continue;
        }
        // Only the first "=" splits, so "url=a=b" gives the value "a=b", and "gift=" gives an
        // empty value.
        const auto equals = word.find('=');
        if (equals == std::string::npos || equals == 0) return refuse("\"" + word + "\" is not KEY=VALUE");
        std::string key = word.substr(0, equals);
        std::string value = word.substr(equals + 1);
        auto same = std::ranges::find(data, key, &PushData::value_type::first);
        // A repeated key keeps its first place: "a=1 b=2 a=3" sends a=3, then b=2.
        if (same != data.end()) same->second = std::move(value);
        else data.emplace_back(std::move(key), std::move(value));
    }
    if (data.empty()) return refuse("no KEY=VALUE data");
    if (auto problem = PushDataProblem(data); !problem.empty()) return refuse("the message is refused: " + problem);

    auto inbox = PushInbox::Open(path);
    if (!inbox) {
        out << "push: cannot open the push inbox " << path << "\n";
        return 1;
    }
    auto sent = inbox->Post(topic, data);
    if (!sent) {
        out << "push: cannot write to the push inbox " << path << "\n";
        return 1;
    }
    // Reaching no installation still counts as sent and returns 0, although the inbox then keeps
    // nothing.
    out << "message " << sent->id << " to " << (topic.empty() ? std::string("every installation") : "topic " + topic)
        << ": " << sent->recipients << (sent->recipients == 1 ? " installation" : " installations") << "\n";
    return 0;
}

}  // namespace vq
