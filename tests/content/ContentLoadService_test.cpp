// Loading pictures from the loopback CDN and from the device copy, sharing them by reference
// count, and every way a load fails.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ContentTestSupport.h"
#include "content/ContentLoadHandler.h"
#include "engine/render/Texture2D.h"
#include "engine/tasks/Cancellation.h"

namespace ContentTests {
namespace {

using Engine::LogLevel;
using Tintora::POPUP;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The service with the load handler beside it, as in the game: the handler tells the player of
// a load that failed for want of its files with the connection-problem popup.
class WithLoadHandler : public ContentLoadTest {
protected:
    // Hides the base fixture's function of the same name, so a plain LoadService() in these suites
    // also adds the handler. Without the handler a failed load would raise its event but show no
    // popup, and the popup counts below would be 0.
    ContentLoadService& LoadService(const std::string& configJson = "{}", int minimumContentVersion = 0) {
        ContentLoadService& service = ContentLoadTest::LoadService(configJson, minimumContentVersion);
        frames.Create("LoadHandler").AddComponent<Tintora::ContentApp::ContentLoadHandler>();
        return service;
    }
};

// Adds nothing to its base; it gives the CDN tests a suite name of their own beside the device
// tests.
class ContentLoading : public WithLoadHandler {};

// Follows one load from start to end: the task completes with the critical files in place, and
// details.jpg arrives in the same picture some frames later.
TEST_F(ContentLoading, APictureFromTheCdnHoldsItsCriticalFilesAndGetsItsBackgroundFileLater) {
    PublishPicture();
    ContentLoadService& service = LoadService();
    std::vector<std::string> addedLater;
    Engine::Task<std::shared_ptr<TestPicture>> task = service.LoadContentAsync<TestPicture>(PictureId);
    ASSERT_TRUE(RunUntilDone(task));
    const std::shared_ptr<TestPicture> picture = task.Result();
    ASSERT_NE(picture, nullptr);
    // Subscribed as soon as the task is done and before a further frame is stepped, so that the
    // late file is seen by the listener.
    picture->FileAddedToContentEvent().Subscribe([&](const std::string& name) { addedLater.push_back(name); });

    EXPECT_TRUE(picture->ContainsFile("meta"));
    EXPECT_EQ(Text(*picture->GetBinary("outline.svg")), "<svg/>");
    const TexturePtr segments = picture->GetTexture("segments.png");
    ASSERT_NE(segments, nullptr);
    EXPECT_EQ(segments->Name(), "segments.png");
    EXPECT_TRUE(segments->IsReadable()) << "the colouring core samples the key texture";
    EXPECT_EQ(segments->Width(), PictureSide);
    EXPECT_EQ(service.GetReferencesCount(PictureId), 1);
    EXPECT_THAT(started, ElementsAre(PictureId));
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0], picture);
    EXPECT_TRUE(log.Contains("ContentLoadService : LoadContentAsync started animal_test "));
    // The four are segments.png, details.jpg, outline.svg and meta; the list counts the background
    // file although the load does not wait for it.
    EXPECT_TRUE(log.Contains("ContentLoadService : manifest loaded animal_test : 4 files in list"));
    EXPECT_TRUE(log.Contains("ContentLoadService :animal_test critical files loaded success!"));

    // The file may take several frames, so the test polls the picture instead of stepping a fixed
    // number.
    ASSERT_TRUE(RunUntil([&] { return picture->ContainsFile("details.jpg"); }));
    EXPECT_THAT(addedLater, ElementsAre("details.jpg"));
    EXPECT_EQ(failed, 0);
    EXPECT_THAT(popups->shown, IsEmpty());
    // Only an explicit save makes a device copy; a load that wrote one would make the picture look
    // started to the handler.
    EXPECT_FALSE(std::filesystem::exists(DeviceFolder())) << "loading writes nothing to the device";
}

