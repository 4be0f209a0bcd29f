/*
 * Gives the online tests servers on the loopback address that last as long as the object holding
 * them. One kind is a separate process, whose output is read line by line; the other is a socket
 * in the test itself that treats its clients in one fixed manner. Both choose a free port, so a
 * test must take the address from url. Construction ends when the server can be reached, or fails
 * by throwing.
 */
#pragma once

#include "platform/Folders.h"

#include <algorithm>
#include <arpa/inet.h>
#include <array>
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace dudezaru {

/// A program that runs for as long as this lives.
class ChildProcess {
public:
    explicit ChildProcess(std::vector<std::string> words) {
        // One element more than there are words: the last stays null and ends the argument list.
        // The others point into words, which lives until the spawn is done.
        std::vector<char*> arguments(words.size() + 1);
        std::ranges::transform(words, arguments.begin(), [](auto& word) { return word.data(); });

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (pipe(output_.data()) != 0 ||
            posix_spawn_file_actions_adddup2(&actions, output_[1], STDOUT_FILENO) != 0 ||
            posix_spawnp(&id_, arguments[0], &actions, nullptr, arguments.data(), environ) != 0) {
            throw std::runtime_error("cannot start " + words[0]);
        }
        posix_spawn_file_actions_destroy(&actions);
        // The parent must give up its copy of the writing end, or readLine() would wait forever
        // after the program has ended.
        close(output_[1]);
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    // Stops the program and waits for it, so no finished process is left behind and files it used
    // can be removed.
    ~ChildProcess() {
        kill(id_, SIGTERM);
        waitpid(id_, nullptr, 0);
        close(output_[0]);
    }

    /// Waits for the next line of its output, or for its end.
    std::string readLine() const {
        std::string line;
        // Reading single bytes leaves all that follows the line in the pipe for the next call. At
        // the end of the output, what was read so far is returned, possibly nothing.
        for (char next = 0; read(output_[0], &next, 1) == 1 && next != '\n';) {
            line += next;
        }
        return line;
    }

private:
    pid_t id_ = 0;
    std::array<int, 2> output_{};
};

/// The real `dudezaru-server`, on a free port and with a folder of its own.
struct RunningServer {
    TemporaryFolder folder;
    ChildProcess process{
        {std::filesystem::read_symlink("/proc/self/exe").replace_filename("dudezaru-server"),
         "--port=0", "--data=" + folder.path().string()}};
    std::string url = process.readLine();
};

/// A loopback port that treats every request alike.
class CannedServer {
public:
    // Silent listens but does not accept, so clients connect and hear nothing. Refuse holds the
    // port without listening, so connecting fails.
    enum class Manner { Answer, Reset, Silent, Refuse };

    explicit CannedServer(const std::string& bytes, Manner manner = Manner::Answer) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        auto* any = reinterpret_cast<sockaddr*>(&address);
        // Port 0 lets the system choose, and getsockname then writes the chosen port into the same
        // address.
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
        // The shutdown wakes the thread from accept(), the assignment joins it, and just then is
        // the descriptor closed, so the thread cannot use a number that has been given out again.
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
            // Reads up to the blank line that ends the headers; a body is left unread.
            for (char next = 0; !head.ends_with("\r\n\r\n") && read(client, &next, 1) == 1;) {
                head += next;
            }
            send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            // Lingering for zero seconds turns the close() in the loop's head into a connection
            // reset.
            const linger abrupt{reset ? 1 : 0, 0};
            setsockopt(client, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
        }
    }

    int socket_ = socket(AF_INET, SOCK_STREAM, 0);
    std::jthread thread_;
};

} // namespace dudezaru
