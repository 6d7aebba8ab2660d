#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/Log.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebService.h"
#include "support/AllocationCounter.h"
#include "support/LoopbackFtpServer.h"
#include "support/LoopbackHttpServer.h"
#include "support/LoopbackPorts.h"
#include "support/TestPaths.h"

using namespace Engine;
using TestSupport::LoopbackFtpServer;
using TestSupport::LoopbackHttpServer;

namespace {

// Real-time bounds for waiting on loopback servers; generous, as they only matter on failure.
constexpr double MaxWaitSeconds = 10.0;
constexpr size_t SmallLimit = 1000;
constexpr int StreamChunks = 200;
constexpr double StreamChunkIntervalSeconds = 0.02;

std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

std::string FileUrl(const std::filesystem::path& path) { return "file://" + path.string(); }

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Waits (bounded, real time) until the condition holds, doing a step between checks: pumping
// a service, or sleeping a little by default.
template <typename Condition, typename Step>
bool WaitUntil(Condition condition, Step step) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(MaxWaitSeconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        step();
    }
    return true;
}

template <typename Condition>
bool WaitUntil(Condition condition) {
    return WaitUntil(condition, [] { std::this_thread::sleep_for(std::chrono::milliseconds(5)); });
}

template <typename Condition>
bool PumpUntil(WebService& web, Condition condition) {
    return WaitUntil(condition, [&web] { web.PumpForTests(); });
}

// What the echo endpoint saw; written on the server thread, read by the test.
struct EchoRecord {
    std::mutex mutex;
    std::string contentType;
    std::string body;
    std::string customHeader;
    std::string noteParameter;
};

// A slow chunked body, to abort in the middle.
struct StreamRecord {
    std::atomic<int> chunksSent = 0;
    std::atomic<bool> clientGone = false;
};

// Sends chunkCount chunks of chunkSize bytes through a chunked body.
void ServeChunked(httplib::Response& response, size_t chunkCount, size_t chunkSize) {
    response.set_chunked_content_provider("application/octet-stream",
                                          [chunkCount, chunkSize, sent = size_t{0}](size_t, httplib::DataSink& sink) mutable {
                                              const std::string chunk(chunkSize, 'c');
                                              if (sent++ < chunkCount) return sink.write(chunk.data(), chunk.size());
                                              sink.done();
                                              return true;
                                          });
}

class WebServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& http = server.Http();
        http.Get("/hello", [](const httplib::Request&, httplib::Response& response) {
            response.set_header("X-Greeting", "yes");
            response.set_content("Hello, web", "text/plain");
        });
        http.Get("/broken", [](const httplib::Request&, httplib::Response& response) {
            response.status = 500;
            response.set_content("error page", "text/plain");
        });
        http.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
            server.SleepUnlessStopping(MaxWaitSeconds);
            response.set_content("late", "text/plain");
        });
        http.Get("/redirect", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("/hello");
        });
        http.Get("/big-length", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(SmallLimit + 1, 'x'), "application/octet-stream");
        });
        http.Get("/big-chunked", [](const httplib::Request&, httplib::Response& response) {
            ServeChunked(response, 4, SmallLimit / 2);
        });
        http.Get("/limit-chunked", [](const httplib::Request&, httplib::Response& response) {
            ServeChunked(response, 2, SmallLimit / 2);
        });
        http.Get("/stream", [this](const httplib::Request&, httplib::Response& response) {
            response.set_chunked_content_provider("text/plain", [this](size_t, httplib::DataSink& sink) {
                if (stream.chunksSent >= StreamChunks) {
                    sink.done();
                    return true;
                }
                if (stream.chunksSent > 0 && !server.SleepUnlessStopping(StreamChunkIntervalSeconds)) return false;
                if (!sink.write("chunk\n", 6)) {
                    stream.clientGone = true;
                    return false;
                }
                ++stream.chunksSent;
                return true;
            });
        });
        http.Post("/echo", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(echo.mutex);
            echo.contentType = request.get_header_value("Content-Type");
            echo.body = request.body;
            echo.customHeader = request.get_header_value("X-Custom");
            echo.noteParameter = request.get_param_value("note");
            response.set_content(request.body, "text/plain");
        });
        server.Start();
    }

    // Sends the request and pumps until its completion came; fails the test if it came
    // other than exactly once.
    WebResult Fetch(WebRequest request) {
        std::optional<WebResult> result;
        int calls = 0;
        web.Send(std::move(request), [&](const WebResult& received) {
            result = received;
            ++calls;
        });
        EXPECT_TRUE(web.PumpUntilIdle(MaxWaitSeconds));
        EXPECT_EQ(calls, 1);
        return result.value_or(WebResult{});
    }

    WebRequest GetWithLimit(std::string_view path, size_t limit) {
        WebRequest request = WebRequest::Get(server.Url(path));
        request.options.maxBodyBytes = limit;
        return request;
    }

    // Declared first so it outlives the service and its open connections.
    LoopbackHttpServer server;
    EchoRecord echo;
    StreamRecord stream;
    WebService web;
    LogCapture log;
    TestSupport::TempDir folder;
};

