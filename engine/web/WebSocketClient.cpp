/*
 * Runs a WebSocket client with blocking calls on top of asynchronous Boost.Beast streams. A
 * blocking call checks its arguments and the atomic state on the caller's thread, then RunBlocking
 * posts a Start or Queue step to the network thread and waits on a future. There a connect moves
 * through resolve, TCP, optional TLS and upgrade, while sends and the close pass one at a time
 * through m_writes. A stream ends through EndWithError or EndCleanly: the first to run fills
 * m_ending, and FinishStream then completes what is still waiting. Connect must succeed before
 * sending, receiving or closing.
 */
#include "engine/web/WebSocketClient.h"

#include "engine/core/Log.h"
#include "engine/web/NetworkThread.h"
#include "engine/web/detail/NetworkContext.h"
#include "engine/web/detail/SocketStream.h"
#include "engine/web/detail/WebAddress.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ssl/host_name_verification.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/detail/utf8_checker.hpp>
#include <boost/beast/websocket/stream.hpp>

#include <atomic>
#include <cassert>
#include <deque>
#include <future>
#include <mutex>
#include <string_view>
#include <utility>

namespace engine {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace ssl = asio::ssl;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using ErrorCode = beast::error_code;

using WebSocketStream = websocket::stream<detail::SocketStream>;

// Must be called once per operation. RunBlocking puts a promise behind it, and setting a promise a
// second time throws.
template <class R>
using Completion = std::function<void(R)>;

// Reported when the peer's close frame carries no status. It is a local marker that may not be
// sent, so IsSendableCloseStatus refuses it.
constexpr int kNoStatusReceived = 1005;
// A control frame carries at most 125 bytes of payload and the close status takes 2 of them, which
// leaves 123 for the reason.
constexpr std::size_t kMaxCloseReasonBytes = 123;

using ParsedUrl = detail::WebAddress;

// Works for any default-constructible result type with the fields error and errorText, so the
// send, receive and close paths share it.
template <class R>
R Failure(WebSocketError error, std::string text)
{
    R result;
    result.error = error;
    result.errorText = std::move(text);
    return result;
}

// The gaps are deliberate limits: 1004 to 1006 and 1015 are reserved and may not appear in a
// frame, and 1016 to 2999 are refused as well. So 1000 and 3000 pass, while 1005 and 2999 do not.
bool IsSendableCloseStatus(int status)
{
    return (status >= 1000 && status <= 1003) || (status >= 1007 && status <= 1014)
        || (status >= 3000 && status <= 4999);
}

// An early answer on the calling thread. The state may change right after it, so QueueSend and
// QueueOwnedSend check again on the network thread.
WebSocketResult CheckSendable(WebSocketMessageType type, WebSocketState state)
{
    if (type == WebSocketMessageType::Close)
        return Failure<WebSocketResult>(WebSocketError::InvalidArgument, "a close frame is sent with Close");
    if (state != WebSocketState::Open)
        return Failure<WebSocketResult>(WebSocketError::InvalidState, std::string("cannot send; the state is ") + ToString(state));
    return {};
}

WebSocketError ClassifyStreamError(const ErrorCode& error)
{
    if (error == websocket::error::message_too_big)
        return WebSocketError::MessageTooBig;
    // This is an error condition, not a single code: it matches the family of framing errors, such
    // as a bad opcode or a bad reserved bit.
    if (error == websocket::condition::protocol_violation)
        return WebSocketError::ProtocolError;
    if (error == beast::error::timeout)
        return WebSocketError::Timeout;
    // End of stream, reset, a TLS stream cut without close_notify: the peer went away.
    return WebSocketError::ConnectionClosedPrematurely;
}

} // namespace

// The blocking runners, PostAbort, the atomics and the close status serve the calling threads;
// every other member runs on the network thread only.
class WebSocketClient::Impl : public std::enable_shared_from_this<Impl> {
public:
    // NetworkContext starts the network thread when it is not running, so creating a client is
    // enough to bring it up.
    explicit Impl(Options options)
        : m_options(std::move(options))
        , m_io(detail::NetworkContext())
        , m_resolver(m_io)
        , m_deadline(m_io)
    {
    }

    const Options& GetOptions() const { return m_options; }

