/*
 * Runs web requests through one libcurl multi handle that advances only when it is pumped. Send
 * wraps a request in a heap-held Transfer, configures its easy handle and files it by id. The
 * frame phase then moves data, with libcurl calling back into the Transfer to store what arrives
 * or read what is uploaded. A finished transfer leaves the map, becomes a WebResult and goes to
 * its completion, during a pump and not inside Send. The map and the list of failed starts have no
 * lock, so calls on a service must not overlap between threads.
 */
#include "engine/web/WebService.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <string>
#include <unordered_map>

#include "engine/Log.h"
#include "engine/text/NumberText.h"
#include "engine/time/Clock.h"

namespace Engine {
namespace {

constexpr long FirstHttpErrorStatus = 400;
constexpr long MillisecondsPerSecond = 1000;
constexpr double TestPumpSliceSeconds = 0.05;
constexpr std::string_view HttpStatusLinePrefix = "HTTP/";
// Everything a request may use; redirects may only lead to the web, never to files.
constexpr const char* AllowedProtocols = "http,https,file,ftp,ftps";
constexpr const char* AllowedRedirectProtocols = "http,https";

// libcurl's process-wide initialisation, done once before the first service uses it and
// undone at exit; the one piece of state shared by all services.
struct CurlGlobalState {
    // Kept so that cleanup runs only after a successful initialisation, and so that each service
    // can report why it cannot work.
    CURLcode initResult;
    CurlGlobalState() : initResult(curl_global_init(CURL_GLOBAL_DEFAULT)) {}
    ~CurlGlobalState() {
        if (initResult == CURLE_OK) curl_global_cleanup();
    }
};

const CurlGlobalState& CurlGlobal() {
    // A function-local static is built on the first call, once even if threads race for it, and
    // destroyed at exit.
    static CurlGlobalState state;
    return state;
}

// Zero means "no limit" or "default" to libcurl's time-out options, so a tiny positive time must
// not round down to it: 0.0004 s becomes 1 ms, not 0, while 1.5 s becomes 1500 ms. Zero and
// negative times give 0.
long ToMilliseconds(double seconds) {
    if (seconds <= 0.0) return 0;
    return std::max(1L, std::lround(seconds * MillisecondsPerSecond));
}

std::string_view TrimmedLine(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' ')) line.remove_suffix(1);
    while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    return line;
}

// The URL as it may appear in a log: any password is removed.
std::string UrlForLog(const std::string& url) {
    CURLU* parsed = curl_url();
    if (!parsed) return url;
    std::string shown = url;
    char* password = nullptr;
    // Asking for the password fails when the URL has none, and the text is then shown exactly as
    // written instead of being rebuilt from its parts.
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_PASSWORD, &password, 0) == CURLUE_OK) {
        curl_free(password);
        char* rebuilt = nullptr;
        if (curl_url_set(parsed, CURLUPART_PASSWORD, nullptr, 0) == CURLUE_OK &&
            curl_url_get(parsed, CURLUPART_URL, &rebuilt, 0) == CURLUE_OK) {
            shown = rebuilt;
        }
        curl_free(rebuilt);
    }
    curl_url_cleanup(parsed);
    return shown;
}

long CurlFtpTls(FtpTls tls) {
    switch (tls) {
        case FtpTls::Off: return CURLUSESSL_NONE;
        case FtpTls::Try: return CURLUSESSL_TRY;
        case FtpTls::Required: return CURLUSESSL_ALL;
    }
    return CURLUSESSL_NONE;
}

// Separates trouble with storing or decoding the body from trouble with the connection.
// CURLE_WRITE_ERROR belongs here because libcurl reports it when a receiving callback returns
// fewer bytes than it was given.
bool IsDataProcessingFailure(CURLcode code) {
    switch (code) {
        case CURLE_WRITE_ERROR:
        case CURLE_FILESIZE_EXCEEDED:
        case CURLE_BAD_CONTENT_ENCODING:
        case CURLE_OUT_OF_MEMORY: return true;
        default: return false;
    }
}

