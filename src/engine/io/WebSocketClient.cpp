/*
 * Runs WebSocket connections as chains of asynchronous steps on an io_context that only Poll
 * drives. A connection resolves, connects, does the TLS handshake if it needs one and upgrades;
 * then a read is kept pending while sends go out one by one. Each pending handler holds a shared
 * pointer to its connection, so the connection lasts until its last step is over even if the
 * caller has dropped the socket. Results reach the caller as queued events, and the first ending
 * wins.
 */
#include "engine/io/WebSocketClient.h"

#include <deque>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

namespace kelmora {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using beast::error_code;
using TlsLayer = asio::ssl::stream<tcp::socket>;

// So that a peer that never stops talking cannot hold up a frame.
constexpr int kMaxStepsPerPoll = 256;

// What a connection is whatever carries it: its events, and the way it ends.
class Connection {
public:
    virtual ~Connection() = default;

    virtual void Send(std::string text) = 0;
    // Tells an open connection's peer that we are leaving.
    virtual void Close() = 0;

    // Only the first call has an effect. The phase changes before Disconnect, so the handlers that
    // Disconnect aborts find the connection ended and report nothing more. Events queued earlier
    // can still be fetched.
    void End(SocketEvent::Kind kind, std::string_view reason) {
        if (std::exchange(phase_, Phase::Ended) == Phase::Ended) return;
        events_.push_back({kind, std::string(reason)});
        Disconnect();
    }

    std::optional<SocketEvent> NextEvent() {
        if (events_.empty()) return std::nullopt;
        SocketEvent event = std::move(events_.front());
        events_.pop_front();
        return event;
    }

    // An open connection is busy from a Send until a pong shows that its frames were read. One
    // that is still saying goodbye has already ended and does not count.
    bool IsBusy() const { return phase_ == Phase::Connecting || (phase_ == Phase::Open && !acknowledged_); }

protected:
    enum class Phase { Connecting, Open, Ended };

    virtual void Disconnect() = 0;

    // Moves only forward, and nothing leaves Ended.
    Phase phase_ = Phase::Connecting;
    std::deque<SocketEvent> events_;
    bool acknowledged_ = true;
};

// The connection over one kind of transport, a plain socket or TLS. It must be owned by a
// shared_ptr before Start, which calls shared_from_this.
template <typename Layer>
class ConnectionOver final : public Connection, public std::enable_shared_from_this<ConnectionOver<Layer>> {
public:
    // The extra arguments go to the transport: the TLS context for TLS, nothing for a plain
    // socket. The deadline starts counting here.
    template <typename... LayerArguments>
    ConnectionOver(const NetworkLimits& limits, asio::io_context& io, LayerArguments&... arguments)
        : resolver_(io), deadline_(io, limits.connect), stream_(io, arguments...) {
        stream_.read_message_max(limits.messageBytes);
        // The handshake limit also bounds the closing handshake. Keep-alive pings let a peer that
        // is quiet but alive outlast the idle limit.
        stream_.set_option(websocket::stream_base::timeout{
            .handshake_timeout = limits.connect, .idle_timeout = limits.silence, .keep_alive_pings = true});
        stream_.control_callback([this](websocket::frame_type frame, beast::string_view) {
            // A pong that arrives while frames are still queued proves nothing about those, so the
            // connection stays busy.
            if (frame == websocket::frame_type::pong) acknowledged_ = outbox_.empty();
        });
    }

    void Start(Url url) {
        url_ = std::move(url);
        // The deadline covers everything from the lookup to the upgrade. This handler also runs
        // when the timer is cancelled, so it goes by the phase and not by the error.
        deadline_.async_wait([self = this->shared_from_this()](error_code) {
            if (self->phase_ == Phase::Connecting) self->End(SocketEvent::Kind::Failed, "Connecting timed out");
        });
        resolver_.async_resolve(
            url_.host, std::to_string(url_.port), tcp::resolver::numeric_service,
            [self = this->shared_from_this()](error_code error, const tcp::resolver::results_type& addresses) {
                if (!self->Survives(error)) return;
                asio::async_connect(self->Socket(), addresses, self->Then(&ConnectionOver::Secure));
            });
    }

    void Send(std::string text) override {
        if (phase_ == Phase::Ended) return;
        // Text sent while connecting waits here until Opened starts the writing.
        outbox_.push_back(std::move(text));
        acknowledged_ = false;
        // The stream allows one write at a time; while one is running, its completion picks up the
        // queue.
        if (phase_ == Phase::Open && !writing_) Write();
    }

    void Close() override {
        // Without an open connection there is no one to take leave of, so it ends at once. One
        // that has already ended is left as it is.
        if (phase_ != Phase::Open) return End(SocketEvent::Kind::Closed, {});
        // Set before the closing handshake, so that the pending read and write report no event
        // when they finish.
        phase_ = Phase::Ended;
        stream_.async_close(websocket::close_code::normal,
                            [self = this->shared_from_this()](error_code) { self->Disconnect(); });
    }

private:
    tcp::socket& Socket() { return beast::get_lowest_layer(stream_); }

    void Disconnect() override {
        resolver_.cancel();
        deadline_.cancel();
        error_code ignored;
        Socket().close(ignored);
    }

    bool Survives(error_code error) {
        // A close by the peer is an ordinary end and carries the peer's reason; any other error is
        // a failure. A false result tells the handler to stop, also when the connection had ended
        // before the handler ran.
        if (error == websocket::error::closed) {
            End(SocketEvent::Kind::Closed, stream_.reason().reason.c_str());
        } else if (error) {
            End(SocketEvent::Kind::Failed, error.message());
        }
        return phase_ != Phase::Ended;
    }