    // Runs an operation on the network thread and blocks until it completes; a cancellation
    // aborts the connection. The promise lives in the handlers, so a handler that is destroyed
    // without running (the process ending) still wakes the caller.
    template <class R, class Start>
    R RunBlocking(Start start, const CancellationToken& token, const char* cancelText)
    {
        assert(!NetworkThread::IsCurrentThread() && "blocking WebSocket calls must not run on the network thread");
        // The assert disappears in builds with NDEBUG, so the check is repeated. Waiting here on
        // the network thread would deadlock, because that same thread has to complete the
        // operation.
        if (NetworkThread::IsCurrentThread())
            return Failure<R>(WebSocketError::InvalidState, "blocking call made on the network thread");
        if (token.IsCancellationRequested())
            return Failure<R>(WebSocketError::Cancelled, cancelText);

        auto promise = std::make_shared<std::promise<R>>();
        std::future<R> future = promise->get_future();
        // Mutable because start may move its captures out, as the connect does with its address.
        // The promise is shared: the posted work and the completion both hold it, and the future
        // reports a broken promise once the last holder is gone.
        NetworkThread::Post([start = std::move(start), promise]() mutable {
            start([promise](R result) { promise->set_value(std::move(result)); });
        });
        // Registered after the post, so that a cancellation's abort is queued behind the start.
        CancellationRegistration registration = token.Register([weak = weak_from_this(), cancelText] {
            if (auto self = weak.lock())
                self->PostAbort(WebSocketError::Cancelled, cancelText);
        });
        try {
            // A cancellation does not return from here directly. It ends the stream, and the
            // pending operation then completes with that ending, which is what wakes this wait.
            return future.get();
        } catch (const std::future_error&) {
            return Failure<R>(WebSocketError::Cancelled, "the network thread dropped the operation");
        }
    }

    // Receives share their state check and their one-at-a-time rule.
    template <class R, class Start>
    R RunReceive(Start start, const CancellationToken& token)
    {
        // Closing is accepted too, because the peer may go on sending data until its own close
        // frame arrives.
        const WebSocketState current = state.load();
        if (current != WebSocketState::Open && current != WebSocketState::Closing)
            return Failure<R>(WebSocketError::InvalidState, std::string("cannot receive; the state is ") + ToString(current));
        // exchange returns the previous value, so of two threads arriving together just one sees
        // false and goes on. This also means a single read is outstanding on the stream, as Beast
        // requires.
        if (receiving.exchange(true))
            return Failure<R>(WebSocketError::InvalidState, "another receive is pending");
        R result = RunBlocking<R>(std::move(start), token, "the receive was cancelled");
        receiving.store(false);
        return result;
    }

    // Goes from None to Connecting in Connect, to Open in OnUpgraded and to Closing in Close, each
    // by compare-exchange, so that none of them can overwrite Closed. FinishStream, Abort and the
    // client's destructor store Closed whatever the state was.
    std::atomic<WebSocketState> state{WebSocketState::None};
    std::atomic<bool> receiving{false};

    std::optional<int> CloseStatus() const
    {
        // EndCleanly writes the status and the reason on the network thread, hence the lock.
        // Without a clean close the status stays empty.
        std::lock_guard lock(m_closeMutex);
        return m_closeStatus;
    }

    std::string CloseStatusDescription() const
    {
        std::lock_guard lock(m_closeMutex);
        return m_closeReason;
    }

    // Posts an abort of the connection; pending operations end with the given error.
    void PostAbort(WebSocketError error, std::string text)
    {
        // The strong reference keeps this object alive until the abort has run, which lets the
        // client's destructor post it and return without waiting.
        NetworkThread::Post([self = shared_from_this(), error, text = std::move(text)] {
            self->EndWithError(error, text);
        });
    }

    void StartConnect(ParsedUrl url, std::shared_ptr<ssl::context> tls,
        std::chrono::milliseconds timeout, Completion<WebSocketResult> done)
    {
        m_url = std::move(url);
        m_tlsContext = std::move(tls);
        // Stored before the check below, because FinishConnect reports through it.
        m_connectDone = std::move(done);
        if (m_ending) // aborted before the connect reached this thread
            return FinishConnect();

        // The context pointer is null for an address that is not secure; the stream then has no
        // TLS layer and the set-up below is skipped.
        m_ws = std::make_unique<WebSocketStream>(m_io, m_tlsContext.get());
        if (auto* tls = m_ws->next_layer().Tls())
            SetUpTls(*tls);
        // Without automatic fragmenting a send goes out as one frame, and the caller's
        // endOfMessage decides whether that frame closes the message.
        m_ws->auto_fragment(false);
        m_ws->read_message_max(m_options.maxMessageBytes);
        // Captures a plain pointer, since a shared one would form a cycle: this object owns the
        // stream that holds the callback. The flag is sticky, so a later ping does not clear it.
        m_ws->control_callback([this](websocket::frame_type kind, beast::string_view) {
            m_closeFrameReceived = m_closeFrameReceived || kind == websocket::frame_type::close;
        });

        // One deadline covers the name lookup, TCP connect, TLS handshake and upgrade together;
        // FinishConnect disarms it.
        ArmDeadline(timeout, "the connect took longer than " + std::to_string(timeout.count()) + " ms");
        m_resolver.async_resolve(m_url.host, m_url.port,
            [self = shared_from_this()](const ErrorCode& error, const tcp::resolver::results_type& results) {
                self->OnResolved(error, results);
            });
    }

