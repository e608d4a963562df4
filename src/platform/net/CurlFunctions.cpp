// The libcurl functions the engine calls, opened on first use (platform/os/SharedLibrary.h): a
// start does not load libcurl and the 35 libraries it brings; the first web request does, on
// its own thread. A libcurl function the engine starts to call gets its line here: the link names
// the one missing.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

#include <cstdarg>

#include "platform/os/SharedLibrary.h"

namespace {
constexpr const char* kCurl = "libcurl.so.4";
}  // namespace

// clang-format off
VQ_FORWARD_TO_LIBRARY(kCurl, CURLcode, curl_global_init, (long flags), (flags))
VQ_FORWARD_TO_LIBRARY(kCurl, CURL*, curl_easy_init, (void), ())
VQ_FORWARD_TO_LIBRARY(kCurl, void, curl_easy_cleanup, (CURL* curl), (curl))
VQ_FORWARD_TO_LIBRARY(kCurl, const char*, curl_easy_strerror, (CURLcode code), (code))
VQ_FORWARD_TO_LIBRARY(kCurl, CURLM*, curl_multi_init, (void), ())
VQ_FORWARD_TO_LIBRARY(kCurl, CURLMcode, curl_multi_cleanup, (CURLM* multi), (multi))
VQ_FORWARD_TO_LIBRARY(kCurl, CURLMcode, curl_multi_add_handle, (CURLM* multi, CURL* curl), (multi, curl))
VQ_FORWARD_TO_LIBRARY(kCurl, CURLMcode, curl_multi_remove_handle, (CURLM* multi, CURL* curl), (multi, curl))
VQ_FORWARD_TO_LIBRARY(kCurl, CURLMcode, curl_multi_perform, (CURLM* multi, int* running), (multi, running))
VQ_FORWARD_TO_LIBRARY(kCurl, CURLMcode, curl_multi_poll, (CURLM* multi, struct curl_waitfd extra[], unsigned int count, int timeoutMs, int* ready), (multi, extra, count, timeoutMs, ready))
VQ_FORWARD_TO_LIBRARY(kCurl, CURLMcode, curl_multi_wakeup, (CURLM* multi), (multi))
VQ_FORWARD_TO_LIBRARY(kCurl, CURLMsg*, curl_multi_info_read, (CURLM* multi, int* left), (multi, left))
// clang-format on

// An option's number tells the type of its value, as libcurl reads it: a long, a pointer (data or
// a function), a file offset or a blob's pointer.
extern "C" CURLcode(curl_easy_setopt)(CURL* curl, CURLoption option, ...) {
    using Function = CURLcode (*)(CURL*, CURLoption, ...);
    static const auto real = reinterpret_cast<Function>(vq::os::LibrarySymbol(kCurl, "curl_easy_setopt"));
    va_list values;
    va_start(values, option);
    CURLcode result;
    if (option < CURLOPTTYPE_OBJECTPOINT) result = real(curl, option, va_arg(values, long));
    else if (option >= CURLOPTTYPE_OFF_T && option < CURLOPTTYPE_BLOB) result = real(curl, option, va_arg(values, curl_off_t));
    else result = real(curl, option, va_arg(values, void*));
    va_end(values);
    return result;
}

// Every answer is written through a pointer.
extern "C" CURLcode(curl_easy_getinfo)(CURL* curl, CURLINFO info, ...) {
    using Function = CURLcode (*)(CURL*, CURLINFO, ...);
    static const auto real = reinterpret_cast<Function>(vq::os::LibrarySymbol(kCurl, "curl_easy_getinfo"));
    va_list values;
    va_start(values, info);
    CURLcode result = real(curl, info, va_arg(values, void*));
    va_end(values);
    return result;
}