// Traces the count through 1, 2, 1 and 0, then tries to go below 0 and loads once more.
TEST_F(ContentLoading, ReferencesCountOverLoadLoadUnloadUnload) {
    PublishPicture();
    ContentLoadService& service = LoadService();
    const std::shared_ptr<TestPicture> first = Load(service);
    ASSERT_NE(first, nullptr);
    Settle();  // the background file too
    // Taken after Settle, since a background request still on its way would otherwise be blamed on
    // the second load.
    const int requests = AllRequests();

    const std::shared_ptr<TestPicture> second = Load(service);
    EXPECT_EQ(second, first);
    EXPECT_EQ(AllRequests(), requests) << "a loaded picture is shared, not fetched again";
    EXPECT_EQ(service.GetReferencesCount(PictureId), 2);
    // The events follow the loads and not the fetches: the shared second load raises started and
    // completed again.
    EXPECT_EQ(started.size(), 2u);
    EXPECT_EQ(completed.size(), 2u);

    // Held by the test past the unload. The picture lets go of its textures when it is cleared, so
    // they could not be reached through it afterwards.
    const TexturePtr segments = first->GetTexture("segments.png");
    service.UnloadContent(first.get());
    EXPECT_EQ(service.GetReferencesCount(PictureId), 1);
    // With one reference left the picture must stay whole, because the other holder still draws
    // from it.
    EXPECT_NE(first->Manifest(), nullptr);
    service.UnloadContent(second.get());
    EXPECT_EQ(service.GetReferencesCount(PictureId), 0);
    EXPECT_EQ(first->Manifest(), nullptr) << "the last reference clears the picture";
    EXPECT_EQ(segments->Width(), 0) << "and destroys its textures";
    EXPECT_TRUE(log.Contains("Content decrease references = 0"));

    // Once more: not loaded any more, so a warning and nothing else.
    log.Clear();
    // The cleared picture still knows its id, so the service can name it in the warning. The count
    // stays at 0; if it fell to -1, the next load would bring it to 0 and the picture would look
    // unused while in use.
    service.UnloadContent(first.get());
    service.DecreaseReferences(PictureId);
    EXPECT_EQ(service.GetReferencesCount(PictureId), 0);
    EXPECT_THAT(log.Messages(LogLevel::Warning),
                ElementsAre("ContentLoadService : UnloadContent : animal_test is not loaded : nothing is released",
                            "ContentLoadService : DecreaseReferences : animal_test is not loaded : nothing is released"));

    // The next load fetches it anew.
    const std::shared_ptr<TestPicture> third = Load(service);
    ASSERT_NE(third, nullptr);
    // The test still holds the first picture, so its address can't be reused and a different
    // pointer does mean a new object.
    EXPECT_NE(third, first);
    EXPECT_EQ(service.GetReferencesCount(PictureId), 1);
}

// A count raised for a picture that is not loaded would stay behind and keep the picture,
// once loaded, from ever being freed.
TEST_F(ContentLoading, IncreasingTheReferencesOfAPictureThatIsNotLoadedCountsNothing) {
    PublishPicture();
    ContentLoadService& service = LoadService();
    service.IncreaseReferences(PictureId);
    // The call is refused with a log line instead of creating an entry for an unknown picture.
    EXPECT_EQ(service.GetReferencesCount(PictureId), 0);
    EXPECT_TRUE(log.Contains("ContentLoadService : IncreaseReferences : animal_test is not loaded : nothing is counted"));

    const std::shared_ptr<TestPicture> picture = Load(service);
    ASSERT_NE(picture, nullptr);
    // Had the early increase been counted, this would be 2 and the single unload below would leave
    // 1, with the manifest still there.
    EXPECT_EQ(service.GetReferencesCount(PictureId), 1);
    service.UnloadContent(picture.get());
    EXPECT_EQ(picture->Manifest(), nullptr);
}

// Two callers ask for the same picture before it is ready. They must get one object from one set
// of requests, yet hold a reference each.
TEST_F(ContentLoading, ASecondLoadWhileTheFirstIsInFlightSharesIt) {
    PublishPicture();
    // The slow texture keeps the first load open long enough for the second to join it.
    SetServe("animal_test/segments.png", Serve::Slow);
    ContentLoadService& service = LoadService();
    Engine::Task<std::shared_ptr<TestPicture>> first = service.LoadContentAsync<TestPicture>(PictureId);
    // Lets the first load get under way, so the second one joins a running load and not one that
    // has just been queued.
    StepFrame();
    Engine::Task<std::shared_ptr<TestPicture>> second = service.LoadContentAsync<TestPicture>(PictureId);
    ASSERT_TRUE(RunUntilDone(first));
    ASSERT_TRUE(RunUntilDone(second));

    ASSERT_NE(first.Result(), nullptr);
    EXPECT_EQ(second.Result(), first.Result());
    EXPECT_EQ(Requests("animal_test/manifest"), 1);
    EXPECT_EQ(Requests("animal_test/segments.png"), 1) << "one set of textures";
    // Each caller has to unload for itself; with a count of 1 the first unload would clear the
    // picture under the other one.
    EXPECT_EQ(service.GetReferencesCount(PictureId), 2);
    EXPECT_EQ(completed.size(), 2u);
    EXPECT_EQ(failed, 0);
}

