#pragma once
// A web GET that runs in the background and is polled once per frame from the main thread:
//
//   auto request = std::make_unique<WebRequest>(url);
//   ... each frame: if (request->IsDone()) { use request->Result(); request.reset(); }
//
// Only http and https are spoken, redirects included; a request that starts on https follows
// redirects on https only, so a secure address never ends up read in the clear. Destroying a
// request in flight is safe and quick: it is cancelled first.
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

namespace vq {

struct WebRequestOptions {
    std::size_t maxBodyBytes = 4 * 1024 * 1024;  ///< a larger body fails the request
    std::chrono::milliseconds timeout{10000};    ///< for the whole request
    std::chrono::milliseconds connectTimeout{5000};
    long maxRedirects = 5;
    std::string caFile;  ///< a PEM file of the authorities trusted for https; empty: the system's
};

struct WebResponse {
    long status = 0;    ///< the HTTP status; 0 when no answer came
    std::string body;   ///< empty when the transfer failed
    std::string error;  ///< empty only for a whole 2xx answer; else what went wrong
    bool Ok() const { return error.empty(); }
};

class WebRequest {
public:
    /// Starts the GET at once.
    explicit WebRequest(std::string url, WebRequestOptions options = {});
    /// Cancels a request in flight and waits the few milliseconds its thread needs to end.
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    const std::string& Url() const;
    bool IsDone() const;
    /// The outcome once IsDone(); before that an empty response whose error says so.
    const WebResponse& Result() const;
    /// Returns at once; the request is done moments later with the error "cancelled".
    void Cancel();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace vq
