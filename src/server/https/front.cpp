#include "server/https/front.h"

#include "server/https/open_connections.h"

#include <httplib.h>

namespace vantor::server {
namespace {

constexpr const char* scriptPattern = R"(/android/api7/(\w{1,40}\.php))";
constexpr std::string_view cookiePrefix = "vantor_session=";
constexpr std::size_t requestsPerConnection = 100'000;
constexpr int httpOk = 200;

std::string sessionOf(const httplib::Request& request) {
    std::istringstream cookies(request.get_header_value("Cookie"));
    for (std::string cookie; std::getline(cookies >> std::ws, cookie, ';');)
        if (cookie.starts_with(cookiePrefix))
            return cookie.substr(cookiePrefix.size());
    return {};
}

void say(httplib::Response& response, std::string_view text) {
    // The library would compress a text type, which takes longer than any script.
    response.set_content(text.data(), text.size(), "application/octet-stream");
}

void answer(GameServer& game, const httplib::Request& request, std::string_view body,
            httplib::Response& response) {
    const std::string session = sessionOf(request);
    const Reply reply = game.handle(request.matches[1].str(), body, session);
    if (reply.session != session)
        response.set_header("Set-Cookie", std::string(cookiePrefix) + reply.session + "; Path=/; HttpOnly");
    say(response, reply.body);
}

/// Reads the body as it is, whatever type the client gave it, and within the limit even when it is chunked.
std::optional<std::string> readBody(const httplib::Request& request, const httplib::ContentReader& read) {
    std::string body;
    const auto append = [&](const char* data, std::size_t size) {
        body.append(data, size);
        return body.size() <= maxBodyBytes;
    };
    if (request.is_multipart_form_data() || !read(append))
        return std::nullopt;
    return body;
}

void addRoutes(httplib::Server& http, GameServer& game) {
    http.Get(scriptPattern, [&game](const httplib::Request& request, httplib::Response& response) {
        answer(game, request, "", response);
    });
    http.Post(scriptPattern, [&game](const httplib::Request& request, httplib::Response& response,
                                     const httplib::ContentReader& read) {
        if (const auto body = readBody(request, read)) {
            answer(game, request, *body, response);
        } else {
            response.status = httpOk;
            say(response, failureReply);
        }
    });
    http.set_error_handler(
        [](const httplib::Request&, httplib::Response& response) { say(response, failureReply); });
}

/// A restart may take the port back at once, but unlike the library's default a second server may not.
void reuseAddressOnly(socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

int bind(httplib::Server& http, const Endpoint& endpoint) {
    if (endpoint.port == 0)
        return http.bind_to_any_port(endpoint.address);
    return http.bind_to_port(endpoint.address, endpoint.port) ? endpoint.port : -1;
}

} // namespace

Front::Front(GameServer& game, const Endpoint& endpoint)
    : http_(
          std::make_unique<httplib::SSLServer>(endpoint.certificateFile.c_str(), endpoint.keyFile.c_str())) {
    if (!http_->is_valid())
        throw std::runtime_error("cannot use the certificate " + endpoint.certificateFile.string() +
                                 " with the key " + endpoint.keyFile.string());
    connections_ = std::make_unique<OpenConnections>(http_->ssl_context());
    http_->set_tcp_nodelay(true);
    http_->set_socket_options(reuseAddressOnly);
    http_->set_keep_alive_max_count(requestsPerConnection);
    http_->set_payload_max_length(maxBodyBytes);
    addRoutes(*http_, game);

    port_ = bind(*http_, endpoint);
    if (port_ < 0)
        throw std::runtime_error("cannot listen on " + endpoint.address + ", port " +
                                 std::to_string(endpoint.port));

    // A stop that came before the listener runs would be lost.
    const auto ended = std::make_shared<std::atomic<bool>>(false);
    listener_ = std::thread([this, ended] {
        http_->listen_after_bind();
        *ended = true;
    });
    while (!http_->is_running() && !*ended)
        std::this_thread::yield();
}

Front::~Front() {
    http_->stop();
    connections_->stopReading();
    listener_.join();
}

} // namespace vantor::server