// A failure is shared like a success: both tasks end with null and both raise the failed event,
// but the player sees one popup.
TEST_F(ContentLoading, ASharedLoadThatFailsFailsBothWithOnePopup) {
    PublishPicture();
    SetServe("animal_test/manifest", Serve::Missing);
    ContentLoadService& service = LoadService();
    Engine::Task<std::shared_ptr<TestPicture>> first = service.LoadContentAsync<TestPicture>(PictureId);
    Engine::Task<std::shared_ptr<TestPicture>> second = service.LoadContentAsync<TestPicture>(PictureId);
    ASSERT_TRUE(RunUntilDone(first));
    ASSERT_TRUE(RunUntilDone(second));
    EXPECT_EQ(first.Result(), nullptr);
    EXPECT_EQ(second.Result(), nullptr);
    // Two loads with two tries each would make 4 requests, so 2 shows that the second load did not
    // fetch for itself.
    EXPECT_EQ(Requests("animal_test/manifest"), 2) << "the files loader's two tries, for both loads";
    EXPECT_EQ(failed, 2) << "each started load ends";
    EXPECT_EQ(popups->Count(POPUP::ConnectionProblem), 1);
}

// Every way the CDN can fail a picture ends in the failed event and the connection-problem
// popup, never in a silent null; a CDN load deletes nothing.
TEST_F(ContentLoading, EveryCdnFailureRaisesTheFailedEventAndShowsTheConnectionPopup) {
    // The field logged is a part of the expected log line, enough to tell a lost manifest from a
    // lost critical file.
    struct Case {
        const char* file;
        Serve serve;
        const char* why;
        const char* logged;
    };
    // A missing file, a server error and a transfer that breaks off have to end alike. The cases
    // cover both stages of a load, first the manifest and then the critical files, with a texture
    // and a binary for the second stage.
    const Case cases[] = {
        {"manifest", Serve::Missing, "manifest 404", "can't load manifest file"},
        {"manifest", Serve::Broken, "manifest 500", "can't load manifest file"},
        {"manifest", Serve::CutShort, "manifest cut short", "can't load manifest file"},
        {"segments.png", Serve::Missing, "critical texture 404", "does not contain critical file : segments.png"},
        {"segments.png", Serve::CutShort, "critical texture cut short", "does not contain critical file : segments.png"},
        {"meta", Serve::Broken, "critical binary 500", "does not contain critical file : meta"},
    };
    PublishPicture();
    ContentLoadService& service = LoadService();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        log.Clear();
        failed = 0;
        popups->shown.clear();
        SetServe(std::string(PictureId) + "/" + c.file, c.serve);
        const std::shared_ptr<TestPicture> picture = Load(service);
        // Restored before the expectations, so that the next case breaks its own file and no
        // other.
        SetServe(std::string(PictureId) + "/" + c.file, Serve::Normal);

        EXPECT_EQ(picture, nullptr);
        EXPECT_EQ(failed, 1);
        ASSERT_EQ(popups->shown.size(), 1u);
        EXPECT_EQ(popups->shown[0].type, POPUP::ConnectionProblem);
        EXPECT_EQ(popups->shown[0].option, Tintora::UI::PopupShow::STACK);
        // The popup is asked for without arguments, so code that reads them has to accept an empty
        // any.
        EXPECT_FALSE(popups->shown[0].data.has_value());
        // The failed picture must leave no reference. With an entry left behind, the next case
        // would be handed that picture instead of fetching.
        EXPECT_EQ(service.GetReferencesCount(PictureId), 0);
        EXPECT_TRUE(log.ContainsSubstring(c.logged));
        EXPECT_FALSE(std::filesystem::exists(DeviceFolder()));
    }
}

// The manifest arrives in full but must not be used: it is no JSON, lists one file more than
// allowed, or names a file outside the picture's folder.
TEST_F(ContentLoading, AManifestThatIsNotJsonOrListsTooManyFilesFailsWithThePopup) {
    ContentLoadService& service = LoadService();
    std::string tooMany = R"({"_filesList":[)";
    // The loop runs up to and including the limit and so writes limit + 1 entries: a limit of 3
    // would give 4. The comma goes before each entry except the first, which keeps the text valid
    // JSON, so that its length is the reason it is refused.
    for (size_t i = 0; i <= ContentManifest::MaxFilesCount; ++i) tooMany += (i ? "," : "") + std::string(R"({"FileName":"f"})");
    tooMany += "]}";
    for (const std::string& text : {std::string("<html>not json</html>"), tooMany,
                                    std::string(R"({"_filesList":[{"FileName":"../../Cache/database"}]})")}) {
        // Cut to 40 characters, because the oversized manifest would otherwise fill the trace.
        SCOPED_TRACE(text.substr(0, 40));
        failed = 0;
        popups->shown.clear();
        ASSERT_TRUE(Engine::Files::CreateDirectories(CdnFolder() / PictureId));
        // Replaces the manifest of the round before. The next load reads the new text, since a
        // failed load keeps nothing.
        ASSERT_TRUE(Engine::Files::WriteTextAtomic(CdnFolder() / PictureId / "manifest", text));
        EXPECT_EQ(Load(service), nullptr);
        EXPECT_EQ(failed, 1);
        EXPECT_EQ(popups->Count(POPUP::ConnectionProblem), 1);
        EXPECT_TRUE(log.ContainsSubstring("ContentLoadService : content model of animal_test : the manifest can't be read"));
    }
    // The refusal covers the whole list; no file that a refused manifest names is asked for.
    EXPECT_EQ(Requests("animal_test/f"), 0);
}

