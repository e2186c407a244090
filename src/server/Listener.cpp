#include "server/Listener.h"

#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <variant>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <sys/resource.h>

#include "engine/core/Log.h"
#include "server/Backend.h"
#include "server/DatabaseThread.h"
#include "server/Router.h"

namespace kelmora::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using namespace std::chrono_literals;
using beast::error_code;
using Tcp = asio::ip::tcp;

constexpr unsigned kHttpVersion = 11;
constexpr std::size_t kReadSize = 64 * 1024;
constexpr std::size_t kFrameLimit = 16 * 1024;
// What may wait to go out to one chat socket. A game reads its lines as they come, and an ordinary line is a few
// hundred bytes, so a megabyte is thousands of lines; a socket that reads nothing while others talk, as a stranger's
// may, is closed there instead of holding the server's memory for as long as it likes.
constexpr std::size_t kChatBacklogBytes = 1024 * 1024;
constexpr auto kChatSilenceLimit = 5min;
constexpr auto kMailCheckPeriod = 100ms;
constexpr auto kAcceptRetryDelay = 100ms;
// Enough for the reply to a connection that is turned away to reach it: closing on the request unread would lose it.
constexpr auto kRefusalLinger = 1s;
// How many connections may be in the middle of being turned away at once. Each holds a file descriptor for up to the
// linger above, so beyond these a connection is closed at once, with no word: a flood of them must not use up the
// descriptors that the next player needs.
constexpr std::size_t kRefusalsAtOnce = 16;
// What the server needs of its file descriptors besides its connections: its data, its own workings, and the
// connections being turned away.
constexpr std::size_t kSpareDescriptors = 48 + kRefusalsAtOnce;

// The completion handler of every operation here. It keeps the session alive and takes its next step; being one
// type, it also has each of Beast's operations compiled only once.
template <class Session>
struct Step {
    std::shared_ptr<Session> session;
    void (Session::*next)(error_code);

    void operator()(error_code error, std::size_t = 0) const { ((*session).*next)(error); }
};

template <class Session>
Step<Session> Then(Session* session, void (Session::*next)(error_code)) {
    return {session->shared_from_this(), next};
}

// Runs `work` on the database's thread, then hands its result to `next` back on the listener's. Meanwhile the
// session has no operation under way, so one thread at a time uses it, and it ends on the listener's thread, also
// when `work` throws, which drops it.
template <class Session, class Result>
void Consult(Session* session, DatabaseThread& database, std::type_identity_t<std::function<Result()>> work,
             void (Session::*next)(Result)) {
    database.Post([self = session->shared_from_this(), executor = session->Executor(), work, next]() mutable {
        std::optional<Result> result;
        RunLoggingFaults([&] { result.emplace(work()); });
        asio::post(executor, [self = std::move(self), next, result = std::move(result)]() mutable {
            if (result) ((*self).*next)(std::move(*result));
        });
    });
}

std::size_t ConnectionsThatFit() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY) {
        return std::numeric_limits<std::size_t>::max();
    }
    return files.rlim_cur - std::min<rlim_t>(files.rlim_cur, kSpareDescriptors);
}

// The open connections, in all and from each address, so that those beyond the caps can be turned away.
class ConnectionCount {
public:
    // A connection's place in the count, given back when the connection ends. One with no address is a place among
    // the connections being turned away.
    class Slot {
    public:
        Slot(ConnectionCount& count, std::optional<asio::ip::address> peer) : count_(&count), peer_(std::move(peer)) {}
        Slot(Slot&& other) noexcept : count_(std::exchange(other.count_, nullptr)), peer_(std::move(other.peer_)) {}
        Slot& operator=(Slot&&) = delete;
        ~Slot() {
            if (count_) count_->Release(peer_);
        }

    private:
        ConnectionCount* count_;
        std::optional<asio::ip::address> peer_;
    };

    // A connection beyond the caps, and what it is told.
    struct Refusal {
        Rejection rejection;
        Slot slot;
    };