    void StartReceive(std::span<std::uint8_t> buffer, Completion<ReceiveResult> done)
    {
        if (m_ending)
            return done(Failure<ReceiveResult>(WebSocketError::InvalidState, "the connection is closed"));
        // Reads straight into the caller's memory, which stays valid because the caller is blocked
        // until done runs. A message may take several calls: 10 bytes read into a 4-byte buffer
        // can arrive as 4, 4 and 2, with endOfMessage set on the last.
        m_ws->async_read_some(asio::buffer(buffer.data(), buffer.size()),
            [self = shared_from_this(), done](const ErrorCode& error, std::size_t count) {
                self->OnReceived(error, count, done);
            });
    }

    void StartReceiveWhole(std::size_t maxBytes, Completion<ReceiveWholeResult> done)
    {
        if (m_ending)
            return done(Failure<ReceiveWholeResult>(WebSocketError::InvalidState, "the connection is closed"));
        // Shared with the handler, because Beast goes on writing into it after this function
        // returns.
        auto buffer = std::make_shared<beast::flat_buffer>();
        // Replaces the client's general limit for this one message; OnReceivedWhole puts the
        // general limit back.
        m_ws->read_message_max(maxBytes);
        m_ws->async_read(*buffer, [self = shared_from_this(), buffer, done](const ErrorCode& error, std::size_t) {
            self->OnReceivedWhole(error, *buffer, done);
        });
    }

    void QueueSend(std::span<const std::uint8_t> data, bool binary, bool endOfMessage,
        Completion<WebSocketResult> done)
    {
        // Nothing may follow a close frame, so a write that arrives after a close was queued is
        // refused even though the stream has not ended yet.
        if (m_ending || m_closeQueued)
            return done(Failure<WebSocketResult>(WebSocketError::InvalidState, "the connection is closing or closed"));
        // The data is still the caller's memory. It must live until done runs, which the blocked
        // Send guarantees.
        m_writes.push_back(PendingWrite{false, data, binary, endOfMessage, {}, std::move(done)});
        PumpWrites();
    }

    // The write keeps its own bytes: nobody waits on it.
    void QueueOwnedSend(std::vector<std::uint8_t> data, bool binary, Completion<WebSocketResult> done)
    {
        if (m_ending || m_closeQueued)
            return done(Failure<WebSocketResult>(WebSocketError::InvalidState, "the connection is closing or closed"));
        PendingWrite write{false, {}, binary, true, {}, std::move(done)};
        write.owned = std::move(data);
        write.data = write.owned; // a moved vector keeps its buffer
        m_writes.push_back(std::move(write));
        PumpWrites();
    }

    void QueueClose(int status, std::string reason, std::chrono::milliseconds timeout,
        Completion<WebSocketResult> done)
    {
        if (m_ending || m_closeQueued)
            return done(Failure<WebSocketResult>(WebSocketError::InvalidState, "the connection is closing or closed"));
        // Later sends are refused from here on, while writes queued earlier still go out ahead of
        // the close frame.
        m_closeQueued = true;
        websocket::close_reason frame(static_cast<std::uint16_t>(status));
        // Close has already limited the reason to 123 bytes, the capacity of Beast's fixed-size
        // reason string.
        frame.reason = reason;
        // The time runs from queueing, so it includes the writes still ahead of the close frame as
        // well as the wait for the peer's answer.
        ArmDeadline(timeout, "the close handshake took longer than " + std::to_string(timeout.count()) + " ms");
        m_writes.push_back(PendingWrite{true, {}, false, true, frame, std::move(done)});
        PumpWrites();
    }

    // Ends the connection with an error: the socket is closed, and every pending operation
    // completes with this error. The first ending wins.
    void EndWithError(WebSocketError error, std::string text)
    {
        if (m_ending)
            return;
        // Set before the socket is closed. The handlers that fail because of the closing, and
        // WriteEnded in FinishStream, read the ending from here.
        m_ending = Ending{error, std::move(text)};
        // A cancellation comes from the caller's side and is not logged. A lost connection or a
        // time-out is a warning, and the other errors are logged as errors.
        if (error != WebSocketError::Cancelled) {
            const std::string line = "WebSocket " + Endpoint() + ": " + ToString(error) + ": " + m_ending->text;
            if (error == WebSocketError::ConnectionClosedPrematurely || error == WebSocketError::Timeout)
                Debug::LogWarning(line);
            else
                Debug::LogError(line);
        }
        // There is no stream yet when an abort overtakes the connect; StartConnect then finds
        // m_ending set and reports it.
        if (m_ws) {
            // The peer that broke the protocol has had our close frame and gets its short time to
            // answer; the other failures have no connection left worth waiting on.
            if (error == WebSocketError::ProtocolError || error == WebSocketError::MessageTooBig)
                m_ws->next_layer().CloseGracefully(m_options.lingerTimeout);
            else
                m_ws->next_layer().Close();
        }
        FinishStream();
    }

private:
    struct Ending {
        WebSocketError error = WebSocketError::None; // None: closed by a close handshake
        std::string text;
    };