TEST_F(ContentLoading, AnErrorOnTheWayIsReportedLikeAFailedLoad) {
    PublishPicture();
    ContentLoadService& service = LoadService();
    // The return type has to be spelled out: a body that only throws would be deduced as void and
    // would not fit the factory type.
    Tintora::ContentApp::ContentFactory throwing = [](const std::string&) -> ContentPtr {
        throw std::runtime_error("no memory for the picture");
    };
    Engine::Task<ContentPtr> task = service.LoadContentWithFactoryAsync(PictureId, throwing, nullptr, "");
    ASSERT_TRUE(RunUntilDone(task));
    // The exception stops inside the service. The caller gets a completed task with null, the same
    // result as for a missing file, and needs no handler of its own.
    ASSERT_TRUE(task.IsSucceeded());
    EXPECT_EQ(task.Result(), nullptr);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(popups->Count(POPUP::ConnectionProblem), 1);
    // The log keeps the exception's type and text, which the null result and the popup do not
    // carry.
    EXPECT_TRUE(log.Contains("std::runtime_error: no memory for the picture"));
}

TEST_F(ContentLoading, ASlowFileKeepsTheLoadWaitingUntilItArrives) {
    PublishPicture();
    SetServe("animal_test/meta", Serve::Slow);
    ContentLoadService& service = LoadService();
    Engine::Task<std::shared_ptr<TestPicture>> task = service.LoadContentAsync<TestPicture>(PictureId);
    // Five frames are enough for the service to ask for its files; the slow answer has to take
    // longer than that for the next check to mean anything.
    for (int i = 0; i < 5; ++i) StepFrame();
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_TRUE(completed.empty());
    // The same task completes once the file arrives, so slowness alone is not treated as a
    // failure.
    ASSERT_TRUE(RunUntilDone(task));
    ASSERT_NE(task.Result(), nullptr);
    EXPECT_TRUE(task.Result()->ContainsFile("meta"));
}

// Covers a manifest with an empty critical stage: with nothing to wait for, the picture is
// registered as soon as its manifest is read.
TEST_F(ContentLoading, AManifestWithoutCriticalFilesRegistersAtOnceWithTheMinimumVersion) {
    ASSERT_TRUE(Engine::Files::CreateDirectories(CdnFolder() / "bare"));
    ASSERT_TRUE(Engine::Files::WriteTextAtomic(CdnFolder() / "bare" / "manifest",
                                               R"({"_filesList":[{"FileName":"later","Priority":2}]})"));
    // The manifest above has no version, so the picture takes the minimum of 5 given here.
    ContentLoadService& service = LoadService("{}", 5);
    const std::shared_ptr<TestPicture> picture = Load(service, "bare");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Manifest()->Version(), 5);
    EXPECT_EQ(service.GetReferencesCount("bare"), 1);
    // Gives a background fetch time to show up; without the wait the count of 0 below would prove
    // nothing.
    Settle();
    EXPECT_EQ(Requests("bare/later"), 0) << "a manual file is never fetched";
}

// Ids name folders on the device and parts of CDN addresses: one that is not a plain name is
// refused before anything is fetched or touched.
TEST_F(ContentLoading, AnIdThatIsNotAPlainNameIsRefusedBeforeAnyFetch) {
    // The same ids go through load, lookup, delete and path, because each of these would build a
    // folder path from them.
    ContentLoadService& service = LoadService();
    ASSERT_TRUE(Engine::Files::CreateDirectories(DataFolder() / "Cache"));
    // Puts a real file where the parent step of "../Cache" could lead, so the check at the end
    // would notice a delete that left the content folder.
    ASSERT_TRUE(Engine::Files::WriteTextAtomic(DataFolder() / "Cache" / "database", "{}"));
    // The list holds parent steps, an empty id, both kinds of separator and an absolute path. The
    // last id is built with its length of 5 because it has a zero byte inside; without the length
    // the string would end after "me" and be a plain name.
    for (const std::string& id : std::vector<std::string>{"../Cache", "..", ".", "", "a/b", "/etc", "a\\b",
                                                           std::string("me\0ta", 5)}) {
        // The raw id may hold a zero byte, so the trace prints a readable form of it.
        SCOPED_TRACE(Engine::SafePath::Printable(id));
        failed = 0;
        popups->shown.clear();
        EXPECT_EQ(Load(service, id), nullptr);
        EXPECT_EQ(failed, 1);
        EXPECT_EQ(popups->Count(POPUP::ConnectionProblem), 1);
        EXPECT_FALSE(service.IsLocalContentExist(id));
        EXPECT_FALSE(service.DeleteLocalContent(id).ok);
        // A refused id has no path at all, so a caller has to test the optional before using it.
        EXPECT_FALSE(service.GetLocalContentPath(id).has_value());
    }
    EXPECT_EQ(AllRequests(), 0);
    EXPECT_TRUE(Engine::Files::Exists(DataFolder() / "Cache" / "database")) << "\"../Cache\" deletes nothing";
    EXPECT_TRUE(log.Contains("ContentLoadService : refused to load the content id '../Cache': it is not a plain folder name"));
}

