/*
 * Tries the pieces beneath the game on their own: the server's checks on what it is sent, the HTTP
 * client's time limit and certificate checks, the database's queue of unsent writes, and the
 * camera. They run against real processes, sockets and files, so some tests have to let real time
 * pass.
 */
#include "online/OnlineSupport.h"
#include "platform/online/GstCamera.h"
#include "platform/online/QueuedDatabase.h"

namespace dudezaru {
namespace {

constexpr const char* kMailbox = "/dudezaru/PMB7/msg.json";

HttpRequest upload(const std::string& id, const std::string& record) {
    return {.path = "/pmb/reg.php", .query = {{"fbid", id}, {"prop", record}}};
}

HttpRequest download(const std::string& id) {
    return {.method = Method::Post, .path = "/pmb/get.php", .query = {{"fbid", id}}};
}

// Good data goes in first and is read again at the end, which shows that a refused request changes
// nothing.
TEST(Server, RefusesBadRequestsAndKeepsWhatItHolds) {
    const RunningServer server;
    // Holds characters that have a meaning in a query string, and a letter beyond ASCII. The
    // record comes back unchanged only if both sides escape and decode alike.
    const std::string record = "$..$a+b &é'$.$$..$";
    const std::string message = R"({"sequence":0,"text":"hello"})";
    ASSERT_TRUE(fetch(server.url, upload("7", record)).ok());
    ASSERT_TRUE(fetch(server.url, {.method = Method::Put, .path = kMailbox, .body = message}).ok());

    // Each entry breaks one rule, among them an empty or cut record, a byte that is not UTF-8, too
    // great a length, the wrong method, broken JSON, a path too deep and a photo in another
    // format.
    const std::vector<HttpRequest> bad{
        upload("7", ""),
        upload("7", "$..$cut$.$"),
        upload("7", "$..$\xFF$..$"),
        upload("7", "$..$" + std::string(200'000, '1') + "$..$"),
        upload("", record),
        {.path = "/pmb/get.php", .query = {{"fbid", "7"}}},
        {.method = Method::Put, .path = kMailbox, .body = "{"},
        {.method = Method::Put, .path = kMailbox, .body = R"({"text":1})"},
        {.method = Method::Put, .path = "/dudezaru/PMB7/x/msg.json", .body = message},
        {.method = Method::Post, .path = "/me/photos", .query = {{"message", "hi"}}, .body = "GIF"},
        {.path = "/server.sqlite"},
    };
    for (const HttpRequest& request : bad) {
        // The target is shortened because one of them carries a record of 200,000 characters.
        EXPECT_TRUE(fetch(server.url, request).refused()) << request.target().substr(0, 60);
    }
    EXPECT_EQ(fetch(server.url, download("7")).body, record);
    // The quotes are part of the id, so no record matches it and the server says NoRec.
    EXPECT_EQ(fetch(server.url, download("7' OR '1'='1")).body, "NoRec");
    EXPECT_EQ(fetch(server.url, {.path = kMailbox}).body, message);
}

TEST(CurlHttp, ASilentServerNeverHoldsTheGameAndFailsAtTheTimeLimit) {
    const CannedServer server("", CannedServer::Manner::Silent);
    Scheduler scheduler;
    CurlHttp http(scheduler, {.server = server.url, .timeLimit = 300ms});
    std::optional<HttpResponse> response;
    http.send({.path = "/"}, [&](const HttpResponse& answer) { response = answer; });

    int frames = 0;
    // Moves the game's clock and lets real time pass as well. The cap ends the loop if no answer
    // comes, and value() below then fails the test.
    for (; !response && frames < 10'000; ++frames) {
        scheduler.advance(20ms);
        std::this_thread::sleep_for(1ms);
    }
    // More than one round means that advance() returned while the request was still open.
    EXPECT_GT(frames, 1);
    EXPECT_EQ(response.value().status, 0);
}

TEST(CurlHttp, HttpsNeedsATrustedCertificateForThatHost) {
    const TemporaryFolder folder;
    const std::string key = folder.path() / "key.pem";
    const std::string certificate = folder.path() / "certificate.pem";
    // Reading to the end of the output waits until both files are written; the temporary object
    // would otherwise stop openssl at once.
    ChildProcess({"openssl", "req", "-x509", "-newkey", "ed25519", "-noenc", "-subj",
                  "/CN=localhost", "-keyout", key, "-out", certificate})
        .readLine();
    const ChildProcess server({"openssl", "s_server", "-www", "-no_dhe", "-accept", "127.0.0.1:0",
                               "-key", key, "-cert", certificate});
    const std::string greeting = server.readLine();
    // The server's first line ends in the address it chose. The colon is kept, so the port can be
    // appended to a host name as it is.
    const std::string port = greeting.substr(greeting.rfind(':'));

    // Just the first request has both a trusted certificate and the name it was made out to. The
    // second lacks the trust, the third uses another name, and both end with status 0.
    EXPECT_EQ(fetch("https://localhost" + port, {.path = "/"}, certificate).status, 200);
    EXPECT_EQ(fetch("https://localhost" + port, {.path = "/"}).status, 0);
    EXPECT_EQ(fetch("https://127.0.0.1" + port, {.path = "/"}, certificate).status, 0);
}

TEST(QueuedDatabase, AWriteMadeOfflineIsSentByALaterRun) {
    const TemporaryFolder data;
    // Every run builds the database anew over the same folder, so a write can pass from one run to
    // the next by way of the disk alone.
    const auto run = [&](const std::string& server,
                         const std::function<void(CloudDatabase&)>& act) {
        Scheduler scheduler;
        CurlHttp http(scheduler, {.server = server, .holdClock = true});
        QueuedDatabase database(scheduler, http, data.path());
        database.keepWhileOffline();
        act(database);
        scheduler.advance(1s);
    };
    // The temporary server lives until the whole call is over, so its port stays taken and refuses
    // connections throughout the run.
    run(CannedServer("", CannedServer::Manner::Refuse).url, [](CloudDatabase& database) {
        // Queued ahead of the mailbox writes, so their arrival later shows that an earlier entry
        // does not block them.
        database.set({"refused"}, {});
        database.set({"dudezaru", "PMB../x?", "msg"}, {{"text", "first"}, {"sequence", 0}});
        // Goes to the same place as the write before it, and this later value is the one that must
        // remain.
        database.set({"dudezaru", "PMB../x?", "msg"}, {{"text", "\"last\""}, {"sequence", 1}});
    });

    // The slash and question mark belong to the name, so they travel as %2F and %3F and do not
    // split the path.
    const HttpRequest read{.path = "/dudezaru/PMB..%2Fx%3F/msg.json"};
    const RunningServer server;
    run(server.url, [](CloudDatabase&) {});
    EXPECT_EQ(fetch(server.url, read).body, R"({"sequence":1,"text":"\"last\""})");

    const RunningServer other;
    // A third run against an empty server brings nothing, so the writes left the queue once they
    // had been sent.
    run(other.url, [](CloudDatabase&) {});
    EXPECT_EQ(fetch(other.url, read).body, "null");
}

TEST(GstCamera, DeliversAMirrorPictureOfTheWantedSizeUntilClosed) {
    // Green with black below and to the left, in another shape than the one asked for.
    GstCamera camera("videotestsrc is-live=true pattern=green ! video/x-raw,width=320,height=160 "
                     "! videobox bottom=-80 left=-80");
    ASSERT_TRUE(camera.open(Lens::Default, {800, 640, 20}));
    std::optional<Image> frame;
    // Frames arrive in real time some while after open() returns, so this waits up to about 20
    // seconds.
    for (int tries = 0; !frame && tries < 2000; ++tries) {
        std::this_thread::sleep_for(10ms);
        frame = camera.takeFrame();
    }
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->pixels.size(), 800U * 640);
    // Without the alpha byte, pure green is 0x00FF00. The lower bound asks for strong green when
    // red is zero, and the upper one keeps red below 0x10.
    EXPECT_GT(frame->at(10, 10) & 0xFFFFFFU, 0xE000U);
    EXPECT_LT(frame->at(10, 10) & 0xFFFFFFU, 0x100000U);
    EXPECT_EQ(frame->at(10, 630), 0xFF000000);
    EXPECT_EQ(frame->at(790, 10), 0xFF000000);

    camera.close();
    EXPECT_FALSE(camera.takeFrame());
    EXPECT_FALSE(GstCamera("nosuchsource").open(Lens::Default, {800, 640, 20}));
}

} // namespace
} // namespace dudezaru