    // One queued frame. It stays at the front of m_writes while Beast works on it, so the bytes
    // that data points to, owned or not, outlast the operation.
    struct PendingWrite {
        bool isClose = false;
        std::span<const std::uint8_t> data; // the blocked caller's memory, or `owned`
        bool binary = true;
        bool endOfMessage = true;
        websocket::close_reason closeFrame;
        Completion<WebSocketResult> done;
        std::vector<std::uint8_t> owned;
    };

    std::string Endpoint() const
    {
        return m_url.scheme + "://" + m_url.HostAndPort();
    }

    void SetUpTls(ssl::stream<tcp::socket>& stream)
    {
        ErrorCode error;
        asio::ip::make_address(m_url.host, error);
        // Server name indication is for names only; an address literal is checked against the
        // certificate's IP entries instead.
        if (error)
            SSL_set_tlsext_host_name(stream.native_handle(), m_url.host.c_str());
        stream.set_verify_mode(ssl::verify_peer);
        // OpenSSL calls this for the certificates of the chain in turn. The host name check
        // compares the name at the peer's own certificate and passes the issuers through.
        stream.set_verify_callback(
            [check = ssl::host_name_verification(m_url.host)](bool preverified, ssl::verify_context& context) {
                // OpenSSL has already recorded why it refused the certificate; returning here
                // keeps that reason for OnTlsHandshake to report.
                if (!preverified)
                    return false;
                if (check(preverified, context))
                    return true;
                // Recorded so that the error text names the mismatch, not a bare verify failure.
                X509_STORE_CTX_set_error(context.native_handle(), X509_V_ERR_HOSTNAME_MISMATCH);
                return false;
            });
    }

    void ArmDeadline(std::chrono::milliseconds timeout, std::string text)
    {
        // In an ordinary session the connect arms generation 1, FinishConnect moves the counter to
        // 2 and the close arms 3. A late handler that still carries 1 matches neither and does
        // nothing.
        const std::uint64_t generation = ++m_deadlineGeneration;
        m_deadline.expires_after(timeout);
        m_deadline.async_wait([self = shared_from_this(), generation, text = std::move(text)](const ErrorCode& error) {
            // A timer that expired just as its operation finished may still run: the generation
            // tells that it no longer applies.
            if (!error && generation == self->m_deadlineGeneration)
                self->EndWithError(WebSocketError::Timeout, text);
        });
    }

    void DisarmDeadline()
    {
        // The counter moves as well because cancel cannot recall a handler that is already queued
        // with a successful expiry.
        ++m_deadlineGeneration;
        m_deadline.cancel();
    }

    // A failed connect step ends the connection with the step's error, unless an abort (time-out,
    // cancellation) ended it first and caused this failure.
    void FailConnect(WebSocketError error, std::string text)
    {
        // EndWithError usually completes the connect already, through FinishStream. The
        // FinishConnect below then finds no completion left and has nothing to report.
        EndWithError(error, std::move(text));
        FinishConnect();
    }

    void OnResolved(const ErrorCode& error, const tcp::resolver::results_type& results)
    {
        if (error)
            return FailConnect(WebSocketError::ConnectFailed, "cannot resolve " + m_url.host + ": " + error.message());
        // Tries the resolved endpoints in order until one accepts, so the error reported is that
        // of the last attempt.
        asio::async_connect(m_ws->next_layer().Socket(), results,
            [self = shared_from_this()](const ErrorCode& connectError, const tcp::endpoint&) {
                self->OnTcpConnected(connectError);
            });
    }

    void OnTcpConnected(const ErrorCode& error)
    {
        if (error)
            return FailConnect(WebSocketError::ConnectFailed, "cannot connect: " + error.message());
        // Game messages are small and answered at once; Nagle's delay would only add latency.
        ErrorCode ignored;
        // The result is ignored because the connection works without the option, just with more
        // delay.
        m_ws->next_layer().Socket().set_option(tcp::no_delay(true), ignored);
        auto* tls = m_ws->next_layer().Tls();
        if (!tls)
            return StartUpgrade();
        tls->async_handshake(ssl::stream_base::client,
            [self = shared_from_this()](const ErrorCode& tlsError) { self->OnTlsHandshake(tlsError); });
    }

    void OnTlsHandshake(const ErrorCode& error)
    {
        if (!error)
            return StartUpgrade();
        std::string text = "TLS handshake failed: " + error.message();
        // The handshake error alone says little about a refused certificate. The verify result
        // adds the cause, including the host name mismatch recorded by the verify callback.
        const long verifyResult = SSL_get_verify_result(m_ws->next_layer().Tls()->native_handle());
        if (verifyResult != X509_V_OK)
            text += std::string(" (") + X509_verify_cert_error_string(verifyResult) + ")";
        FailConnect(WebSocketError::TlsFailure, text);
    }

    void StartUpgrade()
    {
        // Shared with the handler, because Beast fills it while the handshake runs and OnUpgraded
        // reads the HTTP status from it.
        auto response = std::make_shared<websocket::response_type>();
        m_ws->async_handshake(*response, m_url.HostAndPort(), m_url.target,
            [self = shared_from_this(), response](const ErrorCode& error) { self->OnUpgraded(error, *response); });
    }