TEST_F(ContentLoading, IdsAndFileNamesAreUrlEncodedInCdnAddresses) {
    // The characters are chosen for their meaning in an address: an unencoded # would start the
    // fragment, ? the query and % an escape, and the server would see a shorter or different path.
    const std::string id = "spring #1 100%?";
    PublishPicture(id);
    ContentLoadService& service = LoadService();
    const std::shared_ptr<TestPicture> picture = Load(service, id);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->ID(), id);
    // The expected path is given with the plain id, so a match means that the encoded address
    // decodes back to exactly this name.
    EXPECT_EQ(Requests(id + "/manifest"), 1);
    EXPECT_EQ(Requests(id + "/segments.png"), 1);

    // The same id in the device copy's file:// addresses.
    ASSERT_TRUE(RunUntil([&] { return picture->ContainsFile("details.jpg"); }));
    ASSERT_TRUE(service.SaveContentLocal(*picture, false, nullptr));
    // Drops the picture from memory. Otherwise the next load would share it and never read the
    // saved copy.
    service.UnloadContent(picture.get());
    const int requests = AllRequests();
    const std::shared_ptr<TestPicture> fromDevice = Load(service, id);
    ASSERT_NE(fromDevice, nullptr);
    EXPECT_TRUE(fromDevice->ContainsFile("segments.png"));
    // An unchanged total shows that the second load was served from the device, through an address
    // made from the same id.
    EXPECT_EQ(AllRequests(), requests);
}

// Cancelling is a decision of the caller and not a problem of the player: the failed event still
// ends the started load, but no popup follows.
TEST_F(ContentLoading, ACancelledLoadEndsWithoutThePopupAndDeletesNothing) {
    PublishPicture();
    SetServe("animal_test/segments.png", Serve::Slow);
    ContentLoadService& service = LoadService();
    // The source is shared between the test, which cancels it, and the load, which looks at it
    // while it runs.
    auto cancellation = std::make_shared<Engine::CancellationTokenSource>();
    Engine::Task<std::shared_ptr<TestPicture>> task = service.LoadContentAsync<TestPicture>(PictureId, cancellation);
    // Waits until the texture has been asked for, so the cancel falls into the middle of the
    // download and not before the start.
    ASSERT_TRUE(RunUntil([&] { return Requests("animal_test/segments.png") > 0; }));
    cancellation->Cancel();
    ASSERT_TRUE(RunUntilDone(task));
    EXPECT_EQ(task.Result(), nullptr);
    EXPECT_EQ(failed, 1);
    EXPECT_THAT(popups->shown, IsEmpty());
    EXPECT_TRUE(log.Contains("ContentLoadService : loading of animal_test was cancelled"));
}

// ---- the device copy ----

class DeviceLoading : public WithLoadHandler {
protected:
    // A device copy that was saved with progress: the published files, both progress files,
    // a preview and the finished marker.
    void WriteDeviceCopy(bool finished = true) {
        // Writes the published files first and then adds the progress. The two progress files are
        // critical entries of the list, so a load has to deal with them before it completes.
        PackedPicture picture;
        picture.WriteTo(DeviceFolder(), PictureId);
        ContentManifest manifest = picture.Manifest();
        manifest.AddFileToList({"progressmeta", Format::Binary, Priority::Critical, true});
        manifest.AddFileToList({"progress.png", Format::Texture, Priority::Critical, true});
        ASSERT_TRUE(Engine::Files::WriteTextAtomic(DeviceFolder() / "progressmeta", R"({"filled":[1,2]})"));
        ASSERT_TRUE(Engine::Files::WriteBytesAtomic(DeviceFolder() / "progress.png", PackedPicture::Png({0, 0, 0, 0})));
        // Without the marker the copy is a picture in progress; the test with the damaged files
        // asks for that state.
        if (finished) {
            ASSERT_TRUE(Engine::Files::WriteTextAtomic(DeviceFolder() / "completed", "done"));
        }
        // Written from the extended list, which names six files: the four published ones and the
        // two progress files. The published list alone would leave the progress out.
        ASSERT_TRUE(Engine::Files::WriteTextAtomic(DeviceFolder() / "manifest", manifest.ToText()));
    }
};

