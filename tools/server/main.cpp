// Serves the game's web service on loopback.

#include "platform/Program.h"
#include "platform/online/WebService.h"

#include <CLI/CLI.hpp>
#include <event2/buffer.h>
#include <event2/event.h>
#include <event2/http.h>
#include <event2/keyvalq_struct.h>
#include <netinet/in.h>

#include <csignal>
#include <iostream>

namespace dudezaru {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
/// A whole cloud record travels in the request line.
constexpr ev_ssize_t kLongestHead = 128 * 1024L;
// libevent enforces this while it reads, before answer() is called, so parse() copies at most 8
// MiB of body into memory.
constexpr ev_ssize_t kLongestBody = 8L * 1024 * 1024;
constexpr int kIdleSeconds = 30;

// Ties a C object to its release function. The locals of serve() are thus freed on every return,
// in the reverse of their order.
template <class T>
auto owned(T* object, void (*release)(T*)) {
    return std::unique_ptr<T, void (*)(T*)>(object, release);
}

// Gives nothing for a method other than the three below, a missing path or a query that cannot be
// split; answer() turns that into a 400. GET keeps the method that a new HttpRequest has.
std::optional<HttpRequest> parse(evhttp_request* incoming) {
    HttpRequest request;
    switch (evhttp_request_get_command(incoming)) {
    case EVHTTP_REQ_GET:
        break;
    case EVHTTP_REQ_POST:
        request.method = Method::Post;
        break;
    case EVHTTP_REQ_PUT:
        request.method = Method::Put;
        break;
    default:
        return {};
    }

    // These strings belong to the incoming request. The path is still percent-encoded, while the
    // query's values get decoded below.
    const evhttp_uri* uri = evhttp_request_get_evhttp_uri(incoming);
    const char* path = evhttp_uri_get_path(uri);
    const char* query = evhttp_uri_get_query(uri);
    evkeyvalq pairs{};
    if (path == nullptr || evhttp_parse_query_str(query != nullptr ? query : "", &pairs) != 0) {
        return {};
    }
    request.path = path;
    for (const evkeyval* pair = pairs.tqh_first; pair != nullptr; pair = pair->next.tqe_next) {
        request.query.emplace(pair->key, pair->value);
    }
    // Frees the strings that the loop reads, so it has to follow it.
    evhttp_clear_headers(&pairs);

    evbuffer* body = evhttp_request_get_input_buffer(incoming);
    // evbuffer_remove writes to plain memory and cannot grow the string, so the string takes its
    // full length first.
    request.body.resize(evbuffer_get_length(body));
    evbuffer_remove(body, request.body.data(), request.body.size());
    return request;
}

// Runs on the thread of the event loop, so requests are handled one at a time and a slow one
// delays the rest.
void answer(evhttp_request* incoming, void* service) {
    const auto request = parse(incoming);
    const HttpResponse response = request ? static_cast<WebService*>(service)->handle(*request)
                                          : HttpResponse{HTTP_BADREQUEST};
    evhttp_add_header(evhttp_request_get_output_headers(incoming), "Content-Type",
                      "text/plain; charset=utf-8");
    evbuffer_add(evhttp_request_get_output_buffer(incoming), response.body.data(),
                 response.body.size());
    // With no buffer given, libevent sends what was added to the output buffer above.
    evhttp_send_reply(incoming, response.status, nullptr, nullptr);
}

// Asks the system for the real port, since port 0 lets it choose one.
int portOf(evhttp_bound_socket* socket) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(evhttp_bound_socket_get_fd(socket), reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

// The service is declared first because answer() holds a bare pointer to it: it must outlive the
// HTTP server, as must the event base.
int serve(std::uint16_t port, const std::filesystem::path& folder) {
    WebService service(folder);
    const auto events = owned(event_base_new(), event_base_free);
    const auto http = owned(evhttp_new(events.get()), evhttp_free);
    evhttp_set_max_headers_size(http.get(), kLongestHead);
    evhttp_set_max_body_size(http.get(), kLongestBody);
    evhttp_set_timeout(http.get(), kIdleSeconds);
    evhttp_set_gencb(http.get(), answer, &service);

    evhttp_bound_socket* socket = evhttp_bind_socket_with_handle(http.get(), kLoopback, port);
    if (socket == nullptr) {
        std::cerr << "Cannot listen on port " << port << ".\n";
        return 1;
    }

    // The returned watch must be kept, because its release removes the handler. A signal breaks
    // the loop, and serve() then returns 0.
    const auto stopOn = [&](int number) {
        const auto stop = [](evutil_socket_t, short, void* base) {
            event_base_loopbreak(static_cast<event_base*>(base));
        };
        auto watch = owned(evsignal_new(events.get(), number, stop, events.get()), event_free);
        event_add(watch.get(), nullptr);
        return watch;
    };
    const auto interrupt = stopOn(SIGINT);
    const auto terminate = stopOn(SIGTERM);
    // Writing to a connection that the client has closed would otherwise end the process.
    std::signal(SIGPIPE, SIG_IGN);

    // Flushed because the next line blocks until a signal, and a reader on a pipe would wait for
    // the address. The socket already listens by now.
    std::cout << "http://" << kLoopback << ':' << portOf(socket) << '\n' << std::flush;
    return event_base_dispatch(events.get()) == 0 ? 0 : 1;
}

int run(int argc, char** argv) {
    std::uint16_t port = 8080;
    std::string folder;

    CLI::App app("Keeps cloud pets, photos and mailboxes for Dudezaru. Prints its address.");
    app.add_option("--port", port, "Port on 127.0.0.1; 0 takes a free one")->capture_default_str();
    app.add_option("--data", folder, "Folder for all that is kept")->required();
    CLI11_PARSE(app, argc, argv);

    return serve(port, folder);
}

} // namespace
} // namespace dudezaru

int main(int argc, char** argv) {
    return dudezaru::runProgram(dudezaru::run, argc, argv);
}
