#pragma once
// Doubles of the upload tests: a loopback collect endpoint that records what arrives and answers
// as scripted, an event store kept in memory, and a log that keeps the library's lines.

#include <httplib.h>

#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analytics/events/IEventBatchStore.h"
#include "analytics/events/IEventLibraryLog.h"
#include "support/LoopbackHttpServer.h"

namespace Tintora::AnalyticsTests {

struct ArrivedPost {
    std::string target;  // path and query as sent
    std::string body;
    std::string contentType;
    std::string contentLength;
    bool chunked = false;
};

class LoopbackCollector {
public:
    static constexpr double SlowAnswerSeconds = 10.0;
    static constexpr int NoContentStatus = 204;

    explicit LoopbackCollector(httplib::Server& http, TestSupport::LoopbackHttpServer* sleeper = nullptr) {
        http.Post(R"(/.*)", [this, sleeper](const httplib::Request& request, httplib::Response& response) {
            Record(request);
            if (slow && sleeper) sleeper->SleepUnlessStopping(SlowAnswerSeconds);
            response.status = status.load();
            // A 204 carries no body: one sent anyway would be read as the next answer.
            if (response.status != NoContentStatus) response.set_content(R"({"answer":"from collect"})", "application/json");
        });
    }
    std::vector<ArrivedPost> Arrived() {
        std::lock_guard lock(_mutex);
        return _arrived;
    }
    size_t Count() {
        std::lock_guard lock(_mutex);
        return _arrived.size();
    }

    std::atomic<int> status{200};
    std::atomic<bool> slow{false};

private:
    void Record(const httplib::Request& request) {
        std::lock_guard lock(_mutex);
        _arrived.push_back({request.target, request.body, request.get_header_value("Content-Type"),
                            request.get_header_value("Content-Length"),
                            request.get_header_value("Transfer-Encoding") == "chunked"});
    }

    std::mutex _mutex;
    std::vector<ArrivedPost> _arrived;
};

// The two files of the event store as two lists: new events go to the in-list; a swap makes the
// in-list the batch only while the out-list is empty.
class MemoryBatchStore final : public TintoraDL::IEventBatchStore {
public:
    void Push(std::string event) { in.push_back(std::move(event)); }
    bool Swap() override {
        ++swaps;
        if (!out.empty()) return false;
        std::swap(in, out);
        return true;
    }
    std::optional<std::vector<std::string>> Read() override {
        if (readFails) return std::nullopt;
        return out;
    }
    void ClearOut() override { out.clear(); }

    std::vector<std::string> in;
    std::vector<std::string> out;
    bool readFails = false;
    int swaps = 0;
};

class RecordingLibraryLog final : public TintoraDL::IEventLibraryLog {
public:
    void LogDebug(std::string_view text) override { lines.push_back("debug: " + std::string(text)); }
    void LogWarning(std::string_view text) override { lines.push_back("warning: " + std::string(text)); }
    void LogError(std::string_view text) override { lines.push_back("error: " + std::string(text)); }

    size_t CountOf(std::string_view line) const {
        size_t count = 0;
        for (const std::string& kept : lines) count += kept == line ? 1 : 0;
        return count;
    }
    bool Mentions(std::string_view part) const {
        for (const std::string& kept : lines) {
            if (kept.find(part) != std::string::npos) return true;
        }
        return false;
    }

    std::vector<std::string> lines;
};

}  // namespace Tintora::AnalyticsTests
