/*
 * Listens on a loopback port chosen by the system and passes each accepted socket to a thread of
 * its own. That thread either reads a request and runs the handler, or leaves the whole
 * conversation to the Connection function. The loops wait in short polls and share one stopping
 * flag, which the destructor sets before it joins the threads.
 */
#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 for tests: one thread accepts, one thread a connection.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vq::test {

// Handlers of different connections can run at the same time, so state they share needs its own
// locking. The destructor waits for them, so a long-running handler must watch stopping() or the
// result of send.
class LocalHttpServer {
public:
    /// Answers one request: gets the request path and sends with the given function until it
    /// returns; `stopping()` turns true when the server shuts down.
    struct Exchange {
        std::string path;
        std::function<bool(const std::string&)> send;  ///< false once the client has gone
        std::function<bool()> stopping;
    };
    using Handler = std::function<void(Exchange&)>;
    /// Speaks on an accepted socket in place of plain HTTP (the server closes it after).
    using Connection = std::function<void(int client)>;

    explicit LocalHttpServer(Handler handler, Connection connection = {})
        : handler_(std::move(handler)), connection_(std::move(connection)) {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The port was left at 0, which asks the system for a free one, so servers in parallel
        // tests don't collide. getsockname below reads back which one it was.
        bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listener_, 16);
        socklen_t length = sizeof address;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        // Started last, when the socket is listening and the port is known.
        acceptor_ = std::thread([this] { AcceptLoop(); });
    }
    ~LocalHttpServer() {
        stopping_ = true;
        // Only the acceptor adds to connections_, so the list can be walked without a lock once
        // that thread has ended. The listener is closed last because the acceptor polls it.
        acceptor_.join();
        for (auto& t : connections_) t.join();
        close(listener_);
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    int Port() const { return port_; }

    // Each extra header must bring its own CRLF, since the blank line that ends the headers
    // follows directly.
    static std::string Response(int status, const std::string& body, const std::string& extraHeaders = "") {
        return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: " + std::to_string(body.size()) +
               "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body;
    }

private:
    void AcceptLoop() {
        while (!stopping_) {
            pollfd waiting{listener_, POLLIN, 0};
            // Wakes every 20 ms so that a shutdown is noticed even when no client connects.
            if (poll(&waiting, 1, 20) <= 0) continue;
            int client = accept(listener_, nullptr, nullptr);
            if (client < 0) continue;
            connections_.emplace_back([this, client] {
                // Serve closes the socket itself; a Connection function must leave that to the
                // line after it.
                if (!connection_) return Serve(client);
                connection_(client);
                close(client);
            });
        }
    }

    void Serve(int client) {
        std::string request;
        char buffer[4096];
        // The headers may arrive in several pieces, so it reads until the blank line. It does not
        // wait for a request body.
        while (request.find("\r\n\r\n") == std::string::npos && !stopping_) {
            pollfd waiting{client, POLLIN, 0};
            if (poll(&waiting, 1, 20) <= 0) continue;
            ssize_t n = recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            request.append(buffer, static_cast<std::size_t>(n));
        }
        // For "GET /maps HTTP/1.1" the spaces are at 3 and 9, so start is 4 and the path is the 5
        // characters "/maps". Without a space, npos + 1 wraps to 0, which the check below uses to
        // skip the handler.
        std::size_t start = request.find(' ') + 1;
        Exchange exchange{request.substr(start, request.find(' ', start) - start),
                          [client](const std::string& bytes) {
                              // MSG_NOSIGNAL turns a write to a client that has gone into a false
                              // result instead of a SIGPIPE.
                              return send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
                                     static_cast<ssize_t>(bytes.size());
                          },
                          [this] { return stopping_.load(); }};
        if (start != 0) handler_(exchange);
        close(client);
    }

    Handler handler_;
    Connection connection_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread acceptor_;
    std::vector<std::thread> connections_;
};

}  // namespace vq::test