TEST_F(WebServiceTest, StatusesAboveFourHundredAreFailuresWithoutContent) {
    struct Case {
        const char* path;
        WebResultKind kind;
        long status;
        const char* error;
        const char* text;
    };
    const Case cases[] = {
        {"/hello", WebResultKind::Success, 200, "", "Hello, web"},
        {"/missing", WebResultKind::ProtocolError, 404, "HTTP/1.1 404 Not Found", ""},
        {"/broken", WebResultKind::ProtocolError, 500, "HTTP/1.1 500 Internal Server Error", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const WebResult result = Fetch(WebRequest::Get(server.Url(c.path)));
        EXPECT_EQ(result.kind, c.kind);
        EXPECT_EQ(result.httpStatus, c.status);
        EXPECT_EQ(result.error, c.error);
        EXPECT_EQ(result.Text(), c.text);
    }
}

TEST_F(WebServiceTest, SuccessCarriesTheResponseHeaders) {
    const WebResult result = Fetch(WebRequest::Get(server.Url("/hello")));
    EXPECT_EQ(result.Header("x-greeting"), "yes");
    EXPECT_EQ(result.Header("Content-Type"), "text/plain");
    EXPECT_EQ(result.Header("X-Absent"), "");
}

TEST_F(WebServiceTest, EachFailureLogsOneWarningWithTheUrlAndTheError) {
    Fetch(WebRequest::Get(server.Url("/hello")));
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);

    Fetch(WebRequest::Get(server.Url("/missing")));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("Web request GET " + server.Url("/missing") +
                             " failed with ProtocolError: HTTP/1.1 404 Not Found"));
}

TEST_F(WebServiceTest, LoggedUrlsNeverShowThePassword) {
    const std::string port = std::to_string(TestSupport::UnusedLoopbackPort());
    Fetch(WebRequest::Get("http://someone:secret@127.0.0.1:" + port + "/x"));
    EXPECT_TRUE(log.ContainsSubstring("GET http://someone@127.0.0.1:" + port + "/x failed with ConnectionError"));
    EXPECT_FALSE(log.ContainsSubstring("secret"));
}