// One request in flight: the request itself (its body is read from here while sending),
// what has been received so far, and the easy handle with everything libcurl points at.
struct Transfer {
    uint64_t id = 0;
    WebRequest request;
    WebCompletion onComplete;
    // Owned by this transfer and freed in the destructor, as are both lists below; the multi
    // handle belongs to the service.
    CURL* easy = nullptr;
    CURLM* multi = nullptr;  // set once the handle has been added
    curl_slist* headerList = nullptr;
    curl_slist* ftpCommands = nullptr;
    // libcurl writes here while the transfer runs, so the buffer has to live as long as the easy
    // handle.
    char errorBuffer[CURL_ERROR_SIZE] = {};
    size_t uploadOffset = 0;
    std::vector<uint8_t> body;
    WebHeaders headers;
    std::string statusLine;
    bool bodyOverLimit = false;
    CURLcode startResult = CURLE_OK;  // a failure before the transfer could run

    Transfer() = default;
    // libcurl keeps the address of this object and of its members, so it must not be copied or
    // moved; only the unique_ptr that owns it changes hands.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // The order matters: the handle leaves the multi handle before it is cleaned up, and the
        // lists are freed last because the easy handle refers to them without copying.
        if (multi) curl_multi_remove_handle(multi, easy);
        if (easy) curl_easy_cleanup(easy);
        curl_slist_free_all(headerList);
        curl_slist_free_all(ftpCommands);
    }
};

