#pragma once

#include "platform/Folders.h"

#include <arpa/inet.h>
#include <array>
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace dudezaru {

/// The real `dudezaru-server`, on a free port and with a folder of its own.
class RunningServer {
public:
    RunningServer() {
        std::string program =
            std::filesystem::read_symlink("/proc/self/exe").replace_filename("dudezaru-server");
        std::string port = "--port=0";
        std::string data = "--data=" + folder.path().string();
        const std::array<char*, 4> arguments{program.data(), port.data(), data.data(), nullptr};

        std::array<int, 2> output{};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (pipe(output.data()) != 0 ||
            posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO) != 0 ||
            posix_spawn(&process_, program.c_str(), &actions, nullptr, arguments.data(), environ) !=
                0) {
            throw std::runtime_error("cannot start " + program);
        }
        posix_spawn_file_actions_destroy(&actions);
        close(output[1]);
        for (char next = 0; read(output[0], &next, 1) == 1 && next != '\n';) {
            url += next;
        }
        close(output[0]);
    }
    RunningServer(const RunningServer&) = delete;
    RunningServer& operator=(const RunningServer&) = delete;
    ~RunningServer() {
        kill(process_, SIGTERM);
        waitpid(process_, nullptr, 0);
    }

    TemporaryFolder folder;
    std::string url;

private:
    pid_t process_ = 0;
};

/// A loopback port that treats every request alike.
class CannedServer {
public:
    enum class Manner { Answer, Reset, Silent, Refuse };

    explicit CannedServer(const std::string& bytes, Manner manner = Manner::Answer) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        auto* any = reinterpret_cast<sockaddr*>(&address);
        if (bind(socket_, any, size) != 0 || getsockname(socket_, any, &size) != 0) {
            throw std::runtime_error("no free port");
        }
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
        if (manner != Manner::Refuse) {
            listen(socket_, 8);
        }
        if (manner == Manner::Answer || manner == Manner::Reset) {
            thread_ = std::jthread([=, this] { serve(bytes, manner == Manner::Reset); });
        }
    }
    CannedServer(const CannedServer&) = delete;
    CannedServer& operator=(const CannedServer&) = delete;
    ~CannedServer() {
        shutdown(socket_, SHUT_RDWR);
        thread_ = {};
        close(socket_);
    }

    /// The bytes of a well-formed answer.
    static std::string http(int status, const std::string& body) {
        return "HTTP/1.1 " + std::to_string(status) +
               " X\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) +
               "\r\n\r\n" + body;
    }

    std::string url;

private:
    void serve(const std::string& bytes, bool reset) const {
        for (int client = 0; (client = accept(socket_, nullptr, nullptr)) >= 0; close(client)) {
            std::string head;
            for (char next = 0; !head.ends_with("\r\n\r\n") && read(client, &next, 1) == 1;) {
                head += next;
            }
            send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            const linger abrupt{reset ? 1 : 0, 0};
            setsockopt(client, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
        }
    }

    int socket_ = socket(AF_INET, SOCK_STREAM, 0);
    std::jthread thread_;
};

} // namespace dudezaru
