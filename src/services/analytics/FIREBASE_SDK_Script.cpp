/*
 * Carries events and the push option out to the two clients and push messages in to the game.
 * Firebase_Init has to come first: until a good readiness answer has reached the main thread,
 * Event_Available_Check is false, and events, user properties and topic changes are dropped, not
 * queued. The Firebase_LogEvent overloads all go through Send, which builds the final name. In the
 * other direction, Message_Received turns a message's data into gift pairs and posts their saving
 * and the acknowledgement to the main thread.
 */
#include "services/analytics/FIREBASE_SDK_Script.h"

#include "app/DEFINE_Script.h"
#include "data/USER_SAVE_DATA_Script.h"
#include "platform/core/Log.h"
#include "platform/net/Reachability.h"
#include "platform/outside/MainThreadQueue.h"
#include "platform/scene/SingleComponent.h"
#include "services/analytics/FIREBASE_GIFT_Script.h"
#include "services/analytics/NUMBER_TEXT.h"

FIREBASE_SDK_Script& FIREBASE_SDK_Script::i() { return vq::SingleComponent<FIREBASE_SDK_Script>("FIREBASE_SDK_Script"); }

void FIREBASE_SDK_Script::Firebase_Init(bool _Debug_Check) {
    Debug_Check = _Debug_Check;
    if (!vq::net::IsReachable()) {
        vq::log::Info("FIREBASE_SDK_Script: started offline, analytics and push stay off in this run");
        return;
    }
    // A repeated start closes the gate again until the new answer arrives.
    Firebase_Available_Check = false;
    vq::log::Info("FIREBASE_SDK_Script: started, checking the analytics client");
    // The answer comes on the client's thread; the handlers are registered on the main thread.
    vq::AnalyticsClient::Shared().CheckReadiness([ref = vq::Ref<FIREBASE_SDK_Script>(this)](vq::AnalyticsReadiness readiness) {
        vq::MainThreadQueue::Shared().Post([ref, readiness] {
            // The component may be gone by the time this posted step runs, so the reference is
            // resolved here and nothing is registered when it comes back null.
            FIREBASE_SDK_Script* self = ref.Get();
            if (!self) return;
            if (readiness != vq::AnalyticsReadiness::Available) {
                if (self->Debug_Check) vq::log::Error("FIREBASE_SDK_Script: the analytics client is not available");
                return;
            }
            vq::PushClient& push = vq::PushClient::Shared();
            const bool debug = self->Debug_Check;
            // Both handlers take a copy of the debug flag instead of the component, so they work
            // without it; a later change of Debug_Check does not reach them. They are set before
            // Start so that a message arriving at once finds its handler.
            push.SetTokenHandler([debug](const std::string&) { Token_Received(debug, "push"); });
            push.SetMessageHandler([debug](const vq::PushMessage& message) { Message_Received(debug, message.from, message); });
            push.Start();
            // Opened last, because Firebase_SubscribeAsync_Init uses the push client behind this
            // same flag and must find it started.
            self->Firebase_Available_Check = true;
            if (self->Debug_Check) vq::log::Info("FIREBASE_SDK_Script: analytics and push are ready");
        });
    });
}

bool FIREBASE_SDK_Script::Event_Available_Check() const {
    // The connection is tested afresh on each call, so an event raised while the device is offline
    // is lost even after a good start.
    return vq::net::IsReachable() && Firebase_Available_Check && DEFINE_Script::Define_DEVICE == DEFINE_DEVICE::DEVICE;
}

void FIREBASE_SDK_Script::Send(const std::string& Event_Name, const std::vector<vq::AnalyticsParameter>& parameters) {
    if (!Event_Available_Check()) return;
    // The prefix goes on before the cleaning, so the whole name obeys one rule: "AK-47 Kill"
    // leaves as "VQ_AK_47_Kill".
    const std::string name = Event_Name_Text(Game_Initial + Event_Name);
    // A refused event is not tried again; the result only goes into the debug log.
    const bool sent = vq::AnalyticsClient::Shared().LogEvent(name, parameters);
    if (Debug_Check) vq::log::Info("FIREBASE_SDK_Script: event " + name + (sent ? "" : " refused by the analytics client"));
}

void FIREBASE_SDK_Script::Firebase_LogEvent(const std::string& Event_Name) { Send(Event_Name, {}); }

void FIREBASE_SDK_Script::Firebase_LogEvent(const std::string& Event_Name, const std::string& Parameter_Name, int Parameter_Value) {
    Send(Event_Name, {{Parameter_Name, static_cast<std::int64_t>(Parameter_Value)}});
}

void FIREBASE_SDK_Script::Firebase_LogEvent(const std::string& Event_Name, const std::string& Parameter_Name,
                                            const std::string& Parameter_Value) {
    Send(Event_Name, {{Parameter_Name, Parameter_Value}});
}