TEST_F(WebServiceTest, UnreachableOrSlowServersAreConnectionErrors) {
    WebRequest slow = WebRequest::Get(server.Url("/slow"));
    slow.options.timeoutSeconds = 0.2;
    WebRequest refused = WebRequest::Get("http://127.0.0.1:" + std::to_string(TestSupport::UnusedLoopbackPort()) + "/");
    refused.options.connectTimeoutSeconds = 2.0;
    struct Case {
        const char* name;
        WebRequest request;
        const char* errorPart;
    };
    const Case cases[] = {
        {"time-out", slow, "timed out"},
        {"refused", refused, "Failed to connect"},
        {"protocol not allowed", WebRequest::Get("gopher://127.0.0.1/"), "gopher"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WebResult result = Fetch(c.request);
        EXPECT_EQ(result.kind, WebResultKind::ConnectionError);
        EXPECT_EQ(result.httpStatus, 0);
        EXPECT_TRUE(result.body.empty());
        EXPECT_NE(result.error.find(c.errorPart), std::string::npos) << result.error;
    }
}

TEST_F(WebServiceTest, BodiesOverTheLimitFailWithoutPartialContent) {
    struct Case {
        const char* path;
        WebResultKind kind;
        size_t bodySize;
    };
    const Case cases[] = {
        {"/big-length", WebResultKind::DataProcessingError, 0},    // refused by Content-Length
        {"/big-chunked", WebResultKind::DataProcessingError, 0},   // found while streaming
        {"/limit-chunked", WebResultKind::Success, SmallLimit},    // exactly at the limit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const WebResult result = Fetch(GetWithLimit(c.path, SmallLimit));
        EXPECT_EQ(result.kind, c.kind);
        EXPECT_EQ(result.body.size(), c.bodySize);
        if (c.kind != WebResultKind::Success) {
            EXPECT_EQ(result.error, "Response body is larger than the limit of 1000 bytes");
        }
    }
}

TEST_F(WebServiceTest, PostFormEscapesFieldsAndSendsTheFormType) {
    const WebResult result =
        Fetch(WebRequest::PostForm(server.Url("/echo"), {{"name", "Ada Lovelace"}, {"note", "a&b=c/\xC3\xA9"}}));
    ASSERT_TRUE(result.IsSuccess()) << result.error;
    std::lock_guard lock(echo.mutex);
    EXPECT_EQ(echo.contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(echo.body, "name=Ada%20Lovelace&note=a%26b%3Dc%2F%C3%A9");
    EXPECT_EQ(echo.noteParameter, "a&b=c/\xC3\xA9");
    EXPECT_EQ(result.Text(), echo.body);
}

TEST_F(WebServiceTest, PostJsonSendsTheTextWithTheJsonTypeAndExtraHeaders) {
    const std::string json = R"({"name":"Zo\u00eb","score":12})";
    WebRequest request = WebRequest::PostJson(server.Url("/echo"), json);
    request.options.headers = {{"X-Custom", "abc"}};
    const WebResult result = Fetch(std::move(request));
    ASSERT_TRUE(result.IsSuccess()) << result.error;
    std::lock_guard lock(echo.mutex);
    EXPECT_EQ(echo.contentType, "application/json");
    EXPECT_EQ(echo.body, json);
    EXPECT_EQ(echo.customHeader, "abc");
}

TEST_F(WebServiceTest, RedirectsAreFollowedUnlessTurnedOff) {
    const WebResult followed = Fetch(WebRequest::Get(server.Url("/redirect")));
    EXPECT_EQ(followed.httpStatus, 200);
    EXPECT_EQ(followed.Text(), "Hello, web");
    EXPECT_EQ(followed.Header("X-Greeting"), "yes");  // headers of the final response

    WebRequest notFollowed = WebRequest::Get(server.Url("/redirect"));
    notFollowed.options.followRedirects = false;
    const WebResult stopped = Fetch(std::move(notFollowed));
    EXPECT_EQ(stopped.httpStatus, 302);
    EXPECT_EQ(stopped.Header("Location"), "/hello");
}

TEST_F(WebServiceTest, FileUrlsReadBytesAndReportMissingFiles) {
    WriteFile(folder / "page.txt", "\xEF\xBB\xBFhello file");
    const WebResult found = Fetch(WebRequest::Get(FileUrl(folder / "page.txt")));
    ASSERT_TRUE(found.IsSuccess()) << found.error;
    EXPECT_EQ(found.httpStatus, 0);
    EXPECT_EQ(found.body.size(), 13u);  // bytes as stored, mark included
    EXPECT_EQ(found.Text(), "hello file");

    const WebResult missing = Fetch(WebRequest::Get(FileUrl(folder / "absent.txt")));
    EXPECT_EQ(missing.kind, WebResultKind::ConnectionError);
    EXPECT_NE(missing.error.find("absent.txt"), std::string::npos) << missing.error;
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

TEST_F(WebServiceTest, AbortStopsTheTransferAndItsCompletionNeverComes) {
    int calls = 0;
    const WebRequestHandle handle = web.Send(WebRequest::Get(server.Url("/stream")), [&](const WebResult&) { ++calls; });
    ASSERT_TRUE(PumpUntil(web, [&] { return stream.chunksSent >= 2; }));
    web.PumpForTests();
    ASSERT_TRUE(web.IsRunning(handle));

    EXPECT_TRUE(web.Abort(handle));
    EXPECT_FALSE(web.IsRunning(handle));
    EXPECT_FALSE(web.Abort(handle));
    EXPECT_TRUE(WaitUntil([&] { return stream.clientGone.load(); }));
    EXPECT_LT(stream.chunksSent, StreamChunks);
    for (int frame = 0; frame < 5; ++frame) web.OnFramePhase(FramePhase::WebCompletions);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
}

TEST_F(WebServiceTest, DestroyingTheServiceAbortsEverythingWithoutCompletions) {
    int calls = 0;
    auto service = std::make_unique<WebService>();
    service->Send(WebRequest::Get(server.Url("/stream")), [&](const WebResult&) { ++calls; });
    service->Send(WebRequest::Get(server.Url("/slow")), [&](const WebResult&) { ++calls; });
    ASSERT_TRUE(PumpUntil(*service, [&] { return stream.chunksSent >= 1; }));
    service.reset();
    EXPECT_TRUE(WaitUntil([&] { return stream.clientGone.load(); }));
    EXPECT_EQ(calls, 0);
}

TEST_F(WebServiceTest, CompletionsMayAbortAndSendOtherRequests) {
    WriteFile(folder / "a.txt", "a");
    int firstCalls = 0;
    int chainedCalls = 0;
    WebRequestHandle handles[2];
    // Two file reads finish in the same pump; whichever is reported first aborts the other
    // and sends a follow-up request.
    for (int i = 0; i < 2; ++i) {
        handles[i] = web.Send(WebRequest::Get(FileUrl(folder / "a.txt")), [&, i](const WebResult&) {
            ++firstCalls;
            EXPECT_TRUE(web.Abort(handles[1 - i]));
            web.Send(WebRequest::Get(FileUrl(folder / "a.txt")), [&](const WebResult& r) {
                EXPECT_EQ(r.Text(), "a");
                ++chainedCalls;
            });
        });
    }
    EXPECT_TRUE(web.PumpUntilIdle(MaxWaitSeconds));
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(chainedCalls, 1);
}

TEST_F(WebServiceTest, CompletionsArriveOnlyInTheWebCompletionsPhase) {
    int calls = 0;
    web.Send(WebRequest::Get(server.Url("/hello")), [&](const WebResult&) { ++calls; });
    EXPECT_EQ(calls, 0);  // never from inside Send
    web.Send(WebRequest::Get("gopher://127.0.0.1/"), [&](const WebResult&) { ++calls; });
    EXPECT_EQ(calls, 0);

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(MaxWaitSeconds);
    int delivered = 0;
    while (web.RunningCount() > 0 && std::chrono::steady_clock::now() < deadline) {
        for (FramePhase phase : {FramePhase::Update, FramePhase::LateUpdate, FramePhase::Render}) {
            web.OnFramePhase(phase);
        }
        EXPECT_EQ(calls, delivered);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        web.OnFramePhase(FramePhase::WebCompletions);
        delivered = calls;
    }
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(web.RunningCount(), 0u);
}

TEST_F(WebServiceTest, IdleFramesDoNotAllocate) {
    if (!TestSupport::ScopedAllocationCounter::IsSupported()) GTEST_SKIP() << "allocation hooks need the sanitizer build";
    Fetch(WebRequest::Get(server.Url("/hello")));
    TestSupport::ScopedAllocationCounter allocations;
    for (int frame = 0; frame < 10; ++frame) web.OnFramePhase(FramePhase::WebCompletions);
    EXPECT_EQ(allocations.Count(), 0u);
}

TEST(WebRequest, FormFieldsAreEscapedAndJoinedInOrder) {
    EXPECT_EQ(EncodeFormFields({}), "");
    EXPECT_EQ(EncodeFormFields({{"b", "2"}, {"a", ""}, {"x y", "1+1=2"}}), "b=2&a=&x%20y=1%2B1%3D2");
}

class FtpUploadTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string python = LoopbackFtpServer::FindPythonWithPyftpdlib();
        if (python.empty()) {
            GTEST_SKIP() << "FTP upload tests need python3 with the pyftpdlib module (Debian: python3-pyftpdlib)";
        }
        std::filesystem::create_directories(root);
        ftp = std::make_unique<LoopbackFtpServer>(root, "user", "pass");
        ftp->Start(python);
    }

    TestSupport::TempDir folder;
    std::filesystem::path root = folder / "served";
    std::unique_ptr<LoopbackFtpServer> ftp;
    WebService web;
    LogCapture log;
};

TEST_F(FtpUploadTest, UploadCreatesMissingFoldersWithLoginInTheUrlOrAsOptions) {
    const std::string bytes("\x89PNG\r\n\x1A\n\0binary", 15);
    WebRequest inUrl = WebRequest::Upload(ftp->UrlWithLogin("/shares/2026/week1/art.png"), Bytes(bytes));
    WebRequest asOptions = WebRequest::Upload(ftp->Url("/shares/other/deep/art.png"), Bytes(bytes));
    asOptions.options.userName = "user";
    asOptions.options.password = "pass";
    struct Case {
        const char* name;
        WebRequest request;
        std::filesystem::path arrived;
    };
    const Case cases[] = {
        {"login in the URL", inUrl, root / "shares/2026/week1/art.png"},
        {"login as options", asOptions, root / "shares/other/deep/art.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<WebResult> result;
        web.Send(c.request, [&](const WebResult& received) { result = received; });
        ASSERT_TRUE(web.PumpUntilIdle(MaxWaitSeconds));
        ASSERT_TRUE(result.has_value());
        EXPECT_TRUE(result->IsSuccess()) << result->error;
        EXPECT_EQ(result->httpStatus, 0);
        EXPECT_EQ(ReadFile(c.arrived), bytes);
    }
}

TEST_F(FtpUploadTest, RefusedLoginIsAConnectionErrorAndStoresNothing) {
    WebRequest request = WebRequest::Upload(ftp->Url("/refused/art.png"), Bytes("data"));
    request.options.userName = "user";
    request.options.password = "wrong";
    std::optional<WebResult> result;
    web.Send(std::move(request), [&](const WebResult& received) { result = received; });
    ASSERT_TRUE(web.PumpUntilIdle(MaxWaitSeconds));
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->kind, WebResultKind::ConnectionError);
    EXPECT_FALSE(std::filesystem::exists(root / "refused"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

TEST_F(FtpUploadTest, AnFtpCommandRunsInTheUrlsFolderAndARefusedOneIsAnError) {
    std::filesystem::create_directories(root / "cdn");
    std::ofstream(root / "cdn/old.png") << "old";
    struct Case {
        const char* command;
        bool succeeds;
    };
    const Case cases[] = {
        {"MKD pic_1", true},
        {"MKD pic_1", false},  // it exists now
        {"DELE old.png", true},
        {"DELE old.png", false},  // gone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        WebRequest request = WebRequest::FtpCommand(ftp->Url("/cdn/"), c.command);
        request.options.userName = "user";
        request.options.password = "pass";
        std::optional<WebResult> result;
        web.Send(std::move(request), [&](const WebResult& received) { result = received; });
        ASSERT_TRUE(web.PumpUntilIdle(MaxWaitSeconds));
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(result->IsSuccess(), c.succeeds) << result->error;
    }
    EXPECT_TRUE(std::filesystem::is_directory(root / "cdn/pic_1"));
    EXPECT_FALSE(std::filesystem::exists(root / "cdn/old.png"));
}

}  // namespace