    explicit ConnectionCount(const ServerOptions& options)
        : inAll_(std::min(options.connectionLimit, ConnectionsThatFit())),
          perAddress_(std::min(options.connectionsPerAddress, inAll_)) {}

    // A place for one more connection from `peer`; else the refusal for it, or nothing when too many are being
    // turned away already.
    std::variant<Slot, Refusal, std::monostate> Admit(const asio::ip::address& peer) {
        const std::lock_guard lock(mutex_);
        std::optional<Rejection> rejection;
        if (open_ >= inAll_) {
            rejection.emplace(Status::Unavailable, kBusyText);
        } else if (const auto fromPeer = fromEach_.find(peer);
                   fromPeer != fromEach_.end() && fromPeer->second >= perAddress_) {
            rejection.emplace(Status::TooManyRequests, "连接过多，请稍后再试");
        }
        if (!rejection) {
            ++fromEach_[peer];
            ++open_;
            return Slot(*this, peer);
        }
        if (refusing_ >= kRefusalsAtOnce) return std::monostate();
        ++refusing_;
        return Refusal{std::move(*rejection), Slot(*this, std::nullopt)};
    }

private:
    // Connections end on the listener's thread, but the last of them on the one that stops it.
    void Release(const std::optional<asio::ip::address>& peer) {
        const std::lock_guard lock(mutex_);
        if (!peer) {
            --refusing_;
            return;
        }
        --open_;
        if (--fromEach_[*peer] == 0) fromEach_.erase(*peer);
    }

    const std::size_t inAll_;
    const std::size_t perAddress_;
    std::mutex mutex_;
    std::size_t open_ = 0;
    std::size_t refusing_ = 0;
    std::map<asio::ip::address, std::size_t> fromEach_;
};

using Slot = ConnectionCount::Slot;

class ChatSession final : public ChatPeer, public std::enable_shared_from_this<ChatSession> {
public:
    ChatSession(beast::tcp_stream stream, Slot slot, Backend& backend, DatabaseThread& database, std::string token)
        : socket_(std::move(stream)),
          executor_(socket_.get_executor()),
          slot_(std::move(slot)),
          room_(backend.chat),
          database_(database),
          token_(std::move(token)) {
        beast::get_lowest_layer(socket_).expires_never();
        socket_.set_option(websocket::stream_base::timeout{.handshake_timeout = backend.options.patience,
                                                           .idle_timeout = kChatSilenceLimit,
                                                           .keep_alive_pings = true});
        socket_.read_message_max(kFrameLimit);
    }

    // Every way to the end leaves the room before it, so that no other thread can be calling a session that ends. This
    // is for the sessions that a stopping server drops.
    ~ChatSession() override { room_.Leave(*this); }

    // Joins before the socket opens, so that every line said once the peer has seen it open reaches the peer. When
    // the database cannot be read, the upgrade is refused as any request would be.
    void Start(http::request<http::string_body> upgrade) {
        upgrade_ = std::move(upgrade);
        Consult<ChatSession, std::optional<Reply>>(
            this, database_, [this] { return RunGuarded("/chat", [this] { room_.Join(*this, token_); }); },
            &ChatSession::OnJoined);
    }

    // The room calls these from any thread, so they only queue the work on the listener's.
    void Send(ChatFrame frame) override {
        asio::post(executor_, [self = weak_from_this(), frame = std::move(frame)]() mutable {
            if (const auto session = self.lock()) session->Queue(std::move(frame));
        });
    }

    void Close() override {
        asio::post(executor_, [self = weak_from_this()] {
            if (const auto session = self.lock()) session->Finish();
        });
    }

