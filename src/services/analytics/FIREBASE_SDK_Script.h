#pragma once
// The game's one wrapper around the analytics and push-messaging clients: every event name gets
// the product prefix and has its characters other than letters, digits and underscores turned
// into underscores (a weapon's name holds blanks and hyphens), events leave only from a device
// that is online once the analytics client said it is ready, the push option becomes a user property and a topic subscription, and the
// numeric entries of arriving push messages are stored as gifts.
#include <atomic>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/outside/AnalyticsClient.h"
#include "platform/outside/PushClient.h"
#include "platform/scene/Component.h"

enum class FIREBASE_PUSH_TYPE : int { EVENT_PUSH = 0 };
enum class FIREBASE_PUSH_PROPERTY : int { ON = 0, OFF = 1 };

class FIREBASE_SDK_Script : public vq::Component {
public:
    static FIREBASE_SDK_Script& i();

    void Firebase_Init(bool _Debug_Check);
    /// Online, ready and on a device.
    bool Event_Available_Check() const;

    void Firebase_LogEvent(const std::string& Event_Name);
    void Firebase_LogEvent(const std::string& Event_Name, const std::string& Parameter_Name, int Parameter_Value);
    void Firebase_LogEvent(const std::string& Event_Name, const std::string& Parameter_Name, const std::string& Parameter_Value);
    /// Three parameters of these names, each with the value 1.
    void Firebase_LogEvent(const std::string& Event_Name, const std::string& Parameter_Name_1, const std::string& Parameter_Name_2,
                           const std::string& Parameter_Name_3);

    /// The user property "EventPush" and the topic "EventPush" follow the saved push option.
    void Firebase_Push_Send();
    void Firebase_SetUserProperty_Event(FIREBASE_PUSH_TYPE Push_Type, FIREBASE_PUSH_PROPERTY Push_Property);
    void Firebase_SubscribeAsync_Init(bool Check);

    /// The messaging client's events; the client raises them on its own thread.
    void OnTokenReceived(const std::string& sender, const std::string& token) const;
    void OnMessageReceived(const std::string& sender, const vq::PushMessage& MessageReceived) const;

    /// The name as the analytics service takes it: each character other than an ASCII letter,
    /// digit or underscore becomes one underscore.
    static std::string Event_Name_Text(std::string_view Name);
    /// The entries whose key and value both read as decimal 32-bit integers, in order.
    static std::vector<std::pair<int, int>> Gift_Pairs(const vq::PushData& data);

private:
    // What the handlers do; they hold no reference to the service, which may go away first.
    static void Token_Received(bool Debug, const std::string& sender);
    static void Message_Received(bool Debug, const std::string& sender, const vq::PushMessage& MessageReceived);
    void Send(const std::string& Event_Name, const std::vector<vq::AnalyticsParameter>& parameters);

    bool Debug_Check = true;
    std::atomic<bool> Firebase_Available_Check{false};
    std::string Game_Initial = "VQ_";
    std::map<FIREBASE_PUSH_TYPE, std::string> Push_Type_Text{{FIREBASE_PUSH_TYPE::EVENT_PUSH, "EventPush"}};
    std::map<FIREBASE_PUSH_PROPERTY, std::string> Push_Property_Text{{FIREBASE_PUSH_PROPERTY::ON, "on"},
                                                                     {FIREBASE_PUSH_PROPERTY::OFF, "off"}};
};