TEST_F(DeviceLoading, TheDeviceCopyIsReadEvenWhenTheCdnHasAnotherPicture) {
    // The CDN's version lacks the details and the outline, so finding both in the loaded picture
    // shows that they came from the device.
    PublishPicture(PictureId, PackedPicture{.details = false, .outline = false});
    WriteDeviceCopy();
    ContentLoadService& service = LoadService();
    const std::shared_ptr<TestPicture> picture = Load(service);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(AllRequests(), 0);
    EXPECT_TRUE(picture->ContainsFile("progress.png"));
    EXPECT_EQ(Text(*picture->GetBinary("progressmeta")), R"({"filled":[1,2]})");
    EXPECT_TRUE(picture->ContainsFile("outline.svg"));
    // The background file comes from the device as well, after the task has completed.
    ASSERT_TRUE(RunUntil([&] { return picture->ContainsFile("details.jpg"); }));
}

// A damaged device copy costs the player nothing: whatever the CDN publishes is taken from it
// again, a damaged file is kept aside as a corrupt copy, and the progress files stay as they are.
TEST_F(DeviceLoading, EachDamagedFileOfTheDeviceCopyIsTakenAgainWithoutLosingTheProgress) {
    // A deleted file leaves nothing to keep, while garbage is there but can't be read. Both lead
    // to a new fetch, but the second also leaves a corrupt copy.
    enum class Damage { Deleted, Garbage };
    struct Case {
        const char* file;
        Damage damage;
    };
    // The manifest comes first because everything else depends on it. The last case is a
    // background file, whose damage shows up only after the load has already returned its picture.
    const Case cases[] = {
        {"manifest", Damage::Deleted},     {"manifest", Damage::Garbage}, {"segments.png", Damage::Deleted},
        {"segments.png", Damage::Garbage}, {"meta", Damage::Deleted},     {"meta", Damage::Garbage},
        {"outline.svg", Damage::Deleted},  {"details.jpg", Damage::Garbage},
    };
    PublishPicture();
    ContentLoadService& service = LoadService();
    std::vector<std::string> deleted;
    service.ContentDeletedEvent().Subscribe([&](const std::string& id) { deleted.push_back(id); });
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + (c.damage == Damage::Deleted ? " deleted" : " garbage"));
        // Starts from an empty folder, since a corrupt copy left from an earlier case would be
        // counted again below.
        ASSERT_TRUE(Engine::Files::DeleteDirectory(DeviceFolder()));
        WriteDeviceCopy(false);
        // Read before the damage is done, to compare with the bytes on the device after the
        // repair.
        const auto progressPng = Engine::Files::ReadBytes(DeviceFolder() / "progress.png").value;
        const std::filesystem::path damaged = DeviceFolder() / c.file;
        if (c.damage == Damage::Deleted) {
            ASSERT_TRUE(Engine::Files::DeleteFile(damaged));
        } else {
            // Begins like a PNG and ends like a manifest that breaks off, so one text is
            // unreadable both as an image and as JSON.
            ASSERT_TRUE(Engine::Files::WriteTextAtomic(damaged, "\x89PNG garbage {\"_filesList\":["));
        }
        // The server's counts run on through the cases, so the check below looks at the difference
        // and not at the total.
        const int cdnRequests = Requests(std::string(PictureId) + "/" + c.file);
        log.Clear();
        failed = 0;
        popups->shown.clear();

        const std::shared_ptr<TestPicture> picture = Load(service);
        ASSERT_NE(picture, nullptr);
        ASSERT_TRUE(RunUntil([&] { return picture->ContainsFile("details.jpg"); })) << "the background file too";
        // Lets late requests and events come in before they are counted.
        Settle();
        EXPECT_EQ(failed, 0);
        EXPECT_THAT(popups->shown, IsEmpty());
        EXPECT_THAT(deleted, IsEmpty());
        // The damaged file is fetched once: 0 would mean that it was not replaced, 2 that it was
        // asked for again after a good answer.
        EXPECT_EQ(Requests(std::string(PictureId) + "/" + c.file) - cdnRequests, 1);
        EXPECT_EQ(TestSupport::CorruptCopiesOf(damaged).size(), c.damage == Damage::Garbage ? 1u : 0u);
        for (const char* published : {"segments.png", "outline.svg", "meta", "details.jpg"}) {
            EXPECT_TRUE(picture->ContainsFile(published)) << published;
        }
        // The progress files are held and still on the device as they were.
        EXPECT_EQ(Text(*picture->GetBinary("progressmeta")), R"({"filled":[1,2]})");
        EXPECT_TRUE(picture->ContainsFile("progress.png"));
        // This matters most in the manifest cases: the CDN's list knows nothing of progress files,
        // so the service has to add them from the folder.
        EXPECT_THAT(ManifestNamesOf(*picture), ::testing::IsSupersetOf({"progressmeta", "progress.png"}))
            << "the next save writes both progress files again";
        EXPECT_EQ(Engine::Files::ReadBytes(DeviceFolder() / "progress.png").value, progressPng);
        EXPECT_EQ(Engine::Files::ReadText(DeviceFolder() / "progressmeta").value, R"({"filled":[1,2]})");
        EXPECT_EQ(log.Count(LogLevel::Exception), 0u);
        // Takes the count back to 0, so the next case reads its newly damaged folder and not the
        // picture in memory.
        service.UnloadContent(picture.get());
    }
}