    void OnUpgraded(const ErrorCode& error, const websocket::response_type& response)
    {
        // Here the server did answer with a complete HTTP response that is not an upgrade, such as
        // a 403, so its status is worth naming.
        if (error == websocket::error::upgrade_declined) {
            return FailConnect(WebSocketError::HandshakeFailed,
                "the server refused the upgrade with HTTP " + std::to_string(response.result_int()));
        }
        if (error)
            return FailConnect(WebSocketError::HandshakeFailed, "upgrade failed: " + error.message());
        // Abort or the destructor may have stored Closed while its posted abort is still queued
        // behind this handler. A plain store of Open would hide that; the exchange fails instead
        // and the connect ends as cancelled.
        WebSocketState expected = WebSocketState::Connecting;
        if (!state.compare_exchange_strong(expected, WebSocketState::Open))
            return FailConnect(WebSocketError::Cancelled, "the connection was aborted while connecting");
        // The state is Open before the caller wakes, so a send made right after Connect returns
        // passes its state check.
        FinishConnect();
    }

    void FinishConnect()
    {
        DisarmDeadline();
        WebSocketResult result;
        if (m_ending)
            result = Failure<WebSocketResult>(m_ending->error, m_ending->text);
        // The completion is taken out before it is called, so a second call of this function finds
        // it empty and the promise is set once.
        if (auto done = std::exchange(m_connectDone, nullptr))
            done(std::move(result));
    }

    // An operation's own error: a close frame ends the stream cleanly, a real failure ends it with
    // an error. An aborted operation adds nothing: whoever aborted it has ended the stream, or the
    // operation that finished the stream is about to report how. A received close frame counts
    // even when the TCP teardown after it fails (a peer that closes without waiting for the echo):
    // a read learns of the frame through the control callback, the close operation through the
    // status of the peer's answer.
    void NoteStreamError(const ErrorCode& error, bool fromClose = false)
    {
        const bool peerAnsweredClose = fromClose && m_ws->reason().code != websocket::close_code::none;
        if (error == websocket::error::closed || m_closeFrameReceived || peerAnsweredClose)
            EndCleanly();
        else if (error != asio::error::operation_aborted)
            EndWithError(ClassifyStreamError(error), error.message());
    }

    // Runs `deliver` once the stream's ending is known.
    void WhenEnded(std::function<void()> deliver)
    {
        // An aborted read can fail before the operation that ends the stream has finished. Its
        // result then waits in m_waitingForEnd until FinishStream runs it.
        if (m_ending)
            deliver();
        else
            m_waitingForEnd.push_back(std::move(deliver));
    }

    template <class R>
    R ReceiveEnded() const
    {
        // m_ending must be set, which WhenEnded ensures. A clean ending is reported as a received
        // Close message with the peer's status and reason, not as an error.
        if (m_ending->error != WebSocketError::None)
            return Failure<R>(m_ending->error, m_ending->text);
        R result;
        result.messageType = WebSocketMessageType::Close;
        result.closeStatus = CloseStatus();
        result.closeReason = CloseStatusDescription();
        if constexpr (std::is_same_v<R, ReceiveResult>)
            result.endOfMessage = true;
        return result;
    }

    // Describes the message now being read, so it has to be asked before the next read starts.
    WebSocketMessageType ReceivedType()
    {
        return m_ws->got_text() ? WebSocketMessageType::Text : WebSocketMessageType::Binary;
    }

    void OnReceived(const ErrorCode& error, std::size_t count, const Completion<ReceiveResult>& done)
    {
        if (!error) {
            ReceiveResult result;
            // A successful read may hold just part of a message; count tells how much of the
            // buffer was filled.
            result.count = count;
            result.messageType = ReceivedType();
            result.endOfMessage = m_ws->is_message_done();
            return done(std::move(result));
        }
        NoteStreamError(error);
        WhenEnded([self = shared_from_this(), done] { done(self->ReceiveEnded<ReceiveResult>()); });
    }

    void OnReceivedWhole(const ErrorCode& error, const beast::flat_buffer& buffer,
        const Completion<ReceiveWholeResult>& done)
    {
        // Restored on success and on failure alike, before done can let the caller start another
        // receive.
        m_ws->read_message_max(m_options.maxMessageBytes);
        if (!error) {
            ReceiveWholeResult result;
            // A flat_buffer keeps its bytes in one contiguous block, so a single pointer range
            // covers the whole message.
            const auto bytes = buffer.data();
            const auto* begin = static_cast<const std::uint8_t*>(bytes.data());
            result.data.assign(begin, begin + bytes.size());
            result.messageType = ReceivedType();
            return done(std::move(result));
        }
        NoteStreamError(error);
        WhenEnded([self = shared_from_this(), done] { done(self->ReceiveEnded<ReceiveWholeResult>()); });
    }