size_t OnBodyBytes(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const size_t length = size * count;
    const size_t limit = transfer.request.options.maxBodyBytes;
    // Compares with the room left instead of adding sizes, so nothing can overflow. With a limit
    // of 100 and 90 bytes stored, a block of 20 exceeds the 10 left and is refused, while a block
    // of 10 still fits.
    if (length > limit - std::min(limit, transfer.body.size())) {
        transfer.bodyOverLimit = true;
        return 0;  // anything but length aborts the transfer
    }
    try {
        if (transfer.body.empty()) {
            curl_off_t announced = -1;
            curl_easy_getinfo(transfer.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
            // The announced length is only a hint from the server, so the reservation is capped at
            // the limit; an unknown length is -1 and reserves nothing.
            if (announced > 0) transfer.body.reserve(std::min(static_cast<size_t>(announced), limit));
        }
        transfer.body.insert(transfer.body.end(), data, data + length);
    } catch (const std::exception&) {
        return 0;  // reported as a write failure
    }
    return length;
}

// Called by libcurl once for each complete header line. A status line starts a new set of headers;
// lines seen before any status line, as with file or FTP transfers, are dropped.
size_t OnHeaderLine(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const size_t length = size * count;
    std::string_view line = TrimmedLine(std::string_view(data, length));
    try {
        if (line.starts_with(HttpStatusLinePrefix)) {
            // A new response (after a redirect or an interim 100): only the last one counts.
            transfer.statusLine = std::string(line);
            transfer.headers.clear();
        } else if (!transfer.statusLine.empty()) {
            const size_t colon = line.find(':');
            if (colon != std::string_view::npos) {
                transfer.headers.emplace_back(std::string(TrimmedLine(line.substr(0, colon))),
                                              std::string(TrimmedLine(line.substr(colon + 1))));
            }
        }
    } catch (const std::exception&) {
        return 0;
    }
    return length;
}

size_t OnUploadBytes(char* buffer, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const auto& bytes = transfer.request.body;
    // Never more than libcurl's buffer holds or the body has left. At the end of the body this is
    // 0, which tells libcurl that the upload is complete.
    const size_t length = std::min(size * count, bytes.size() - transfer.uploadOffset);
    std::copy_n(bytes.data() + transfer.uploadOffset, length, buffer);
    transfer.uploadOffset += length;
    return length;
}

// libcurl rewinds the body when it has to send it again (after a redirect or an auth retry).
int OnUploadSeek(void* user, curl_off_t offset, int origin) {
    auto& transfer = *static_cast<Transfer*>(user);
    // An offset equal to the body size is allowed and means that nothing is left to send.
    if (origin != SEEK_SET || offset < 0 || static_cast<size_t>(offset) > transfer.request.body.size()) {
        return CURL_SEEKFUNC_CANTSEEK;
    }
    transfer.uploadOffset = static_cast<size_t>(offset);
    return CURL_SEEKFUNC_OK;
}

// Sets every option of the request on the transfer's easy handle; the first failure wins.
class EasyConfigurator {
public:
    explicit EasyConfigurator(CURL* easy) : _easy(easy) {}
    template <typename Value>
    void Set(CURLoption option, Value value) {
        // After one failure the later options are skipped, so Result() names the first error and
        // not the last outcome.
        if (_result == CURLE_OK) _result = curl_easy_setopt(_easy, option, value);
    }
    CURLcode Result() const { return _result; }

private:
    CURL* _easy;
    CURLcode _result = CURLE_OK;
};

// Hands the request to libcurl. Several options store only a pointer, such as the POST body, the
// callback data and the header list, so the Transfer must keep its address and its request
// unchanged until the easy handle is gone.
CURLcode ConfigureTransfer(Transfer& transfer) {
    const WebRequest& request = transfer.request;
    const WebRequestOptions& options = request.options;
    EasyConfigurator config(transfer.easy);
    config.Set(CURLOPT_URL, request.url.c_str());
    // Lets DeliverFinished get from a finished easy handle back to its Transfer.
    config.Set(CURLOPT_PRIVATE, static_cast<void*>(&transfer));
    // Keeps libcurl from using signals for time-outs, which would affect the whole process.
    config.Set(CURLOPT_NOSIGNAL, 1L);
    config.Set(CURLOPT_ERRORBUFFER, transfer.errorBuffer);
    config.Set(CURLOPT_PROTOCOLS_STR, AllowedProtocols);
    config.Set(CURLOPT_REDIR_PROTOCOLS_STR, AllowedRedirectProtocols);
    config.Set(CURLOPT_WRITEFUNCTION, &OnBodyBytes);
    config.Set(CURLOPT_WRITEDATA, static_cast<void*>(&transfer));
    config.Set(CURLOPT_HEADERFUNCTION, &OnHeaderLine);
    config.Set(CURLOPT_HEADERDATA, static_cast<void*>(&transfer));
    config.Set(CURLOPT_TIMEOUT_MS, ToMilliseconds(options.timeoutSeconds));
    config.Set(CURLOPT_CONNECTTIMEOUT_MS, ToMilliseconds(options.connectTimeoutSeconds));
    // Stops early when the size is known in advance; OnBodyBytes enforces the same limit for
    // bodies whose size is not announced.
    config.Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBodyBytes));
    config.Set(CURLOPT_FOLLOWLOCATION, options.followRedirects ? 1L : 0L);
    config.Set(CURLOPT_MAXREDIRS, WebRequestOptions::DefaultMaxRedirects);
    if (!options.userName.empty()) config.Set(CURLOPT_USERNAME, options.userName.c_str());
    if (!options.password.empty()) config.Set(CURLOPT_PASSWORD, options.password.c_str());
    if (!options.caCertificateFile.empty()) config.Set(CURLOPT_CAINFO, options.caCertificateFile.c_str());
    config.Set(CURLOPT_USE_SSL, CurlFtpTls(options.ftpTls));

    switch (request.method) {
        case WebMethod::Get: break;
        case WebMethod::Post:
            // POST sends the body from memory through the two options below, so it needs no read
            // or seek callback, unlike an upload.
            config.Set(CURLOPT_POST, 1L);
            config.Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            // An empty body still needs a pointer, or libcurl would read the body from stdin.
            config.Set(CURLOPT_POSTFIELDS,
                       request.body.empty() ? "" : reinterpret_cast<const char*>(request.body.data()));
            break;
        case WebMethod::Upload:
            config.Set(CURLOPT_UPLOAD, 1L);
            config.Set(CURLOPT_READFUNCTION, &OnUploadBytes);
            config.Set(CURLOPT_READDATA, static_cast<void*>(&transfer));
            config.Set(CURLOPT_SEEKFUNCTION, &OnUploadSeek);
            config.Set(CURLOPT_SEEKDATA, static_cast<void*>(&transfer));
            config.Set(CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            config.Set(CURLOPT_FTP_CREATE_MISSING_DIRS, static_cast<long>(CURLFTP_CREATE_DIR_RETRY));
            break;
        case WebMethod::FtpCommand:
            // Log in, change to the URL's folder (made when missing), send the command, transfer
            // nothing. A reply of 400 or more fails the request. The connection is not kept: after
            // a refused command its replies may be out of step with the next request's.
            transfer.ftpCommands = curl_slist_append(nullptr, request.ftpCommand.c_str());
            config.Set(CURLOPT_NOBODY, 1L);
            config.Set(CURLOPT_FTP_CREATE_MISSING_DIRS, static_cast<long>(CURLFTP_CREATE_DIR_RETRY));
            config.Set(CURLOPT_FORBID_REUSE, 1L);
            // POSTQUOTE commands run after the change of folder, so the command applies inside the
            // URL's folder.
            if (transfer.ftpCommands) config.Set(CURLOPT_POSTQUOTE, transfer.ftpCommands);
            break;
    }

    for (const auto& [name, value] : options.headers) {
        transfer.headerList = curl_slist_append(transfer.headerList, (name + ": " + value).c_str());
    }
    if (!request.contentType.empty()) {
        transfer.headerList = curl_slist_append(transfer.headerList, ("Content-Type: " + request.contentType).c_str());
    }
    // Sending the body straight away: waiting for "100 Continue" only adds a round trip.
    if (request.method == WebMethod::Post || request.method == WebMethod::Upload) transfer.headerList = curl_slist_append(transfer.headerList, "Expect:");
    if (transfer.headerList) config.Set(CURLOPT_HTTPHEADER, transfer.headerList);
    return config.Result();
}