    asio::any_io_executor Executor() const { return executor_; }

private:
    // One whose token was turned down opens all the same, to be told why.
    void OnJoined(std::optional<Reply> refusal) {
        token_.clear();
        if (!refusal) return socket_.async_accept(upgrade_, Then(this, &ChatSession::OnOpened));
        refusal_ = {static_cast<http::status>(refusal->status), kHttpVersion, std::move(refusal->body)};
        for (const auto& [name, value] : refusal->headers) refusal_.set(name, value);
        refusal_.keep_alive(false);
        refusal_.prepare_payload();
        http::async_write(beast::get_lowest_layer(socket_), refusal_, Then(this, &ChatSession::OnClosed));
    }

    void OnOpened(error_code error) {
        if (error) return Drop();
        upgrade_ = {};
        isOpen_ = true;
        WriteNext();
        Read();
    }

    void Read() { socket_.async_read(received_, Then(this, &ChatSession::OnRead)); }

    void OnRead(error_code error) {
        if (error) return room_.Leave(*this);
        room_.Receive(*this, beast::buffers_to_string(received_.data()));
        received_.clear();
        // A sender hears its own lines, so waiting for them to go out keeps one fast talker from flooding the rest.
        // Its own line is queued first, as posts run in order.
        asio::post(executor_, [self = shared_from_this()] {
            self->readPaused_ = !self->backlog_.empty();
            if (!self->readPaused_) self->Read();
        });
    }

    void Queue(ChatFrame frame) {
        if (closing_) return;
        backlogBytes_ += frame->size();
        if (backlogBytes_ > kChatBacklogBytes) return Drop();
        backlog_.push_back(std::move(frame));
        if (backlog_.size() == 1) WriteNext();
    }

    void Finish() {
        if (!std::exchange(closing_, true) && backlog_.empty()) WriteNext();
    }

    // Until the socket is open, what is sent waits.
    void WriteNext() {
        if (!isOpen_) return;
        if (!backlog_.empty()) {
            socket_.async_write(asio::buffer(*backlog_.front()), Then(this, &ChatSession::OnWritten));
        } else if (closing_) {
            socket_.async_close(websocket::close_code::normal, Then(this, &ChatSession::OnClosed));
        }
    }

    void OnWritten(error_code error) {
        if (error) return Drop();
        backlogBytes_ -= backlog_.front()->size();
        backlog_.pop_front();
        WriteNext();
        if (backlog_.empty() && std::exchange(readPaused_, false)) Read();
    }

    // Closing on unread input would reset the connection, and the refusal could be lost with it.
    void OnClosed(error_code error) {
        if (error) return Drop();
        auto& stream = beast::get_lowest_layer(socket_);
        stream.socket().shutdown(Tcp::socket::shutdown_send, error);
        stream.expires_after(kRefusalLinger);
        Drain(error);
    }

    void Drain(error_code error) {
        if (error) return Drop();
        beast::get_lowest_layer(socket_).async_read_some(received_.prepare(kReadSize), Then(this, &ChatSession::Drain));
    }

    void Drop() {
        room_.Leave(*this);
        closing_ = true;
        beast::get_lowest_layer(socket_).close();
    }

    websocket::stream<beast::tcp_stream, false> socket_;
    const asio::any_io_executor executor_;
    Slot slot_;
    ChatRoom& room_;
    DatabaseThread& database_;
    std::string token_;
    http::request<http::string_body> upgrade_;
    http::response<http::string_body> refusal_;
    beast::flat_buffer received_;
    std::deque<ChatFrame> backlog_;
    std::size_t backlogBytes_ = 0;
    bool isOpen_ = false;
    bool readPaused_ = false;
    bool closing_ = false;
};

Request RequestOf(const http::request_header<>& header) {
    Request request{.method = std::string(header.method_string()), .target = std::string(header.target())};
    for (const auto& field : header) {
        std::string name(field.name_string());
        std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
        request.headers.emplace_back(std::move(name), std::string(field.value()));
    }
    return request;
}

class HttpSession : public std::enable_shared_from_this<HttpSession> {
public:
    HttpSession(Tcp::socket socket, Slot slot, Backend& backend, DatabaseThread& database)
        : stream_(std::move(socket)),
          slot_(std::move(slot)),
          backend_(backend),
          database_(database),
          patience_(backend.options.patience) {}