    // Starts the front write if none is running. Beast allows one outstanding write at a time, so
    // the others wait until OnWritten calls this again.
    void PumpWrites()
    {
        if (m_writing || m_writes.empty() || m_ending)
            return;
        m_writing = true;
        // The entry is not popped here. References into a deque survive push_back, so writes
        // queued meanwhile do not disturb it.
        PendingWrite& write = m_writes.front();
        if (write.isClose) {
            // Sends the close frame and completes once the peer's close frame has arrived or the
            // attempt has failed.
            m_ws->async_close(write.closeFrame,
                [self = shared_from_this()](const ErrorCode& error) { self->OnWritten(error); });
        } else {
            // Text or binary is a setting of the stream and not of the write call, so it is set
            // again before each frame.
            m_ws->binary(write.binary);
            m_ws->async_write_some(write.endOfMessage, asio::buffer(write.data.data(), write.data.size()),
                [self = shared_from_this()](const ErrorCode& error, std::size_t) { self->OnWritten(error); });
        }
    }

    void OnWritten(const ErrorCode& error)
    {
        PendingWrite write = std::move(m_writes.front());
        m_writes.pop_front();
        // Cleared before the stream can be ended below. FinishStream keeps one entry back while
        // this is true; with the finished write already popped, that would be a waiting write
        // whose caller would never be answered.
        m_writing = false;
        if (write.isClose)
            DisarmDeadline();
        if (error) {
            NoteStreamError(error, write.isClose);
        } else if (write.isClose) {
            EndCleanly();
        } else {
            // The sender hears of the success before the next write starts. For SendQueued this
            // runs the caller's function on the network thread.
            write.done({});
            return PumpWrites();
        }
        // A failed write or a close reports the stream's ending rather than its own error, so
        // operations that fail together give the same cause.
        WhenEnded([self = shared_from_this(), write = std::move(write)] {
            write.done(self->WriteEnded(write.isClose));
        });
    }

    WebSocketResult WriteEnded(bool isClose) const
    {
        if (m_ending->error != WebSocketError::None)
            return Failure<WebSocketResult>(m_ending->error, m_ending->text);
        // A clean ending completes a close; a frame that was still queued was never sent.
        if (isClose)
            return {};
        // Reached for a plain send after a clean ending. Its frame cannot follow the close, so the
        // sender gets an error although the connection itself ended well.
        return Failure<WebSocketResult>(WebSocketError::InvalidState, "the connection closed before the frame was sent");
    }

    void EndCleanly()
    {
        if (m_ending)
            return;
        const websocket::close_reason& frame = m_ws->reason();
        {
            // Filled before FinishStream stores Closed and runs the waiting receives, because
            // ReceiveEnded copies both values into their results.
            std::lock_guard lock(m_closeMutex);
            // A peer that closes with 1000 gives 1000; a close frame without a status gives 1005.
            m_closeStatus = frame.code == websocket::close_code::none ? kNoStatusReceived : int(frame.code);
            m_closeReason = std::string(frame.reason.data(), frame.reason.size());
        }
        // An empty Ending, whose error is None, is the mark of a clean close that ReceiveEnded and
        // WriteEnded test for.
        m_ending = Ending{};
        m_ws->next_layer().CloseGracefully(m_options.lingerTimeout);
        FinishStream();
    }

    // Completes what still waits on the stream. m_ending must be set first, since WriteEnded and
    // the waiting receives read it without a check.
    void FinishStream()
    {
        state.store(WebSocketState::Closed);
        DisarmDeadline();
        m_resolver.cancel();
        // Writes that never started; the one in flight completes through Beast.
        std::deque<PendingWrite> unstarted;
        // Taking from the back and pushing to the front keeps the order. With A in flight and B
        // and C behind it, C is taken, then B, so unstarted holds B, C and A stays for OnWritten.
        // With nothing in flight the queue is emptied.
        while (m_writes.size() > (m_writing ? 1u : 0u)) {
            unstarted.push_front(std::move(m_writes.back()));
            m_writes.pop_back();
        }
        for (PendingWrite& write : unstarted)
            write.done(WriteEnded(write.isClose));
        // Moved into a local first, so that the list being walked cannot change while the
        // callbacks run.
        auto waiting = std::move(m_waitingForEnd);
        m_waitingForEnd.clear();
        for (auto& deliver : waiting)
            deliver();
        // An abort during the connect reports here, without waiting for the pending connect step
        // to fail.
        if (m_connectDone)
            FinishConnect();
    }

    const Options m_options;
    asio::io_context& m_io;
    tcp::resolver m_resolver;
    asio::steady_timer m_deadline; // the connect's, then the close handshake's
    // Raised by arming and by disarming, so a running wait is valid just while its own number is
    // still the current one.
    std::uint64_t m_deadlineGeneration = 0;

    ParsedUrl m_url;
    // The stream receives a plain pointer to this context, so it is kept here and declared before
    // m_ws, which is destroyed first.
    std::shared_ptr<ssl::context> m_tlsContext;
    std::unique_ptr<WebSocketStream> m_ws;

