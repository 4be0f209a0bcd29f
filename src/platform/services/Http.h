#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace dudezaru {

enum class Method { Get, Post, Put };

std::string_view methodName(Method method);
/// Makes any bytes safe as one path segment or one query value.
std::string percentEncoded(std::string_view text);

struct HttpRequest {
    Method method = Method::Get;
    /// From the server's root, already percent-encoded.
    std::string path;
    /// Plain keys and values.
    std::map<std::string, std::string> query{};
    std::string contentType{};
    std::string body{};

    /// The path with the encoded query.
    std::string target() const;
};

struct HttpResponse {
    /// 0 when no whole answer came.
    int status = 0;
    std::string body{};

    bool ok() const { return status >= 200 && status < 300; }
    /// The server will never accept this request, however often it is sent.
    bool refused() const { return status >= 400 && status < 500 && status != 408 && status != 429; }
};

/// Requests to the game's web server.
class Http {
public:
    using Answer = std::function<void(const HttpResponse&)>;

    virtual ~Http() = default;

    /// Returns at once. `answer`, which may be empty, runs exactly once, as a later event. Throws
    /// `std::runtime_error` when the request cannot even be started.
    virtual void send(HttpRequest request, Answer answer) = 0;
};

} // namespace dudezaru