    void ReadHeader() {
        parser_.emplace();
        // The real limit depends on what the header asks for.
        parser_->body_limit(std::numeric_limits<std::uint64_t>::max());
        http::async_read_header(Timed(), received_, *parser_, Then(this, &HttpSession::OnHeader));
    }

    // For a connection beyond the caps: the refusal goes out before the request is read, and soon the connection ends.
    void TurnAway(const Rejection& rejection) {
        patience_ = std::min<std::chrono::milliseconds>(patience_, kRefusalLinger);
        Write(Failure(rejection), false);
    }

    asio::any_io_executor Executor() { return stream_.get_executor(); }

private:
    beast::tcp_stream& Timed() {
        stream_.expires_after(patience_);
        return stream_;
    }

    void OnHeader(error_code error) {
        if (error) return OnBadRead(error);
        request_ = RequestOf(parser_->get());
        if (auto token = ChatTokenOf(request_); token && websocket::is_upgrade(parser_->get())) {
            return std::make_shared<ChatSession>(std::move(stream_), std::move(slot_), backend_, database_, *token)
                ->Start(parser_->release());
        }

        const std::size_t limit = BodyLimit(request_);
        const std::uint64_t announced = parser_->content_length().value_or(0);
        if (announced > limit) return OnBadRead(http::error::body_limit);
        parser_->body_limit(limit);

        // No screened request is told to go on, and none reads more than the first allowance, before its header shows
        // who sends.
        mayExceedAllowance_ = limit > kFirstBodyAllowance && (parser_->chunked() || announced > kFirstBodyAllowance);
        if (!AsksToGoOn() && !mayExceedAllowance_) return ReadBody({});
        if (!IsScreened(request_)) return OnScreened(std::nullopt);
        Consult<HttpSession, std::optional<Reply>>(
            this, database_, [this] { return RefusalBeforeBody(backend_, request_); }, &HttpSession::OnScreened);
    }

    bool AsksToGoOn() const { return beast::iequals(parser_->get()[http::field::expect], "100-continue"); }

    void OnScreened(std::optional<Reply> refusal) {
        // The body stays unread, so nothing more can follow on this connection.
        if (refusal) return Write(std::move(*refusal), false);
        if (!AsksToGoOn()) return ReadBody({});
        response_ = {http::status::continue_, kHttpVersion};
        http::async_write(Timed(), response_, Then(this, &HttpSession::ReadBody));
    }

    void ReadBody(error_code error) {
        if (error) return;
        // Beast reads no more at a time than the buffer has room for, so a large body gets room for large reads. One
        // within the first allowance is read in small ones, or it would be held twice: in the buffer and the body.
        if (mayExceedAllowance_ && !parser_->is_done()) received_.reserve(kReadSize);
        http::async_read(Timed(), received_, *parser_, Then(this, &HttpSession::OnBody));
    }

    void OnBody(error_code error) {
        if (error) return OnBadRead(error);
        request_.body = std::move(parser_->get().body());
        if (!UsesDatabase(request_)) return OnAnswered(Answer(backend_, request_));
        Consult<HttpSession, Reply>(
            this, database_, [this] { return Answer(backend_, request_); }, &HttpSession::OnAnswered);
    }

    void OnAnswered(Reply reply) {
        request_ = {};
        Write(std::move(reply), parser_->keep_alive());
    }

    void OnBadRead(error_code error) {
        const bool isMalformed = error.category() == error_code(http::error::bad_method).category();
        if (!isMalformed || error == http::error::end_of_stream) return;
        Write(Failure(error == http::error::body_limit ? Rejection(Status::TooLarge, "请求内容过大") : Malformed()),
              false);
    }

    void Write(Reply reply, bool keepAlive) {
        response_ = {static_cast<http::status>(reply.status), kHttpVersion, std::move(reply.body)};
        for (const auto& [name, value] : reply.headers) response_.set(name, value);
        response_.keep_alive(keepAlive);
        response_.prepare_payload();
        http::async_write(Timed(), response_, Then(this, &HttpSession::OnWritten));
    }

