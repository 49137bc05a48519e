#pragma once
// A small HTTP server on 127.0.0.1 that a test runs itself, so that checks of web
// addresses never reach the internet. POSIX sockets; GoogleTest reports failures.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

// Answers by path: /ok 200, /moved 301 to /ok, /gone 404, /broken 500, /no-head
// 405 to HEAD and 200 to GET, /silent never. One connection at a time; a second
// one that arrives while the client still holds a silent one is counted.
class LocalHttpServer {
public:
    LocalHttpServer()
    {
        m_listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (bind(m_listener, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(m_listener, 8) != 0
            || getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            ADD_FAILURE() << "cannot listen on 127.0.0.1";
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { Serve(); });
    }
    ~LocalHttpServer()
    {
        m_stop = true;
        m_thread.join();
        close(m_listener);
    }
    int Port() const { return m_port; }
    int Overlaps() const { return m_overlaps; }

private:
    void Serve()
    {
        std::vector<int> silent;
        while (!m_stop) {
            pollfd ready{m_listener, POLLIN, 0};
            if (poll(&ready, 1, 50) != 1)
                continue;
            const int connection = accept(m_listener, nullptr, nullptr);
            // A client that gave up on a silent request has closed its end (a client
            // closing from a thread of its own may take a moment to get there).
            for (auto it = silent.begin(); it != silent.end();) {
                char byte;
                pollfd closed{*it, POLLIN, 0};
                poll(&closed, 1, 200);
                if (recv(*it, &byte, 1, MSG_DONTWAIT | MSG_PEEK) == 0) {
                    close(*it);
                    it = silent.erase(it);
                } else {
                    ++m_overlaps;
                    ++it;
                }
            }
            const std::string request = ReadRequest(connection);
            const std::string method = request.substr(0, request.find(' '));
            const std::size_t start = request.find(' ') + 1;
            const std::string target = request.substr(start, request.find(' ', start) - start);
            if (target == "/silent") {
                silent.push_back(connection);
                continue;
            }
            std::string status = "404 Not Found";
            std::string extra;
            if (target == "/ok" || (target == "/no-head" && method == "GET"))
                status = "200 OK";
            else if (target == "/moved")
                status = "301 Moved Permanently", extra = "Location: /ok\r\n";
            else if (target == "/broken")
                status = "500 Internal Server Error";
            else if (target == "/no-head")
                status = "405 Method Not Allowed", extra = "Allow: GET\r\n";
            const std::string body = method == "HEAD" ? "" : "body";
            const std::string response = "HTTP/1.1 " + status + "\r\n" + extra +
                                         "Content-Length: 4\r\nConnection: close\r\n\r\n" + body;
            send(connection, response.data(), response.size(), MSG_NOSIGNAL);
            close(connection);
        }
        for (int connection : silent)
            close(connection);
    }

    static std::string ReadRequest(int connection)
    {
        std::string request;
        char buffer[4096];
        pollfd readable{connection, POLLIN, 0};
        while (request.find("\r\n\r\n") == std::string::npos && poll(&readable, 1, 2000) == 1) {
            const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
            if (got <= 0)
                break;
            request.append(buffer, static_cast<std::size_t>(got));
        }
        return request;
    }

    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_overlaps{0};
    std::thread m_thread;
};

// A port that refuses: bound, then closed.
inline int RefusingPort()
{
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    bind(probe, reinterpret_cast<sockaddr*>(&address), size);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
    close(probe);
    return ntohs(address.sin_port);
}