// The two progress files hold the same progress twice, so a device copy that has lost one of
// them (or holds one that can't be read) still opens, with the other, which the colouring core
// rebuilds the lost one from: nothing of the copy is deleted, the marker stays, no popup shows
// and nothing is fetched.
TEST_F(DeviceLoading, AMissingProgressFileLeavesTheOtherAndThePictureLoadsFromTheDevice) {
    // Nothing is published in this test, so the picture can come from nowhere but the device.
    ContentLoadService& service = LoadService();
    struct Case {
        const char* missing;
        const char* left;
    };
    // Tried both ways round, because either file alone has to be enough.
    for (const Case c : {Case{"progress.png", "progressmeta"}, Case{"progressmeta", "progress.png"}}) {
        SCOPED_TRACE(c.missing);
        // Writes the full copy again, which also brings back the file that the round before
        // deleted.
        WriteDeviceCopy();
        ASSERT_TRUE(Engine::Files::DeleteFile(DeviceFolder() / c.missing));
        // Listed after the delete, so the comparison below expects the gap to stay: the load
        // neither restores the lost file nor removes another one.
        const std::vector<std::string> before = DeviceFiles();
        failed = 0;
        popups->shown.clear();

        const std::shared_ptr<TestPicture> picture = Load(service);
        ASSERT_NE(picture, nullptr);
        // The picture names the file in its manifest but does not hold it, so code that wants the
        // progress has to ask ContainsFile first.
        EXPECT_FALSE(picture->ContainsFile(c.missing));
        EXPECT_TRUE(picture->ContainsFile(c.left));
        EXPECT_THAT(ManifestNamesOf(*picture), ::testing::IsSupersetOf({"progressmeta", "progress.png"}))
            << "the next save writes both progress files again";
        EXPECT_EQ(failed, 0);
        EXPECT_THAT(popups->shown, IsEmpty());
        EXPECT_EQ(AllRequests(), 0);
        EXPECT_EQ(DeviceFiles(), before);
        EXPECT_TRUE(service.IsLocalContentCompleted(PictureId));
        EXPECT_TRUE(log.Contains("ContentLoadService : animal_test : " + std::string(c.missing) +
                                 " is missing from the device copy : the progress is rebuilt from the other progress file"));
        service.UnloadContent(picture.get());
    }
}

// A progress file that is there but can't be decoded is moved aside as a corrupt copy, for
// inspection, and the picture opens with the other one.
TEST_F(DeviceLoading, AnUnreadableProgressFileIsKeptAsideAndThePictureLoadsWithTheOther) {
    // The copy carries the finished marker, which must survive the move of the damaged file.
    WriteDeviceCopy();
    ASSERT_TRUE(Engine::Files::WriteTextAtomic(DeviceFolder() / "progress.png", "not a png"));
    ContentLoadService& service = LoadService();

    const std::shared_ptr<TestPicture> picture = Load(service);
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(picture->ContainsFile("progress.png"));
    EXPECT_EQ(Text(*picture->GetBinary("progressmeta")), R"({"filled":[1,2]})");
    EXPECT_EQ(failed, 0);
    EXPECT_THAT(popups->shown, IsEmpty());
    EXPECT_FALSE(Engine::Files::Exists(DeviceFolder() / "progress.png"));
    std::vector<std::string> aside;
    // The corrupt copy has a suffix that the test can't know beforehand, so it is found by the
    // start of its name.
    for (const std::string& name : DeviceFiles()) {
        if (name.starts_with("progress.png.corrupt.")) aside.push_back(name);
    }
    ASSERT_EQ(aside.size(), 1u);
    // The content is kept as it was, so the unreadable file can still be looked at.
    EXPECT_EQ(Engine::Files::ReadText(DeviceFolder() / aside[0]).value, "not a png");
    EXPECT_TRUE(log.ContainsSubstring("Files: " + (DeviceFolder() / "progress.png").string() +
                                      " is corrupt (ContentLoadService : animal_test : progress.png on the device can't "
                                      "be read); kept aside as " + aside[0]));
    EXPECT_TRUE(Engine::Files::Exists(DeviceFolder() / "manifest"));
    EXPECT_TRUE(service.IsLocalContentCompleted(PictureId));
}

