/*
 * Runs package and content-folder uploads against an FTP server on the loopback address and
 * compares the files that arrive with the local ones. The fixture serves a temporary folder and
 * steps the returned tasks through its loop until they end; success or failure is then read from
 * the finished task. A server has to be started before a configuration is built, because the
 * configuration takes its address from it. Name rules are checked both alone and through an
 * upload.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/web/WebService.h"
#include "support/LoopbackFtpServer.h"
#include "support/ShellCommand.h"
#include "support/TestPaths.h"
#include "support/WebSteppedLoop.h"
#include "tools/upload/FtpLoadService.h"
#include "tools/upload/PackageUpload.h"
#include "tools/upload/UploadNames.h"

namespace Tintora::Tools::Upload {
namespace {

using TestSupport::LoopbackFtpServer;

constexpr const char* User = "artist";
// The captured log is searched for this text, so it must not occur in any ordinary message.
constexpr const char* Password = "s3cret-Passw0rd";

void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before an upload can read it. Binary mode keeps the bytes as given.
    std::ofstream(path, std::ios::binary) << text;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Fails the store of one remote path, as a connection lost half way through a run would.
class FailingStore final : public IFtpLoadService {
public:
    FailingStore(IFtpLoadService& inner, std::string failingAddress)
        : _inner(inner), _failingAddress(std::move(failingAddress)) {}
    Engine::Task<void> CreateDirectory(std::string name) override { return _inner.CreateDirectory(std::move(name)); }
    Engine::Task<void> DeleteFile(std::string address) override { return _inner.DeleteFile(std::move(address)); }
    Engine::Task<void> UploadFile(std::string address, std::string fileName) override {
        // This method is no coroutine, so the exception leaves the call itself instead of being
        // stored in a returned task; the inner service is not reached for this address.
        if (address == _failingAddress) throw FtpUploadError("connection lost");
        return _inner.UploadFile(std::move(address), std::move(fileName));
    }

private:
    // Held by reference, not owned: the wrapped service must outlive this object.
    IFtpLoadService& _inner;
    std::string _failingAddress;
};

class FtpUploadServerTest : public ::testing::Test {
protected:
    void StartServer(bool tls) {
        const std::string python =
            tls ? LoopbackFtpServer::FindPythonWithTlsFtp() : LoopbackFtpServer::FindPythonWithPyftpdlib();
        if (python.empty()) GTEST_SKIP() << "needs python3 with pyftpdlib (and OpenSSL for TLS): scripts/setup installs them";
        std::filesystem::create_directories(served);
        server = std::make_unique<LoopbackFtpServer>(served, User, Password);
        if (tls) {
            // The certificate is self-signed and names the IP address in its subjectAltName,
            // because a client that connects by IP checks that entry and not a host name. The same
            // file later serves as the client's CA file.
            const auto made = TestSupport::RunShellCommand(TestSupport::ShellWords(
                {"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj", "/CN=127.0.0.1",
                 "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", (folder / "key.pem").string(), "-out",
                 certificate.string()}));
            ASSERT_EQ(made.exitCode, 0) << made.output;
            server->RequireTls(certificate, folder / "key.pem");
        }
        server->Start(python);
    }

    FtpLoaderConfig Config(const std::string& password = Password) const {
        // The base address ends in /cdn while the server's root is the served folder, so the
        // remote path pic_1/meta.json lands in served/cdn/pic_1/meta.json.
        return FtpLoaderConfig{server->Url("/cdn"), User, password, Engine::FtpTls::Try, {}};
    }

    template <class T>
    void RunToEnd(const Engine::Task<T>& task) {
        ASSERT_TRUE(loop.RunUntilDone(task));
    }

    // Declared first because the paths below are built from it, and members are initialised in
    // this order. Destruction runs the other way, so the server object goes before the folder it
    // serves.
    TestSupport::TempDir folder;
    std::filesystem::path served = folder / "served";
    std::filesystem::path local = folder / "local";
    std::filesystem::path certificate = folder / "certificate.pem";
    std::unique_ptr<LoopbackFtpServer> server;
    TestSupport::WebSteppedLoop loop;
    Engine::LogCapture log;
};

TEST_F(FtpUploadServerTest, APackageOfFourFilesArrivesWithItsProgressAndNoPasswordInTheLog) {
    StartServer(false);
    const std::vector<std::string> files = {"details.png", "manifest.json", "meta.json", "preview.png"};
    for (const auto& file : files) WriteFile(local / "pic_1" / file, "bytes of " + file);
    FtpLoadService ftp(Config());
    std::vector<std::pair<float, std::string>> steps;

    // Twice: the second run meets a folder that exists and old files, the first none of them.
    for (int run = 0; run < 2; ++run) {
        steps.clear();
        const auto upload = UploadPackageToFtp(ftp, "pic_1", local / "pic_1",
                                               [&](float value, const std::string& text) { steps.emplace_back(value, text); });
        RunToEnd(upload);
        ASSERT_TRUE(upload.IsSucceeded()) << (upload.IsFaulted() ? "faulted" : "cancelled");
    }

    // One folder step, four deletes and four stores make nine steps, and step i reports i / 8: the
    // third delete is i = 3, so 0.375. Eighths are exact in binary, which lets the floats be
    // compared with ==.
    const std::vector<std::pair<float, std::string>> expected = {
        {0.0f, "Create directory on ftp"},        {0.125f, "Delete old file: details.png"},
        {0.25f, "Delete old file: manifest.json"}, {0.375f, "Delete old file: meta.json"},
        {0.5f, "Delete old file: preview.png"},    {0.625f, "Upload file: details.png"},
        {0.75f, "Upload file: manifest.json"},     {0.875f, "Upload file: meta.json"},
        {1.0f, "Upload file: preview.png"},
    };
    EXPECT_EQ(steps, expected);
    for (const auto& file : files) {
        EXPECT_EQ(ReadFile(served / "cdn/pic_1" / file), "bytes of " + file);
        EXPECT_TRUE(log.Contains("FtpLoadService: Success upload file: 'pic_1/" + file + "' to '" +
                                 (local / "pic_1" / file).string() + "'"));
    }
    EXPECT_TRUE(log.Contains("FtpLoadService.CreateDirectory = pic_1"));
    EXPECT_FALSE(std::filesystem::exists(served / "pic_1")) << "the folder is made under the base address only";
    for (const auto& line : log.Messages()) EXPECT_EQ(line.find(Password), std::string::npos) << line;
}

TEST_F(FtpUploadServerTest, AFailedStoreEndsTheUploadWithItsErrorWhileFolderAndDeleteErrorsAreSwallowed) {
    StartServer(false);
    WriteFile(local / "pic_1/meta.json", "{}");
    // The server turns this login down for the folder, the delete and the store alike, but just
    // the store's error reaches the task. The log is searched for the same word below, so a
    // password that failed must stay out of it too.
    FtpLoadService wrongLogin(Config("wrong"));
    const auto upload = UploadPackageToFtp(wrongLogin, "pic_1", local / "pic_1", {});
    RunToEnd(upload);
    ASSERT_TRUE(upload.IsFaulted());
    try {
        std::rethrow_exception(upload.Exception());
    } catch (const FtpUploadError& error) {
        EXPECT_NE(std::string(error.what()).find("upload of 'pic_1/meta.json' failed"), std::string::npos) << error.what();
    }
    EXPECT_FALSE(std::filesystem::exists(served / "cdn/pic_1"));
    for (const auto& line : log.Messages()) EXPECT_EQ(line.find("wrong"), std::string::npos) << line;
}

TEST_F(FtpUploadServerTest, AnInterruptedUploadLeavesTheCatalogueNamingOnlyCompletePictures) {
    StartServer(false);
    WriteFile(served / "cdn/catalog.json", "old catalogue");
    for (const std::string& address : std::vector<std::string>{"pic_a", "pic_b"}) {
        WriteFile(local / address / "meta.json", address + " meta");
        WriteFile(local / address / "segments.png", address + " key");
    }
    WriteFile(local / "catalog.json", "new catalogue naming pic_a and pic_b");
    FtpLoadService ftp(Config());
    FailingStore interrupted(ftp, "pic_b/segments.png");

    const auto first = UploadContentFolder(interrupted, local, {});
    RunToEnd(first);
    EXPECT_TRUE(first.IsFaulted());
    EXPECT_EQ(ReadFile(served / "cdn/pic_a/segments.png"), "pic_a key");
    // The catalogue is stored after the folders. Were it sent earlier, it would name pic_b while
    // segments.png is still absent from the server.
    EXPECT_EQ(ReadFile(served / "cdn/catalog.json"), "old catalogue");

    std::vector<std::string> steps;
    // The repeat goes to the plain service and starts over from pic_a, as its first step shows,
    // instead of resuming at pic_b.
    const auto again = UploadContentFolder(ftp, local, [&](const std::string& step) { steps.push_back(step); });
    RunToEnd(again);
    ASSERT_TRUE(again.IsSucceeded());
    EXPECT_EQ(ReadFile(served / "cdn/pic_b/segments.png"), "pic_b key");
    EXPECT_EQ(ReadFile(served / "cdn/catalog.json"), "new catalogue naming pic_a and pic_b");
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.front(), "1/2: pic_a: Create directory on ftp");
    EXPECT_EQ(steps.back(), "catalog: catalog.json");
}

TEST_F(FtpUploadServerTest, AServerThatDemandsTlsGetsItAndStoresTheFile) {
    StartServer(true);
    WriteFile(local / "pic_1/meta.json", "secured");
    for (const Engine::FtpTls tls : {Engine::FtpTls::Try, Engine::FtpTls::Required}) {
        FtpLoaderConfig config = Config();
        config.Tls = tls;
        config.CaCertificateFile = certificate.string();
        FtpLoadService ftp(config);
        const auto upload = UploadPackageToFtp(ftp, "pic_1", local / "pic_1", {});
        RunToEnd(upload);
        EXPECT_TRUE(upload.IsSucceeded());
        EXPECT_EQ(ReadFile(served / "cdn/pic_1/meta.json"), "secured");
        // Clears the server, so the Required pass cannot succeed on the file left by the Try pass.
        std::filesystem::remove_all(served / "cdn");
    }
    FtpLoaderConfig plain = Config();
    plain.Tls = Engine::FtpTls::Off;
    FtpLoadService ftp(plain);
    const auto refused = UploadPackageToFtp(ftp, "pic_1", local / "pic_1", {});
    RunToEnd(refused);
    EXPECT_TRUE(refused.IsFaulted());
}

TEST(UploadNamesTest, OnlyOnePlainPathSegmentIsAnUploadName) {
    for (const std::string& name : std::vector<std::string>{"pic_1", "meta.json", "catalog.json", "a b", "x..y"}) {
        EXPECT_TRUE(IsSafeUploadName(name)) << name;
    }
    // CR LF ends a command on the FTP control connection, so the rest of such a name would be read
    // as a second command. The explicit length 5 keeps the zero byte and the x after it, which a
    // plain C string would cut off.
    for (const std::string& name : std::vector<std::string>{std::string(), std::string("."), std::string(".."), std::string("a/b"),
                                   std::string("a\\b"), std::string("pic\r\nDELE x"), std::string("tab\t"),
                                   std::string("nul\0x", 5), std::string("del\x7f")}) {
        EXPECT_FALSE(IsSafeUploadName(name)) << name;
        EXPECT_FALSE(UploadNameProblem(name).empty());
    }
    // An empty result means no problem. A path of plain segments passes, while a '..' segment in
    // the middle or a leading slash is refused.
    EXPECT_EQ(RemotePathProblem("pic_1/meta.json"), "");
    EXPECT_NE(RemotePathProblem("pic_1/../meta.json"), "");
    EXPECT_NE(RemotePathProblem("/meta.json"), "");
}

TEST_F(FtpUploadServerTest, AnUnsafeAddressOrFileNameIsRefusedBeforeAnythingIsSent) {
    StartServer(false);
    // The folder exists and holds a file, so the faults below cannot be put down to an empty or
    // absent source.
    WriteFile(local / "bad\nname/meta.json", "x");
    FtpLoadService ftp(Config());
    for (const std::string& address : std::vector<std::string>{"..", "a/b", "bad\nname"}) {
        const auto upload = UploadPackageToFtp(ftp, address, local / "bad\nname", {});
        RunToEnd(upload);
        EXPECT_TRUE(upload.IsFaulted()) << address;
    }
    EXPECT_FALSE(std::filesystem::exists(served / "cdn"));
}

}  // namespace
}  // namespace Tintora::Tools::Upload
