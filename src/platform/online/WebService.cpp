/*
 * Answers the game's requests out of one folder, which holds an SQLite database and the uploaded
 * photos. handle() calls route(), which picks a handler by path and method; the handlers check
 * their input before they store anything. Records and mailbox messages share one table of named
 * texts, reached by load() and save() through run(). The database is opened for the first
 * statement and kept for the later ones.
 */
#include "platform/online/WebService.h"

#include "platform/Log.h"
#include "platform/Unicode.h"
#include "platform/online/PhotoAlbum.h"

#include <nlohmann/json.hpp>
#include <sqlite3.h>

namespace dudezaru {
namespace {

enum Status { Ok = 200, BadRequest = 400, NotFound = 404, WrongMethod = 405, Failed = 500 };

constexpr std::size_t kLongestId = 200;
constexpr std::size_t kLongestText = 64 * 1024UL;
constexpr std::string_view kRecordFrame = "$..$";
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";

/// The value of a query key, if it is there and is sound text.
std::optional<std::string> parameter(const HttpRequest& request, const std::string& key,
                                     std::size_t longest) {
    // An empty, overlong or wrongly encoded value is treated like a missing one, so the handlers
    // have a single case to refuse. The limit counts bytes, not letters.
    const auto found = request.query.find(key);
    if (found == request.query.end() || found->second.empty() || found->second.size() > longest ||
        !unicode::valid(found->second)) {
        return {};
    }
    return found->second;
}

bool isMailbox(std::string_view path) {
    constexpr std::string_view kStart = "/dudezaru/PMB";
    if (!path.starts_with(kStart)) {
        return false;
    }
    path.remove_prefix(kStart.size());
    const std::size_t idLength = path.find('/');
    // For /dudezaru/PMB123/msg.json the text left here is 123/msg.json, with the slash at 3.
    // Without a slash, find() gives npos, which the length limit rejects before substr() could
    // throw an out_of_range that handle() does not catch.
    return idLength > 0 && idLength <= kLongestId && path.substr(idLength) == "/msg.json";
}

bool isMessage(const std::string& body) {
    if (body.size() > kLongestText) {
        return false;
    }
    // With exceptions off, broken JSON gives a discarded value that is no object, so the test
    // stops there. The variable must not be const: only then does a missing key read as null and
    // fail its type test.
    auto message = nlohmann::json::parse(body, nullptr, false);
    return message.is_object() && message["text"].is_string() && message["sequence"].is_number();
}

} // namespace

HttpResponse WebService::handle(const HttpRequest& request) {
    // File system errors are runtime_errors too, so a folder that cannot be made also ends as
    // status 500.
    try {
        return route(request);
    } catch (const std::runtime_error& error) {
        log::error(std::string("web service: ") + error.what());
        return {Failed};
    }
}

HttpResponse WebService::route(const HttpRequest& request) {
    // A known path with the wrong method gets 405, while an unknown path gets 404.
    if (request.path == "/pmb/get.php") {
        return request.method == Method::Post ? readRecord(request) : HttpResponse{WrongMethod};
    }
    if (request.path == "/pmb/reg.php") {
        return request.method == Method::Get ? writeRecord(request) : HttpResponse{WrongMethod};
    }
    if (request.path == "/me/photos") {
        return request.method == Method::Post ? addPhoto(request) : HttpResponse{WrongMethod};
    }
    return isMailbox(request.path) ? mailbox(request) : HttpResponse{NotFound};
}

HttpResponse WebService::readRecord(const HttpRequest& request) {
    const auto id = parameter(request, "fbid", kLongestId);
    if (!id) {
        return {BadRequest};
    }
    // The prefix keeps records apart from mailbox messages, whose names begin with a slash. An id
    // without a record is no error: it gets NoRec with status 200.
    return {Ok, load("record " + *id).value_or("NoRec")};
}

HttpResponse WebService::writeRecord(const HttpRequest& request) {
    const auto id = parameter(request, "fbid", kLongestId);
    const auto record = parameter(request, "prop", kLongestText);
    // The frame is 4 bytes long, so a record needs at least 9. The length test is needed because a
    // lone $..$ both starts and ends with the frame.
    if (!id || !record || record->size() <= 2 * kRecordFrame.size() ||
        !record->starts_with(kRecordFrame) || !record->ends_with(kRecordFrame)) {
        return {BadRequest};
    }
    save("record " + *id, *record);
    return {Ok, "OK"};
}

HttpResponse WebService::addPhoto(const HttpRequest& request) {
    const auto message = parameter(request, "message", kLongestText);
    // Only the first bytes are compared; the picture itself is not decoded.
    if (!message || !request.body.starts_with(kPngSignature)) {
        return {BadRequest};
    }
    // The answer is the bare file name, such as dudezaru-1.png, without the server's folder.
    return {Ok, addToAlbum(folder_ / "photos", request.body, *message).filename()};
}

HttpResponse WebService::mailbox(const HttpRequest& request) {
    if (request.method == Method::Get) {
        // An empty mailbox reads as the JSON value null, so the body is still valid JSON.
        return {Ok, load(request.path).value_or("null")};
    }
    if (request.method != Method::Put) {
        return {WrongMethod};
    }
    if (!isMessage(request.body)) {
        return {BadRequest};
    }
    save(request.path, request.body);
    return {Ok, request.body};
}

std::optional<std::string> WebService::load(const std::string& name) {
    return run("SELECT text FROM documents WHERE name = ?", {name});
}

void WebService::save(const std::string& name, const std::string& text) {
    // The name is the primary key, so a second save under it replaces the first text.
    run("REPLACE INTO documents VALUES (?, ?)", {name, text});
}

std::optional<std::string> WebService::run(const char* sql,
                                           std::initializer_list<std::string_view> values) {
    sqlite3_stmt* statement = nullptr;
    // The result is not looked at here: a failed prepare leaves the statement null, the step below
    // then fails as well, and the error is thrown there.
    sqlite3_prepare_v2(database(), sql, -1, &statement, nullptr);
    const std::shared_ptr<sqlite3_stmt> finalise(statement, sqlite3_finalize);

    int place = 0;
    for (const std::string_view value : values) {
        // Places count from 1. The null destructor means that SQLite does not copy the text, so
        // the caller's strings must live until the step is done, as the arguments of load() and
        // save() do.
        sqlite3_bind_text(statement, ++place, value.data(), static_cast<int>(value.size()),
                          nullptr);
    }
    switch (sqlite3_step(statement)) {
    case SQLITE_DONE:
        return {};
    case SQLITE_ROW: {
        const auto* text = static_cast<const char*>(sqlite3_column_blob(statement, 0));
        // The bytes belong to the statement, so they are copied before it is finalised on return.
        // Going by the byte count keeps zero bytes inside the text.
        return std::string(text, text + sqlite3_column_bytes(statement, 0));
    }
    default:
        throw std::runtime_error(sqlite3_errmsg(database()));
    }
}

sqlite3* WebService::database() {
    if (!database_) {
        std::filesystem::create_directories(folder_);
        sqlite3* opened = nullptr;
        sqlite3_open((folder_ / "server.sqlite").c_str(), &opened);
        // A failed open can still leave a handle that needs closing, so it gets an owner before
        // anything is checked.
        std::shared_ptr<sqlite3> owner(opened, sqlite3_close);
        if (sqlite3_exec(opened,
                         "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                         "CREATE TABLE IF NOT EXISTS documents (name TEXT PRIMARY KEY, text TEXT)",
                         nullptr, nullptr, nullptr) != SQLITE_OK) {
            throw std::runtime_error(sqlite3_errmsg(opened));
        }
        // Kept only once the table exists, so after a failure the next request starts again from
        // the beginning.
        database_ = std::move(owner);
    }
    return database_.get();
}

} // namespace dudezaru