// The file is gone from the device and the CDN can't supply it. The load has to fail, but a lost
// connection must not cost the player the progress in the same folder.
TEST_F(DeviceLoading, APublishedFileNeitherTheDeviceNorTheCdnHasFailsTheLoadAndDeletesNothing) {
    struct Case {
        const char* file;
        Serve serve;
        const char* logged;
    };
    const Case cases[] = {
        {"manifest", Serve::Missing, "can't load manifest file"},
        {"manifest", Serve::Broken, "can't load manifest file"},
        {"segments.png", Serve::Missing, "does not contain critical file : segments.png"},
        {"meta", Serve::Broken, "does not contain critical file : meta"},
    };
    PublishPicture();
    ContentLoadService& service = LoadService();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ASSERT_TRUE(Engine::Files::DeleteDirectory(DeviceFolder()));
        WriteDeviceCopy();
        ASSERT_TRUE(Engine::Files::DeleteFile(DeviceFolder() / c.file));
        // Taken after the delete, so it describes the copy as the load finds it.
        const std::vector<std::string> before = DeviceFiles();
        // Breaks the second source for the very file that the device lacks; the other files can
        // still be served.
        SetServe(std::string(PictureId) + "/" + c.file, c.serve);
        failed = 0;
        popups->shown.clear();

        EXPECT_EQ(Load(service), nullptr);
        // Restored at once, since the second load of this round depends on a working CDN.
        SetServe(std::string(PictureId) + "/" + c.file, Serve::Normal);
        EXPECT_EQ(failed, 1);
        EXPECT_EQ(popups->Count(POPUP::ConnectionProblem), 1);
        EXPECT_TRUE(log.ContainsSubstring(c.logged));
        EXPECT_EQ(DeviceFiles(), before) << "the progress and the finished marker stay";

        // Once the CDN answers again, the picture opens with its progress.
        const std::shared_ptr<TestPicture> picture = Load(service);
        ASSERT_NE(picture, nullptr);
        // The progress comes from the device while the lost file comes from the CDN, so the
        // picture is put together from both sources.
        EXPECT_TRUE(picture->ContainsFile("progress.png"));
        service.UnloadContent(picture.get());
    }
}

// The list has to be built from two places, the CDN's manifest and a look into the device folder.
TEST_F(DeviceLoading, AManifestLostWithTheCdnListsOnlyTheProgressFilesTheFolderHolds) {
    PublishPicture();
    WriteDeviceCopy();
    ASSERT_TRUE(Engine::Files::DeleteFile(DeviceFolder() / "manifest"));
    ASSERT_TRUE(Engine::Files::DeleteFile(DeviceFolder() / "progress.png"));
    ContentLoadService& service = LoadService();
    const std::shared_ptr<TestPicture> picture = Load(service);
    ASSERT_NE(picture, nullptr);
    // The order is checked too: the CDN's four files as published, then the progress file found on
    // the device. progress.png was deleted above and is not listed, so the picture does not claim
    // a file that exists nowhere.
    EXPECT_THAT(ManifestNamesOf(*picture), ElementsAre("segments.png", "details.jpg", "outline.svg", "meta", "progressmeta"));
    EXPECT_EQ(Text(*picture->GetBinary("progressmeta")), R"({"filled":[1,2]})");
    EXPECT_EQ(Requests("animal_test/progressmeta"), 0) << "progress is never asked of the CDN";
    EXPECT_TRUE(log.Contains("ContentLoadService : the device copy of animal_test has no manifest : the CDN's manifest "
                             "is read in its place"));
}

// The third argument of Load names the place to read from. With it given, a failure says nothing
// about the device copy, which must stay untouched.
TEST_F(DeviceLoading, AGivenBaseIsUsedAsItIsAndNeverCountsAsTheDeviceCopy) {
    WriteDeviceCopy();
    PublishPicture("elsewhere");
    // Takes away a critical file, so the first load fails on a picture that the server otherwise
    // has.
    ASSERT_TRUE(Engine::Files::DeleteFile(CdnFolder() / "elsewhere" / "meta"));
    ContentLoadService& service = LoadService();
    // The device folder of "elsewhere" does not exist; the load from the server misses "meta".
    EXPECT_EQ(Load(service, "elsewhere", server.Url("/cdn")), nullptr);
    // A server base for a picture that has a device copy: the copy is not what failed.
    EXPECT_EQ(Load(service, PictureId, server.Url("/cdn")), nullptr);
    // The second load fails because this picture was never published on the server, although its
    // device copy is complete. The files still being there shows that the failure was not put down
    // to the copy.
    EXPECT_TRUE(Engine::Files::Exists(DeviceFolder() / "progress.png"));
    EXPECT_TRUE(Engine::Files::Exists(DeviceFolder() / "manifest"));
}

}  // namespace
}  // namespace ContentTests