    void OnWritten(error_code error) {
        if (error) return;
        if (std::exchange(response_, {}).keep_alive()) return ReadHeader();
        Timed().socket().shutdown(Tcp::socket::shutdown_send, error);
        Drain(error);
    }

    // Closing on unread input would reset the connection, and the reply could be lost with it.
    void Drain(error_code error) {
        if (!error) stream_.async_read_some(received_.prepare(kReadSize), Then(this, &HttpSession::Drain));
    }

    beast::tcp_stream stream_;
    Slot slot_;
    Backend& backend_;
    DatabaseThread& database_;
    std::chrono::milliseconds patience_;
    beast::flat_buffer received_;
    std::optional<http::request_parser<http::string_body>> parser_;
    bool mayExceedAllowance_ = false;
    Request request_;
    http::response<http::string_body> response_;
};

}  // namespace

class Listener::Loop {
public:
    explicit Loop(Backend& backend)
        : backend_(backend),
          connections_(backend.options),
          database_(std::in_place, backend.database, backend.options.databasePatience),
          acceptor_(context_, {asio::ip::make_address(backend.options.host), backend.options.port}),
          port_(acceptor_.local_endpoint().port()) {
        Accept();
        WatchForMail();
        thread_ = std::thread([this] { Run(); });
    }

    ~Loop() {
        context_.stop();
        thread_.join();
        // What it still does may post to the stopped context, which drops that at its own end.
        database_.reset();
    }

    std::uint16_t Port() const { return port_; }

private:
    // An exception ends the connection that it came from, and the others go on.
    void Run() {
        while (!context_.stopped()) {
            try {
                context_.run();
            } catch (const std::exception& fault) {
                Log::Error("server: {}", fault.what());
            }
        }
    }

    void Accept() {
        acceptor_.async_accept([this](error_code error, Tcp::socket socket) {
            if (error) return AcceptLater();
            Accept();
            socket.set_option(Tcp::no_delay(true), error);
            const auto peer = socket.remote_endpoint(error);
            if (error) return;
            auto admission = connections_.Admit(peer.address());
            if (auto* refusal = std::get_if<ConnectionCount::Refusal>(&admission)) {
                return std::make_shared<HttpSession>(std::move(socket), std::move(refusal->slot), backend_, *database_)
                    ->TurnAway(refusal->rejection);
            }
            if (auto* slot = std::get_if<Slot>(&admission)) {
                std::make_shared<HttpSession>(std::move(socket), std::move(*slot), backend_, *database_)->ReadHeader();
            }
        });
    }

    // With no file descriptor left, trying again at once would only spin.
    void AcceptLater() {
        acceptRetry_.expires_after(kAcceptRetryDelay);
        acceptRetry_.async_wait([this](error_code) { Accept(); });
    }

    void WatchForMail() {
        mailCheck_.expires_after(kMailCheckPeriod);
        mailCheck_.async_wait([this](error_code) {
            database_->Post([this] {
                RunLoggingFaults([this] { backend_.chat.AnnounceNewMail(); });
                asio::post(context_, [this] { WatchForMail(); });
            });
        });
    }

    Backend& backend_;
    // Before the context, whose end ends the last connections.
    ConnectionCount connections_;
    // Stopped by hand, after the listener's thread.
    std::optional<DatabaseThread> database_;
    asio::io_context context_{1};
    Tcp::acceptor acceptor_;
    std::uint16_t port_;
    asio::steady_timer acceptRetry_{context_};
    asio::steady_timer mailCheck_{context_};
    std::thread thread_;
};

Listener::Listener(Backend& backend) : loop_(std::make_unique<Loop>(backend)) {}

Listener::~Listener() = default;

std::uint16_t Listener::Port() const {
    return loop_->Port();
}

}  // namespace kelmora::server