// For FTP the response code would be an FTP reply code, so any scheme other than HTTP reports 0
// and cannot be mistaken for an HTTP error.
long HttpStatusOf(CURL* easy) {
    const char* scheme = nullptr;
    curl_easy_getinfo(easy, CURLINFO_SCHEME, &scheme);
    if (!scheme || (std::string_view(scheme) != "HTTP" && std::string_view(scheme) != "HTTPS")) return 0;
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    return status;
}

std::string CurlErrorText(const Transfer& transfer, CURLcode code) {
    // The buffer holds the more specific message when libcurl wrote one; otherwise the general
    // text for the code is used.
    if (transfer.errorBuffer[0] != '\0') return std::string(TrimmedLine(transfer.errorBuffer));
    return curl_easy_strerror(code);
}

// Sorts the outcome into a kind, and the order of the tests decides it. An HTTP error status comes
// first, so a 404 whose page is also too large is a ProtocolError. The size limit comes before the
// general codes, because a refused block would otherwise show only as a write error. The body is
// moved out on success alone, while headers are kept either way.
WebResult ResultOf(Transfer& transfer, CURLcode code) {
    WebResult result;
    // The easy handle is null when the start failed before it was created.
    result.httpStatus = transfer.easy ? HttpStatusOf(transfer.easy) : 0;
    result.headers = std::move(transfer.headers);
    if (result.httpStatus >= FirstHttpErrorStatus) {
        result.kind = WebResultKind::ProtocolError;
        result.error = transfer.statusLine.empty() ? "HTTP " + std::to_string(result.httpStatus) : transfer.statusLine;
    } else if (transfer.bodyOverLimit || code == CURLE_FILESIZE_EXCEEDED) {
        result.kind = WebResultKind::DataProcessingError;
        result.error = "Response body is larger than the limit of " +
                       std::to_string(transfer.request.options.maxBodyBytes) + " bytes";
    } else if (code != CURLE_OK) {
        result.kind = IsDataProcessingFailure(code) ? WebResultKind::DataProcessingError : WebResultKind::ConnectionError;
        result.error = CurlErrorText(transfer, code);
    } else {
        result.kind = WebResultKind::Success;
        result.body = std::move(transfer.body);
    }
    return result;
}

}  // namespace

struct WebService::State {
    // Members are initialised in the order of declaration, so this must stay above the multi
    // handle, which is created only if the global initialisation worked.
    CURLcode globalInit = CurlGlobal().initResult;
    CURLM* multi = globalInit == CURLE_OK ? curl_multi_init() : nullptr;
    std::unordered_map<uint64_t, std::unique_ptr<Transfer>> transfers;
    // Requests that failed before they could run; reported on the next pump, never from Send.
    std::vector<uint64_t> failedAtStart;
    uint64_t nextId = 1;
    double frameBudgetSeconds = DefaultFrameBudgetSeconds;
    SystemClock realClock;