void FIREBASE_SDK_Script::Firebase_LogEvent(const std::string& Event_Name, const std::string& Parameter_Name_1,
                                            const std::string& Parameter_Name_2, const std::string& Parameter_Name_3) {
    Send(Event_Name, {{Parameter_Name_1, std::int64_t{1}}, {Parameter_Name_2, std::int64_t{1}}, {Parameter_Name_3, std::int64_t{1}}});
}

void FIREBASE_SDK_Script::Firebase_Push_Send() {
    const bool on = USER_SAVE_DATA_Script::i().Option_Push_Event;
    // Both calls test Event_Available_Check themselves. When it is false neither has any effect
    // and nothing here repeats them later, so the caller has to come back once the service is
    // ready.
    Firebase_SetUserProperty_Event(FIREBASE_PUSH_TYPE::EVENT_PUSH, on ? FIREBASE_PUSH_PROPERTY::ON : FIREBASE_PUSH_PROPERTY::OFF);
    Firebase_SubscribeAsync_Init(on);
}

void FIREBASE_SDK_Script::Firebase_SetUserProperty_Event(FIREBASE_PUSH_TYPE Push_Type, FIREBASE_PUSH_PROPERTY Push_Property) {
    if (!Event_Available_Check()) return;
    // The at calls throw for an enumerator without an entry, so a new push type or property needs
    // its text in the maps as well.
    const std::string& name = Push_Type_Text.at(Push_Type);
    const std::string& value = Push_Property_Text.at(Push_Property);
    vq::AnalyticsClient::Shared().SetUserProperty(name, value);
    if (Debug_Check) vq::log::Info("FIREBASE_SDK_Script: user property " + name + " = " + value);
}

void FIREBASE_SDK_Script::Firebase_SubscribeAsync_Init(bool Check) {
    if (!Event_Available_Check()) return;
    const std::string& topic = Push_Type_Text.at(FIREBASE_PUSH_TYPE::EVENT_PUSH);
    if (Check) vq::PushClient::Shared().Subscribe(topic);
    else vq::PushClient::Shared().Unsubscribe(topic);
    if (Debug_Check) vq::log::Info(std::string("FIREBASE_SDK_Script: ") + (Check ? "subscribed to " : "unsubscribed from ") + topic);
}

void FIREBASE_SDK_Script::OnTokenReceived(const std::string& sender, const std::string&) const { Token_Received(Debug_Check, sender); }

void FIREBASE_SDK_Script::OnMessageReceived(const std::string& sender, const vq::PushMessage& MessageReceived) const {
    Message_Received(Debug_Check, sender, MessageReceived);
}

void FIREBASE_SDK_Script::Token_Received(bool Debug, const std::string& sender) {
    if (Debug) vq::log::Info("FIREBASE_SDK_Script: push registration token received from " + sender);
}

// Works out the gift pairs on the calling thread, so the posted step owns all it needs and touches
// neither the message nor the component. A message without gifts skips the saving but is still
// acknowledged.
void FIREBASE_SDK_Script::Message_Received(bool Debug, const std::string& sender, const vq::PushMessage& MessageReceived) {
    if (Debug) {
        vq::log::Info("FIREBASE_SDK_Script: push message " + std::to_string(MessageReceived.id) + " from " + sender);
        for (const auto& [key, value] : MessageReceived.data) vq::log::Info("FIREBASE_SDK_Script: push data " + key + " = " + value);
    }
    // The message is acknowledged once its gifts are stored: a game that stops before gets it
    // again at the next start.
    vq::MainThreadQueue::Shared().Post([gifts = Gift_Pairs(MessageReceived.data), id = MessageReceived.id] {
        if (!gifts.empty()) FIREBASE_GIFT_Script::Firebase_Gift_Save(gifts);
        vq::PushClient::Shared().Acknowledge(id);
    });
}

// Walks the UTF-8 bytes: the first byte of a longer character becomes the underscore and its
// continuation bytes, 10xxxxxx in binary, are skipped. So "M4 é" gives "M4__", although the é
// takes two bytes.
std::string FIREBASE_SDK_Script::Event_Name_Text(std::string_view Name) {
    std::string text;
    text.reserve(Name.size());
    for (char c : Name) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xc0) == 0x80) continue;  // the rest of a character already replaced
        const bool kept = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') || byte == '_';
        text += kept ? c : '_';
    }
    return text;
}

// Data of "2" = "50" and "title" = "Hello" gives the single pair (2, 50). Entries that are not
// numbers, or do not fit an int, are passed over without an error, so one message can carry gifts
// beside other data.
std::vector<std::pair<int, int>> FIREBASE_SDK_Script::Gift_Pairs(const vq::PushData& data) {
    std::vector<std::pair<int, int>> gifts;
    for (const auto& [key, value] : data) {
        std::optional<int> kind = NUMBER_TEXT::Int32(key);
        std::optional<int> amount = NUMBER_TEXT::Int32(value);
        if (kind && amount) gifts.emplace_back(*kind, *amount);
    }
    return gifts;
}
