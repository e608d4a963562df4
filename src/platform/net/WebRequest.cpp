/*
 * Runs one web request on a thread of its own, which the owner polls or cancels. The constructor
 * starts Impl::Run; it configures a libcurl handle, drives it in Transfer while Receive gathers
 * the body, and ends in Finish. Until Finish sets done, the response belongs to the worker and
 * Result hands out a placeholder. The destructor cancels, joins the worker and only then frees the
 * multi handle.
 */
#include "platform/net/WebRequest.h"

#include <curl/curl.h>

#include <atomic>
#include <cctype>
#include <mutex>
#include <string_view>
#include <thread>

#include "platform/core/Log.h"

namespace vq {
namespace {

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool IsHttps(std::string_view url) {
    constexpr std::string_view kScheme = "https://";
    if (url.size() < kScheme.size()) return false;
    for (std::size_t i = 0; i < kScheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != kScheme[i]) return false;
    return true;
}

}  // namespace

struct WebRequest::Impl {
    std::string url;
    WebRequestOptions options;
    // Made by the worker (opening libcurl, on first use, is then off the caller's thread).
    std::atomic<CURLM*> multi{nullptr};
    std::atomic<bool> cancelled{false};
    std::atomic<bool> done{false};
    bool bodyTooLarge = false;
    WebResponse response;
    std::thread worker;

    // Takes a chunk only if the whole of it fits: with a limit of 100 and 90 bytes held, 10 more
    // pass and 11 end the transfer. libcurl then reports a plain write error, so bodyTooLarge
    // keeps the real cause for Finish.
    static std::size_t Receive(char* data, std::size_t size, std::size_t count, void* self) {
        auto& impl = *static_cast<Impl*>(self);
        std::size_t bytes = size * count;
        if (impl.response.body.size() + bytes > impl.options.maxBodyBytes) {
            impl.bodyTooLarge = true;
            return CURL_WRITEFUNC_ERROR;
        }
        impl.response.body.append(data, bytes);
        return bytes;
    }

    void Configure(CURL* easy, char* errorText) {
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // A request that began over https may not be redirected to plain http.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, IsHttps(url) ? "https" : "http,https");
        if (!options.caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, options.caFile.c_str());
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, options.maxRedirects);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeout.count()));
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connectTimeout.count()));
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBodyBytes));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // A name lookup still running must not hold up a cancelled request's clean-up.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "Vantorquill/" VQ_VERSION);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Impl::Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        // libcurl keeps this pointer rather than a copy, so the buffer in Run has to outlive the
        // handle.
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
    }

    CURLcode Transfer(CURL* easy) {
        curl_multi_add_handle(multi, easy);
        CURLcode result = CURLE_OK;
        for (int running = 1; running && !cancelled;) {
            if (curl_multi_perform(multi, &running) != CURLM_OK) {
                result = CURLE_FAILED_INIT;
                break;
            }
            // Sleeps until a socket is ready, a timer is due or a second has passed.
            // curl_multi_wakeup from Cancel ends the wait at once, even if it came just before the
            // poll.
            if (running) curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
        int left = 0;
        // curl_multi_perform reports only its own trouble; how the transfer ended arrives in this
        // message.
        while (CURLMsg* message = curl_multi_info_read(multi, &left))
            if (message->msg == CURLMSG_DONE) result = message->data.result;
        curl_multi_remove_handle(multi, easy);
        return result;
    }

    void Run() {
        char errorText[CURL_ERROR_SIZE] = "";
        InitCurlOnce();
        // Stays alive until the destructor, as Cancel may use it from another thread.
        multi = curl_multi_init();
        if (!multi) {
            Finish(CURLE_OUT_OF_MEMORY, "cannot start the transfer");
            return;
        }
        CURL* easy = curl_easy_init();
        CURLcode result = CURLE_FAILED_INIT;
        if (easy) {
            Configure(easy, errorText);
            result = Transfer(easy);
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
            curl_easy_cleanup(easy);
        }
        Finish(result, errorText);
    }

    // The order of the tests decides the error: a cancel comes first, since a loop cut short can
    // leave CURLE_OK behind. A status from 200 to 299 is a success, so 204 passes, while 404 fails
    // yet keeps its body.
    void Finish(CURLcode result, const char* errorText) {
        bool answeredWithError = false;
        if (cancelled) {
            response.error = "cancelled";
        } else if (bodyTooLarge || result == CURLE_FILESIZE_EXCEEDED) {
            response.error = "the body is larger than " + std::to_string(options.maxBodyBytes) + " bytes";
        } else if (result != CURLE_OK) {
            response.error = *errorText ? errorText : curl_easy_strerror(result);
        } else if (response.status < 200 || response.status > 299) {
            response.error = "HTTP status " + std::to_string(response.status);
            answeredWithError = true;
        }
        // A failed transfer's body is partial; an error page's body is whole and kept.
        if (!response.error.empty() && !answeredWithError) response.body.clear();
        if (!response.error.empty() && !cancelled) log::Warning("web request " + url + " failed: " + response.error);
        // Must be the last write: the release pairs with the acquire in IsDone and makes the
        // finished response visible to the reader.
        done.store(true, std::memory_order_release);
    }
};

WebRequest::WebRequest(std::string url, WebRequestOptions options) : impl_(std::make_unique<Impl>()) {
    impl_->url = std::move(url);
    impl_->options = options;
    // Started last, once url and options are filled in. The raw pointer holds because the
    // destructor joins before Impl goes.
    impl_->worker = std::thread([impl = impl_.get()] { impl->Run(); });
}

WebRequest::~WebRequest() {
    Cancel();
    if (impl_->worker.joinable()) impl_->worker.join();
    if (impl_->multi) curl_multi_cleanup(impl_->multi);
}

const std::string& WebRequest::Url() const { return impl_->url; }

bool WebRequest::IsDone() const { return impl_->done.load(std::memory_order_acquire); }

const WebResponse& WebRequest::Result() const {
    static const WebResponse pending{0, "", "not finished"};
    return IsDone() ? impl_->response : pending;
}

void WebRequest::Cancel() {
    if (IsDone()) return;
    // Flag first, then the handle; the worker publishes the handle first, then reads the flag. So
    // either the worker sees the flag or Cancel sees the handle and wakes it.
    impl_->cancelled = true;
    // A worker that has not made its transfer yet sees the flag before it waits.
    if (CURLM* multi = impl_->multi) curl_multi_wakeup(multi);
}

}  // namespace vq