    ~State() {
        // Destroying the transfers detaches their easy handles, which has to happen while the
        // multi handle still exists. Their completions are not called.
        transfers.clear();
        if (multi) curl_multi_cleanup(multi);
    }

    // Prepares the transfer and adds it to the multi handle. A failure is only recorded in
    // startResult, which Send uses to queue it for the next pump.
    void Start(Transfer& transfer) {
        if (!multi) {
            transfer.startResult = CURLE_FAILED_INIT;
            std::snprintf(transfer.errorBuffer, CURL_ERROR_SIZE, "libcurl could not be initialised: %s",
                          curl_easy_strerror(globalInit == CURLE_OK ? CURLE_FAILED_INIT : globalInit));
            return;
        }
        transfer.easy = curl_easy_init();
        if (!transfer.easy) {
            transfer.startResult = CURLE_FAILED_INIT;
            return;
        }
        transfer.startResult = ConfigureTransfer(transfer);
        if (transfer.startResult != CURLE_OK) return;
        const CURLMcode added = curl_multi_add_handle(multi, transfer.easy);
        if (added != CURLM_OK) {
            transfer.startResult = CURLE_FAILED_INIT;
            std::snprintf(transfer.errorBuffer, CURL_ERROR_SIZE, "%s", curl_multi_strerror(added));
            return;
        }
        // Set only after a successful add, because the destructor takes it as the sign that the
        // handle must be removed.
        transfer.multi = multi;
    }

    // Takes the transfer out of the service, then reports it: the completion may send or abort
    // other requests freely.
    void Complete(uint64_t id, CURLcode code) {
        auto node = transfers.extract(id);
        // The id may already be gone, for instance through an abort, and there is then nothing to
        // report.
        if (node.empty()) return;
        std::unique_ptr<Transfer> transfer = std::move(node.mapped());
        WebResult result = ResultOf(*transfer, code);
        WebCompletion onComplete = std::move(transfer->onComplete);
        if (!result.IsSuccess()) {
            Log::Warning("Web request " + std::string(WebMethodName(transfer->request.method)) + " " +
                         UrlForLog(transfer->request.url) + " failed with " + WebResultKindName(result.kind) +
                         ": " + result.error);
        }
        // Releases the easy handle and buffers before the completion runs; the result and the
        // callback were moved out above, so neither depends on the transfer.
        transfer.reset();
        if (!onComplete) return;
        try {
            onComplete(std::move(result));
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    }

    void DeliverStartFailures() {
        while (!failedAtStart.empty()) {
            const uint64_t id = failedAtStart.front();
            // Taken off the list before Complete runs, since the completion may send or abort and
            // so change the list. Reading the front afresh on each pass avoids iterators that such
            // a change would invalidate.
            failedAtStart.erase(failedAtStart.begin());
            auto it = transfers.find(id);
            if (it != transfers.end()) Complete(id, it->second->startResult);
        }
    }

    void DeliverFinished() {
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            // Copied now because the message becomes invalid once its handle is removed, which
            // Complete does.
            const CURLcode code = message->data.result;
            // Removing a handle (here or by an abort in a completion) also drops its queued
            // message, so every message read belongs to a live transfer.
            if (transfer) Complete(transfer->id, code);
        }
    }

    void PerformAndDeliver() {
        int running = 0;
        curl_multi_perform(multi, &running);
        DeliverFinished();
    }

    // Moves the transfers while sockets have data and the budget lasts, without blocking.
    void PumpFrame() {
        // Comes before the check for a multi handle: without one, every request fails at its start
        // and is reported here.
        DeliverStartFailures();
        if (!multi) return;
        const double startedAt = realClock.MonotonicSeconds();
        while (true) {
            PerformAndDeliver();
            // Checked after a round of work, so each frame makes some progress even with a tiny
            // budget. A slow completion can still overrun it, as the time is not checked between
            // deliveries.
            if (transfers.empty() || realClock.MonotonicSeconds() - startedAt >= frameBudgetSeconds) return;
            int ready = 0;
            // A wait of 0 ms only asks whether sockets are ready; if none is, the rest of the work
            // is left for the next frame.
            if (curl_multi_wait(multi, nullptr, 0, 0, &ready) != CURLM_OK || ready == 0) return;
        }
    }