    Completion<WebSocketResult> m_connectDone;
    // While m_writing is true the front entry is the one in flight; the rest have not started.
    std::deque<PendingWrite> m_writes;
    bool m_writing = false;
    bool m_closeQueued = false;
    bool m_closeFrameReceived = false; // set by the control callback, during a read
    // Empty while the stream is usable. It is set once and not changed afterwards.
    std::optional<Ending> m_ending;
    std::vector<std::function<void()>> m_waitingForEnd;

    // Guards the two fields below, which the calling threads read through CloseStatus and
    // CloseStatusDescription.
    mutable std::mutex m_closeMutex;
    std::optional<int> m_closeStatus;
    std::string m_closeReason;
};

const char* ToString(WebSocketError error)
{
    switch (error) {
    case WebSocketError::None:
        return "no error";
    case WebSocketError::InvalidUrl:
        return "invalid address";
    case WebSocketError::InvalidArgument:
        return "invalid argument";
    case WebSocketError::ConnectFailed:
        return "connect failed";
    case WebSocketError::Timeout:
        return "timed out";
    case WebSocketError::TlsFailure:
        return "TLS failure";
    case WebSocketError::HandshakeFailed:
        return "handshake failed";
    case WebSocketError::ConnectionClosedPrematurely:
        return "connection closed without a close frame";
    case WebSocketError::InvalidState:
        return "invalid state";
    case WebSocketError::Cancelled:
        return "cancelled";
    case WebSocketError::MessageTooBig:
        return "message too big";
    case WebSocketError::ProtocolError:
        return "protocol error";
    }
    return "unknown error";
}

const char* ToString(WebSocketState state)
{
    switch (state) {
    case WebSocketState::None:
        return "None";
    case WebSocketState::Connecting:
        return "Connecting";
    case WebSocketState::Open:
        return "Open";
    case WebSocketState::Closing:
        return "Closing";
    case WebSocketState::Closed:
        return "Closed";
    }
    return "unknown";
}

WebSocketClient::WebSocketClient()
    : WebSocketClient(Options{})
{
}

// The Impl is shared because handlers on the network thread may outlive the client and hold
// references of their own.
WebSocketClient::WebSocketClient(Options options)
    : m_impl(std::make_shared<Impl>(std::move(options)))
{
}

WebSocketClient::~WebSocketClient()
{
    // The exchange marks the client closed and tells in one step whether a connection was under
    // way. With None or Closed there is nothing to abort.
    const WebSocketState state = m_impl->state.exchange(WebSocketState::Closed);
    if (state != WebSocketState::None && state != WebSocketState::Closed)
        m_impl->PostAbort(WebSocketError::Cancelled, "the client was destroyed");
}

WebSocketResult WebSocketClient::Connect(const std::string& url, std::chrono::milliseconds timeout,
    CancellationToken token)
{
    std::string why;
    // The address, the time-out and the TLS set-up are checked before the state changes, so a
    // refusal at these steps leaves the client at None and Connect can be called again.
    std::optional<ParsedUrl> parsed = detail::ParseWebAddress(url, detail::kWebSocketAddress, why);
    if (!parsed) {
        Debug::LogError("WebSocket: cannot connect to '" + url + "': " + why);
        return Failure<WebSocketResult>(WebSocketError::InvalidUrl, why);
    }
    if (timeout.count() <= 0)
        return Failure<WebSocketResult>(WebSocketError::InvalidArgument, "the connect time-out must be positive");

    std::shared_ptr<ssl::context> tls;
    if (parsed->secure) {
        try {
            // These calls throw on failure, for example when the extra CA text is not valid PEM;
            // the catch below turns that into a result.
            tls = std::make_shared<ssl::context>(ssl::context::tls_client);
            tls->set_default_verify_paths();
            tls->set_verify_mode(ssl::verify_peer);
            const std::string& extraCa = m_impl->GetOptions().extraCaPem;
            if (!extraCa.empty())
                tls->add_certificate_authority(asio::buffer(extraCa));
        } catch (const boost::system::system_error& error) {
            Debug::LogError(std::string("WebSocket: cannot set up TLS: ") + error.what());
            return Failure<WebSocketResult>(WebSocketError::InvalidArgument,
                std::string("cannot set up TLS: ") + error.what());
        }
    }

    WebSocketState expected = WebSocketState::None;
    // Lets one Connect through per client. On failure, expected receives the actual state, which
    // the error text then names.
    if (!m_impl->state.compare_exchange_strong(expected, WebSocketState::Connecting)) {
        return Failure<WebSocketResult>(WebSocketError::InvalidState,
            std::string("Connect needs a new client; the state is ") + ToString(expected));
    }
    return m_impl->RunBlocking<WebSocketResult>(
        [impl = m_impl, url = std::move(*parsed), tls, timeout](Completion<WebSocketResult> done) mutable {
            impl->StartConnect(std::move(url), std::move(tls), timeout, std::move(done));
        },
        token, "the connect was cancelled");
}

