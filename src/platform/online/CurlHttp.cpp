/*
 * Carries out HTTP requests with curl's multi interface, driven by the game's scheduler. `send`
 * adds a transfer and asks for a `poll`, which advances all transfers together and comes back
 * while some are running. `deliverFinished` then takes each ended transfer off the list and calls
 * its answer. The library is loaded at the first `send`.
 */
#include "platform/online/CurlHttp.h"

#include "platform/Log.h"
#include "platform/online/SharedLibrary.h"

#include <curl/curl.h>

#include <algorithm>
#include <stdexcept>

namespace dudezaru {
namespace {

constexpr Millis kPollPeriod = 20ms;

std::size_t collect(const char* bytes, std::size_t /*size*/, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // Taking fewer bytes than were offered makes curl end the transfer with an error, so `finish`
    // returns an empty response. A body of exactly 1,048,576 bytes still passes.
    if (body.size() + count > CurlHttp::kLongestAnswer) {
        return 0;
    }
    body.append(bytes, count);
    return count;
}

} // namespace

struct CurlHttp::Curl : SharedLibrary {
    Curl() : SharedLibrary("libcurl.so.4") {}
    Curl(const Curl&) = delete;
    Curl& operator=(const Curl&) = delete;
    ~Curl() { curl_multi_cleanup(multi); }

    DUDEZARU_IMPORT(curl_easy_cleanup);
    DUDEZARU_IMPORT(curl_easy_getinfo);
    DUDEZARU_IMPORT(curl_easy_init);
    DUDEZARU_IMPORT(curl_easy_setopt);
    DUDEZARU_IMPORT(curl_easy_strerror);
    DUDEZARU_IMPORT(curl_global_init);
    DUDEZARU_IMPORT(curl_multi_add_handle);
    DUDEZARU_IMPORT(curl_multi_cleanup);
    DUDEZARU_IMPORT(curl_multi_info_read);
    DUDEZARU_IMPORT(curl_multi_init);
    DUDEZARU_IMPORT(curl_multi_perform);
    DUDEZARU_IMPORT(curl_multi_poll);
    DUDEZARU_IMPORT(curl_multi_remove_handle);
    DUDEZARU_IMPORT(curl_slist_append);
    DUDEZARU_IMPORT(curl_slist_free_all);

    // Null if curl cannot be set up. Adding a transfer then fails, and `send` throws.
    CURLM* multi = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? curl_multi_init() : nullptr;
};

struct CurlHttp::Transfer {
    Transfer(const Curl& library, HttpRequest what, Answer whom)
        : curl(library), request(std::move(what)), answer(std::move(whom)) {}
    // Curl keeps pointers to the request body, the response body and the header list, so a
    // transfer must stay where it is once started. The `std::list` that holds them never moves its
    // elements.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // The handle has to leave the multi handle before it is freed, and the headers go last
        // because curl does not copy them.
        curl.curl_multi_remove_handle(curl.multi, handle);
        curl.curl_easy_cleanup(handle);
        curl.curl_slist_free_all(headers);
    }

    template <class T>
    void set(CURLoption option, T value) const {
        curl.curl_easy_setopt(handle, option, value);
    }

    bool start(const Options& options) {
        set(CURLOPT_URL, (options.server + request.target()).c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeLimit.count()));
        if (!options.authorities.empty()) {
            set(CURLOPT_CAINFO, options.authorities.c_str());
        }
        set(CURLOPT_NOSIGNAL, 1L);
        // Otherwise a name lookup that has timed out is waited for.
        set(CURLOPT_QUICK_EXIT, 1L);
        set(CURLOPT_WRITEFUNCTION, &collect);
        set(CURLOPT_WRITEDATA, &response.body);
        // Curl copies the strings of the URL and the method, so temporaries will do there, but not
        // the body. The size is given apart, so a body may contain zero bytes.
        if (request.method != Method::Get) {
            headers =
                curl.curl_slist_append(nullptr, ("Content-Type:" + request.contentType).c_str());
            set(CURLOPT_HTTPHEADER, headers);
            set(CURLOPT_CUSTOMREQUEST, std::string(methodName(request.method)).c_str());
            set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
            set(CURLOPT_POSTFIELDS, request.body.data());
        }
        return curl.curl_multi_add_handle(curl.multi, handle) == CURLM_OK;
    }

    HttpResponse finish(CURLcode result) {
        // A failed transfer gives a default response, without the part of the body that had come
        // in. A status such as 404 is no failure here and is passed on with its body.
        if (result != CURLE_OK) {
            log::warning(request.path + ": " + curl.curl_easy_strerror(result));
            return {};
        }
        long status = 0;
        curl.curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        return std::move(response);
    }

    const Curl& curl;
    HttpRequest request;
    Answer answer;
    HttpResponse response;
    CURL* handle = curl.curl_easy_init();
    curl_slist* headers = nullptr;
};

CurlHttp::CurlHttp(Scheduler& scheduler, Options options)
    : options_(std::move(options)), nextPoll_(scheduler) {}

// The members go in reverse order: first the pending poll, then the transfers, which need the
// library to free their handles, and the library last.
CurlHttp::~CurlHttp() = default;

void CurlHttp::send(HttpRequest request, Answer answer) {
    if (!curl_) {
        curl_ = std::make_unique<Curl>();
    }
    // A request that cannot start is taken off the list again, and its answer is never called.
    if (!transfers_.emplace_back(*curl_, std::move(request), std::move(answer)).start(options_)) {
        transfers_.pop_back();
        throw std::runtime_error("cannot start a request");
    }
    // This replaces a poll that is already waiting, so a new request need not wait out the 20 ms.
    // One poll serves all transfers.
    nextPoll_.once(0ms, [this] { poll(); });
}

void CurlHttp::poll() {
    int running = 0;
    // With `holdClock` this loops until no transfer is running, sleeping at most 20 ms at a time.
    // Otherwise it makes a single pass.
    while (curl_->curl_multi_perform(curl_->multi, &running) == CURLM_OK && running > 0 &&
           options_.holdClock) {
        curl_->curl_multi_poll(curl_->multi, nullptr, 0, static_cast<int>(kPollPeriod.count()),
                               nullptr);
    }
    // Queued before the answers are delivered: an answer may call `send`, whose immediate poll
    // must replace this one and not be put off by it.
    if (running > 0) {
        nextPoll_.once(kPollPeriod, [this] { poll(); });
    }
    deliverFinished();
}

void CurlHttp::deliverFinished() {
    int left = 0;
    while (const CURLMsg* message = curl_->curl_multi_info_read(curl_->multi, &left)) {
        const auto transfer =
            std::ranges::find(transfers_, message->easy_handle, &Transfer::handle);
        // The result is read first, as curl's message is lost once the handle is removed. The
        // answer is called last, when the transfer is gone, because it may call `send` and change
        // the list.
        const HttpResponse response = transfer->finish(message->data.result);
        const Answer answer = std::move(transfer->answer);
        transfers_.erase(transfer);
        if (answer) {
            answer(response);
        }
    }
}

} // namespace dudezaru