    // Waits once, for up to the given time, and then does a single round of work. The wait ends
    // early when a socket becomes active.
    void PumpWaiting(double waitSeconds) {
        DeliverStartFailures();
        if (!multi || transfers.empty()) return;
        curl_multi_poll(multi, nullptr, 0, static_cast<int>(ToMilliseconds(waitSeconds)), nullptr);
        PerformAndDeliver();
    }
};

// A failed initialisation is logged but does not throw. The service stays usable, and each request
// sent through it fails on a later pump.
WebService::WebService() : _state(std::make_unique<State>()) {
    if (_state->globalInit != CURLE_OK) {
        Log::Error(std::string("WebService: curl_global_init failed: ") + curl_easy_strerror(_state->globalInit));
    } else if (!_state->multi) {
        Log::Error("WebService: curl_multi_init failed");
    }
}

WebService::~WebService() = default;

WebRequestHandle WebService::Send(WebRequest request, WebCompletion onComplete) {
    auto transfer = std::make_unique<Transfer>();
    transfer->id = _state->nextId++;
    transfer->request = std::move(request);
    transfer->onComplete = std::move(onComplete);
    // libcurl takes the transfer's address here, before it enters the map. That is sound because
    // the map receives the unique_ptr and the object itself does not move.
    _state->Start(*transfer);
    const uint64_t id = transfer->id;
    // A failed start is still put in the map below, so until it is reported it counts as running
    // and can be aborted.
    if (transfer->startResult != CURLE_OK) _state->failedAtStart.push_back(id);
    _state->transfers.emplace(id, std::move(transfer));
    return WebRequestHandle{id};
}

// Drops a request without calling its completion. It returns false for an unknown id or one
// already taken out for delivery, so a completion cannot abort its own request.
bool WebService::Abort(WebRequestHandle handle) {
    auto it = _state->transfers.find(handle.id);
    if (it == _state->transfers.end()) return false;
    std::erase(_state->failedAtStart, handle.id);
    _state->transfers.erase(it);
    return true;
}

bool WebService::IsRunning(WebRequestHandle handle) const { return _state->transfers.contains(handle.id); }

size_t WebService::RunningCount() const { return _state->transfers.size(); }

void WebService::OnFramePhase(FramePhase phase) {
    // The phase does nothing while no request is pending; failed starts are in the map too, so
    // they still get their pump.
    if (phase != FramePhase::WebCompletions || _state->transfers.empty()) return;
    _state->PumpFrame();
}

void WebService::SetFrameBudgetSeconds(double seconds) {
    // Written as a negated comparison so that NaN is rejected along with zero and negative values.
    if (!(seconds > 0.0)) {
        Log::Warning("WebService: frame budget must be positive; keeping " +
                     NumberText::FromDouble(_state->frameBudgetSeconds) + " s");
        return;
    }
    _state->frameBudgetSeconds = seconds;
}

double WebService::FrameBudgetSeconds() const { return _state->frameBudgetSeconds; }

void WebService::PumpForTests(double waitSeconds) { _state->PumpWaiting(waitSeconds); }

// Pumps until no request is left or the real time runs out, and tells whether it became idle.
// Requests sent by completions are waited for as well.
bool WebService::PumpUntilIdle(double maxRealSeconds) {
    const double startedAt = _state->realClock.MonotonicSeconds();
    while (!_state->transfers.empty()) {
        const double remaining = maxRealSeconds - (_state->realClock.MonotonicSeconds() - startedAt);
        if (remaining <= 0.0) break;
        // Waits in short slices and never past the deadline: with 0.12 s allowed, full waits take
        // 0.05, 0.05 and then about 0.02 s.
        _state->PumpWaiting(std::min(remaining, TestPumpSliceSeconds));
    }
    return _state->transfers.empty();
}

}  // namespace Engine