ReceiveResult WebSocketClient::Receive(std::span<std::uint8_t> buffer, CancellationToken token)
{
    if (buffer.empty())
        return Failure<ReceiveResult>(WebSocketError::InvalidArgument, "the receive buffer is empty");
    // The lambda holds the Impl, not the client, so the posted step does not depend on the client
    // object.
    return m_impl->RunReceive<ReceiveResult>(
        [impl = m_impl, buffer](Completion<ReceiveResult> done) { impl->StartReceive(buffer, std::move(done)); },
        token);
}

ReceiveWholeResult WebSocketClient::ReceiveWhole(std::size_t maxBytes, CancellationToken token)
{
    // The size limit is checked here so that a zero is refused before it reaches the stream's own
    // setting.
    if (maxBytes == 0)
        return Failure<ReceiveWholeResult>(WebSocketError::InvalidArgument, "the message limit must be positive");
    return m_impl->RunReceive<ReceiveWholeResult>(
        [impl = m_impl, maxBytes](Completion<ReceiveWholeResult> done) {
            impl->StartReceiveWhole(maxBytes, std::move(done));
        },
        token);
}

WebSocketResult WebSocketClient::Send(std::span<const std::uint8_t> data, WebSocketMessageType type,
    bool endOfMessage, CancellationToken token)
{
    if (WebSocketResult refused = CheckSendable(type, m_impl->state.load()); !refused.Succeeded())
        return refused;
    const bool binary = type == WebSocketMessageType::Binary;
    // Returning with success means the frame was written to the connection, not that the peer has
    // read it. The data must stay unchanged until then, since it is not copied.
    return m_impl->RunBlocking<WebSocketResult>(
        [impl = m_impl, data, binary, endOfMessage](Completion<WebSocketResult> done) {
            impl->QueueSend(data, binary, endOfMessage, std::move(done));
        },
        token, "the send was cancelled");
}

// Does not block. The returned result tells whether the message was accepted for queueing; the
// outcome of the write goes to done, on the network thread. When the message is refused here, done
// is not called.
WebSocketResult WebSocketClient::SendQueued(std::vector<std::uint8_t> data, WebSocketMessageType type,
    std::function<void(WebSocketResult)> done)
{
    if (WebSocketResult refused = CheckSendable(type, m_impl->state.load()); !refused.Succeeded())
        return refused;
    const bool binary = type == WebSocketMessageType::Binary;
    NetworkThread::Post([impl = m_impl, data = std::move(data), binary, done = std::move(done)]() mutable {
        impl->QueueOwnedSend(std::move(data), binary, [done = std::move(done)](WebSocketResult result) {
            // The caller may pass an empty function, and calling one would throw.
            if (done)
                done(std::move(result));
        });
    });
    return {};
}

WebSocketResult WebSocketClient::Close(int status, const std::string& reason,
    std::chrono::milliseconds timeout, CancellationToken token)
{
    if (!IsSendableCloseStatus(status))
        return Failure<WebSocketResult>(WebSocketError::InvalidArgument, "close status " + std::to_string(status) + " may not be sent");
    // The length is tested first, in bytes and not characters: 62 two-byte characters make 124
    // bytes and are refused.
    if (reason.size() > kMaxCloseReasonBytes || !websocket::detail::check_utf8(reason.data(), reason.size()))
        return Failure<WebSocketResult>(WebSocketError::InvalidArgument, "the close reason must be at most 123 bytes of UTF-8");
    if (timeout.count() <= 0)
        return Failure<WebSocketResult>(WebSocketError::InvalidArgument, "the close time-out must be positive");
    // Done after the argument checks, so a refused argument leaves the connection open. Of two
    // closing threads one moves the state to Closing; the other finds Closing in expected and gets
    // an error.
    WebSocketState expected = WebSocketState::Open;
    if (!m_impl->state.compare_exchange_strong(expected, WebSocketState::Closing))
        return Failure<WebSocketResult>(WebSocketError::InvalidState, std::string("cannot close; the state is ") + ToString(expected));
    return m_impl->RunBlocking<WebSocketResult>(
        [impl = m_impl, status, reason, timeout](Completion<WebSocketResult> done) {
            impl->QueueClose(status, reason, timeout, std::move(done));
        },
        token, "the close was cancelled");
}

void WebSocketClient::Abort()
{
    // The state reads Closed as soon as this returns, while the pending calls wake a little later,
    // once the posted abort runs on the network thread.
    const WebSocketState state = m_impl->state.exchange(WebSocketState::Closed);
    if (state != WebSocketState::None && state != WebSocketState::Closed)
        m_impl->PostAbort(WebSocketError::Cancelled, "the connection was aborted");
}

WebSocketState WebSocketClient::State() const { return m_impl->state.load(); }

std::optional<int> WebSocketClient::CloseStatus() const { return m_impl->CloseStatus(); }

std::string WebSocketClient::CloseStatusDescription() const { return m_impl->CloseStatusDescription(); }

} // namespace engine
