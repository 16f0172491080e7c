#pragma once

#include <string_view>

// Texts of the WebSocket transport, the server connection, the scrambling and the versions.
namespace TextConstants {

// Transport refusals and failures.
inline constexpr std::string_view EmptyServerAddress = "The server address is empty.";
inline constexpr std::string_view AlreadyConnected = "The connection is already open or opening.";
inline constexpr std::string_view AlreadyClosing = "The connection is already closing.";
inline constexpr std::string_view AlreadyClosed = "The connection is already closed.";
inline constexpr std::string_view SendNullData = "There is no data to send.";
inline constexpr std::string_view NotOpen = "The connection is not open.";
inline constexpr std::string_view SendFailed = "The message could not be sent.";
// An error text that contains this (in any letter case) is a TLS failure.
inline constexpr std::string_view TlsFailureMarker = "TLS";
inline constexpr std::string_view TransportErrorCode1Text = "The transport failed.";
inline constexpr std::string_view TransportErrorCode3Text = "The connection is not connected.";
inline constexpr std::string_view TransportErrorCode7Text = "An argument of the transport call is invalid.";
inline constexpr std::string_view TransportErrorUnknownText = "The transport reported an unknown error.";
inline constexpr std::string_view AdapterConnectRefused = "The connection is open or closing; it cannot connect.";
inline constexpr std::string_view AdapterConnectFailed = "The connection could not be started.";
inline constexpr std::string_view AdapterCloseFailed = "The connection could not be closed.";
inline constexpr std::string_view TransportCallbackThrew = "A transport event handler threw: ";
inline constexpr std::string_view TransportWorkerFailed = "The connection could not start its worker: ";

// Server connection log texts.
inline constexpr std::string_view SentLogPrefix = "Sent: ";
inline constexpr std::string_view ReceivedLogPrefix = "Received: ";
inline constexpr std::string_view LogLineSuffix = "";
inline constexpr std::string_view SocketOpenedLog = "The connection to the server is open.";
inline constexpr std::string_view SocketClosedLog = "The connection to the server closed: ";
inline constexpr std::string_view SocketErrorLog = "The connection to the server failed: ";
inline constexpr std::string_view TlsFailureNotice = "A secure connection to the server could not be made.";
inline constexpr std::string_view ConnectionClosedNotice = "The connection to the server has ended.";
inline constexpr std::string_view NoTransportLog = "The server connection has no transport: ";
inline constexpr std::string_view SendFailedLog = "Sending failed: ";
inline constexpr std::string_view ServerCaFileUnreadableLog
    = "The server's certificate authority file cannot be read; only the system's are trusted: ";

// Names of the server connection's events, for the log line of a listener that throws.
inline constexpr std::string_view OpenedEventName = "ServerConnection.Opened";
inline constexpr std::string_view MessageReceivedEventName = "ServerConnection.MessageReceived";
inline constexpr std::string_view SentEventName = "ServerConnection.Sent";
inline constexpr std::string_view ErrorEventName = "ServerConnection.Error";

// Secrets masked where a sent text is logged.
inline constexpr std::string_view MaskedSecret = "********";
inline constexpr std::string_view WithheldLoginText = "(a login text that is not JSON; withheld from the log)";
inline constexpr std::string_view LoginTextNotJson = "A text names the login type but is not JSON; its logged form is withheld.";

// A long message in a log line: its first characters, then this mark and its length in bytes.
inline constexpr std::string_view LogExcerptMark = "\u2026 [";
inline constexpr std::string_view LogExcerptBytes = " bytes]";

// Scrambling.
inline constexpr std::string_view CipherKeyMissing = "The server key is in force but empty.";

// The preference that keeps the last version the server named.
inline constexpr std::string_view StoredVersionKey = "client.storedVersion";

} // namespace TextConstants
