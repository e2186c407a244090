/*
 * Accepts one client on a thread of its own and hands it to the script as a PeerConnection. The
 * script decides the order: StartTls, if wanted, comes before other traffic, then either HTTP
 * calls or AcceptWebSocket followed by frames. HTTP and frames alike go through Read and Write,
 * which switch to TLS once `tls_` is set.
 */
#include "support/engine/LoopbackPeer.h"

#include <csignal>

#include <fmt/format.h>
#include <netinet/in.h>
#include <openssl/sha.h>
#include <openssl/ssl.h>
#include <unistd.h>

#include "engine/io/Base64.h"

namespace kelmora {
namespace {

constexpr int kTextFrame = 1;
constexpr int kCloseFrame = 8;
constexpr int kPingFrame = 9;
constexpr int kPongFrame = 10;

// The match is case-sensitive. The 4 covers the line break before the name and the colon and space
// after it. An absent header gives an empty string, which ReadRequest turns into a length of 0.
std::string HeaderOf(const std::string& head, const std::string& name) {
    const std::size_t line = head.find("\r\n" + name + ": ");
    if (line == std::string::npos) return {};
    const std::size_t begin = line + name.size() + 4;
    return head.substr(begin, head.find('\r', begin) - begin);
}

// Issuer and subject are the same name, and signing comes last because it covers the other fields.
// The certificate is valid from a minute ago to an hour ahead.
void UseSelfSignedCertificate(SSL* tls) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    X509_gmtime_adj(X509_getm_notBefore(certificate), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate, name);
    X509_set_pubkey(certificate, key);
    X509_sign(certificate, key, EVP_sha256());
    SSL_use_cert_and_key(tls, certificate, key, nullptr, 1);
    X509_free(certificate);
    EVP_PKEY_free(key);
}

}  // namespace

PeerConnection::~PeerConnection() {
    SSL_free(tls_);
    // SSL_set_fd leaves the socket open when the TLS object is freed, so it is closed here with or
    // without TLS.
    close(socket_);
}

void PeerConnection::StartTls() {
    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    tls_ = SSL_new(context);
    SSL_CTX_free(context);
    UseSelfSignedCertificate(tls_);
    SSL_set_fd(tls_, socket_);
    SSL_accept(tls_);
}

std::string PeerConnection::Read(std::size_t count) {
    std::string bytes(count, '\0');
    std::size_t done = 0;
    while (done < count) {
        const int wanted = static_cast<int>(count - done);
        const ssize_t got = tls_ ? SSL_read(tls_, &bytes[done], wanted) : read(socket_, &bytes[done], wanted);
        // One call may deliver less than was asked for, hence the loop; the end of the stream or
        // an error leaves it with what has arrived.
        if (got <= 0) break;
        done += got;
    }
    return bytes.substr(0, done);
}

void PeerConnection::Write(std::string_view bytes) {
    const int size = static_cast<int>(bytes.size());
    tls_ ? SSL_write(tls_, bytes.data(), size) : send(socket_, bytes.data(), size, 0);
}

void PeerConnection::StallUntilTheClientLeaves() {
    while (!Read(1).empty()) continue;
}

std::string PeerConnection::ReadRequest() {
    std::string head;
    // Byte by byte, since nothing keeps what is read past the blank line for the body that
    // follows.
    while (!head.ends_with("\r\n\r\n")) {
        const std::string byte = Read(1);
        if (byte.empty()) return head;
        head += byte;
    }
    return head + Read(std::atoi(HeaderOf(head, "Content-Length").c_str()));
}

void PeerConnection::Reply(std::string_view status, std::string_view body, std::string_view headers) {
    Write(fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\n{}\r\n{}", status, body.size(), headers, body));
}

void PeerConnection::AcceptWebSocket() {
    const std::string key = HeaderOf(ReadRequest(), "Sec-WebSocket-Key") + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
    std::string digest(SHA_DIGEST_LENGTH, '\0');
    SHA1(reinterpret_cast<const unsigned char*>(key.data()), key.size(),
         reinterpret_cast<unsigned char*>(digest.data()));
    Write(
        fmt::format("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                    "Sec-WebSocket-Accept: {}\r\n\r\n",
                    Base64::Encode(digest)));
}

void PeerConnection::WriteFrame(int opcode, std::string_view payload) {
    // The high bit marks a complete message: a text of 5 bytes starts with 0x81, 0x05.
    Write(std::string{static_cast<char>(0x80 | opcode), static_cast<char>(payload.size())}.append(payload));
}

bool PeerConnection::Echo() {
    constexpr std::size_t kHeadBytes = 6;  // the opcode, the length, and four bytes of mask
    for (std::string head = Read(kHeadBytes); head.size() == kHeadBytes; head = Read(kHeadBytes)) {
        // The top bit of the length byte is the mask flag, so 0x85 means 5 bytes of payload.
        std::string payload = Read(head[1] & 0x7F);
        for (std::size_t i = 0; i < payload.size(); ++i) payload[i] ^= head[2 + i % 4];

        const int opcode = head[0] & 0x0F;
        if (opcode == kCloseFrame) return true;
        WriteFrame(opcode == kPingFrame ? kPongFrame : kTextFrame, payload);
    }
    return false;
}

LoopbackPeer::LoopbackPeer(Script script) : listener_(socket(AF_INET, SOCK_STREAM, 0)) {
    // Port 0 lets the system choose; getsockname then writes the chosen port back into `address`.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener_, generic, size) != 0 || getsockname(listener_, generic, &size) != 0) {
        throw std::runtime_error("no loopback port is free");
    }
    port_ = ntohs(address.sin_port);
    if (!script) return;

    // Listening starts before the thread does, so a client may connect as soon as the constructor
    // returns.
    listen(listener_, 1);
    thread_ = std::thread([this, script = std::move(script)] {
        // On this thread alone: the clients have to survive a broken pipe by their own means.
        sigset_t brokenPipe;
        sigemptyset(&brokenPipe);
        sigaddset(&brokenPipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);

        const int accepted = accept(listener_, nullptr, nullptr);
        if (accepted < 0) return;
        PeerConnection connection(accepted);
        script(connection);
    });
}

LoopbackPeer::~LoopbackPeer() {
    // Shutting down wakes a thread still waiting in accept. The join then waits for a running
    // script to end, and the descriptor is closed only after the thread has finished with it.
    shutdown(listener_, SHUT_RDWR);
    if (thread_.joinable()) thread_.join();
    close(listener_);
}

std::string LoopbackPeer::Address(std::string_view scheme) const {
    return fmt::format("{}://127.0.0.1:{}", scheme, port_);
}

}  // namespace kelmora
