#pragma once

#include "platform/services/Http.h"

#include <filesystem>
#include <memory>
#include <optional>

struct sqlite3;

namespace dudezaru {

/// The server's side of the game's requests, which docs/online.md lists. It runs inside the game or
/// behind `dudezaru-server`. A refused request changes nothing.
class WebService {
public:
    /// The folder is made when the first request needs it.
    explicit WebService(std::filesystem::path folder) : folder_(std::move(folder)) {}

    HttpResponse handle(const HttpRequest& request);

private:
    HttpResponse route(const HttpRequest& request);
    HttpResponse readRecord(const HttpRequest& request);
    HttpResponse writeRecord(const HttpRequest& request);
    HttpResponse addPhoto(const HttpRequest& request);
    HttpResponse mailbox(const HttpRequest& request);

    std::optional<std::string> load(const std::string& name);
    void save(const std::string& name, const std::string& text);
    /// Runs one statement, and gives the first column of its first row.
    std::optional<std::string> run(const char* sql, std::initializer_list<std::string_view> values);
    sqlite3* database();

    std::filesystem::path folder_;
    std::shared_ptr<sqlite3> database_;
};

} // namespace dudezaru