    // A completion handler that keeps the connection alive and takes the next step unless it has ended.
    auto Then(void (ConnectionOver::*step)()) {
        return [self = this->shared_from_this(), step](error_code error, const auto&...) {
            if (self->Survives(error)) std::invoke(step, self);
        };
    }

    void Secure() {
        error_code ignored;
        Socket().set_option(tcp::no_delay(true), ignored);
        if constexpr (std::is_same_v<Layer, TlsLayer>) {
            TlsLayer& tls = stream_.next_layer();
            // Names the host in the handshake, so that a server with several certificates can pick
            // the right one. The verification below checks the certificate's chain and then its
            // name.
            SSL_set_tlsext_host_name(tls.native_handle(), url_.host.c_str());
            tls.set_verify_mode(asio::ssl::verify_peer);
            tls.set_verify_callback(asio::ssl::host_name_verification(url_.host));
            tls.async_handshake(TlsLayer::client, Then(&ConnectionOver::Upgrade));
        } else {
            Upgrade();
        }
    }

    void Upgrade() { stream_.async_handshake(url_.Authority(), url_.Target(), Then(&ConnectionOver::Opened)); }

    void Opened() {
        phase_ = Phase::Open;
        deadline_.cancel();
        events_.push_back({SocketEvent::Kind::Opened});
        // The read must stay pending: pongs and the peer's close are noticed only while reading.
        Read();
        Write();
    }

    void Read() { stream_.async_read(inbox_, Then(&ConnectionOver::Received)); }

    void Received() {
        // The text is copied out before the buffer is cleared for the next message.
        events_.push_back({SocketEvent::Kind::Message, beast::buffers_to_string(inbox_.data())});
        inbox_.clear();
        Read();
    }

    void Write() {
        writing_ = !outbox_.empty();
        // The frame stays at the front of the queue until Written, because the stream reads from
        // its memory. Adding to a deque's end does not move it.
        if (writing_) stream_.async_write(asio::buffer(outbox_.front()), Then(&ConnectionOver::Written));
    }

    // A ping follows the last frame: its answer shows that the peer has read them all.
    void Written() {
        outbox_.pop_front();
        if (!outbox_.empty()) return Write();
        // writing_ stays true during the ping, so a Send meanwhile only queues; Write then sends
        // that text or clears the flag.
        stream_.async_ping({}, Then(&ConnectionOver::Write));
    }

    Url url_;
    tcp::resolver resolver_;
    asio::steady_timer deadline_;
    websocket::stream<Layer, /*deflateSupported=*/false> stream_;
    beast::flat_buffer inbox_;
    std::deque<std::string> outbox_;
    bool writing_ = false;
};

class ClientSocket final : public WebSocket {
public:
    ClientSocket(std::shared_ptr<void> clientState, std::shared_ptr<Connection> connection)
        : clientState_(std::move(clientState)), connection_(std::move(connection)) {}
    ~ClientSocket() override { connection_->Close(); }

    void Send(std::string text) override { connection_->Send(std::move(text)); }
    std::optional<SocketEvent> NextEvent() override { return connection_->NextEvent(); }

private:
    // Declared first and so destroyed last: the connection uses the io_context inside this state.
    std::shared_ptr<void> clientState_;
    std::shared_ptr<Connection> connection_;
};

}  // namespace

struct WebSocketClient::State {
    NetworkLimits limits;
    std::optional<asio::ssl::context> tls;  // reading the system's certificates is slow, and seldom needed
    asio::io_context io{1};
    // Weak, so that this list keeps no connection alive once its socket and its handlers have let
    // go.
    std::vector<std::weak_ptr<Connection>> connections;

    asio::ssl::context& Tls() {
        if (!tls) tls.emplace(asio::ssl::context::tls_client).set_default_verify_paths();
        return *tls;
    }

    template <typename Layer, typename... LayerArguments>
    std::shared_ptr<Connection> Open(const std::optional<Url>& url, LayerArguments&... arguments) {
        auto connection = std::make_shared<ConnectionOver<Layer>>(limits, io, arguments...);
        if (url) {
            connection->Start(*url);
        } else {
            // A malformed address still yields a connection, already ended, so the caller learns
            // of it through NextEvent like any other failure.
            connection->End(SocketEvent::Kind::Failed, "The address is malformed");
        }
        connections.push_back(connection);
        return connection;
    }
};

WebSocketClient::WebSocketClient(const NetworkLimits& limits) : state_(std::make_shared<State>()) {
    state_->limits = limits;
}

WebSocketClient::~WebSocketClient() = default;

std::unique_ptr<WebSocket> WebSocketClient::Connect(const std::string& url) {
    const auto parsed = Url::Parse(url);
    return std::make_unique<ClientSocket>(state_, parsed && parsed->IsSecure()
                                                      ? state_->Open<TlsLayer>(parsed, state_->Tls())
                                                      : state_->Open<tcp::socket>(parsed));
}

void WebSocketClient::Poll() {
    // An io_context that has run out of work stays stopped, and without this poll_one would do
    // nothing. Handlers beyond the limit wait for the next Poll.
    state_->io.restart();
    int steps = 0;
    while (steps < kMaxStepsPerPoll && state_->io.poll_one() != 0) ++steps;
    std::erase_if(state_->connections, [](const auto& connection) { return connection.expired(); });
}

bool WebSocketClient::IsBusy() const {
    return std::ranges::any_of(state_->connections, [](const auto& weak) {
        const auto connection = weak.lock();
        return connection && connection->IsBusy();
    });
}

void WebSocketClient::FailAll(std::string_view reason) {
    for (const auto& weak : state_->connections) {
        if (const auto connection = weak.lock()) connection->End(SocketEvent::Kind::Failed, reason);
    }
}

}  // namespace kelmora
