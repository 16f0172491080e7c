#pragma once

#include "net/ServerMessage.h"
#include "net/TextConstantsNet.h"

#include "foundation/json/JsonDocument.h"
#include "foundation/json/JsonValue.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace net {

// Row records of the reply tables.
struct WorldRow {
    std::string Name;
    std::string SecondText;
    std::array<int, 4> Numbers {};
    // The seventh value as it stands.
    nlohmann::json Last;
};

struct ChatRow {
    std::array<std::string, 7> Values;
};

struct PointRow {
    float X = 0.0f;
    float Y = 0.0f;
    std::string Value;
};

// Replies that carry a table: an array of rows, each row an array of values. The table is kept
// as it arrived (null when absent), with its document, and read row by row by the sequences of
// MessageRows.
struct WorldListReply : ServerMessage {
    foundation::JsonNode Table;
};
struct ChatListReply : ServerMessage {
    foundation::JsonNode Table;
};
struct PointListReply : ServerMessage {
    foundation::JsonNode Table;
};

void from_json(const foundation::JsonValue& json, WorldListReply& reply);
void from_json(const foundation::JsonValue& json, ChatListReply& reply);
void from_json(const foundation::JsonValue& json, PointListReply& reply);

// A lazy, forward-only walk over the rows of one table: it reads nothing before the first
// MoveNext, and each MoveNext makes the next row's record Current. A missing (null) table has no
// rows. A row that does not fit (too few values, a null value where a text is needed, a number
// that does not parse, a row or table that is not an array) ends the walk: MoveNext returns false
// and Failed() tells the caller, who logs Error(); the rows handed out before stay handled.
// The walk holds the table's document, so it may outlive the reply.
template<typename Row>
class RowSequence {
public:
    // Builds the record of one row (an array); returns false and sets the error when it does not fit.
    using Builder = bool (*)(const foundation::JsonValue& row, Row& record, std::string& error);

    RowSequence(foundation::JsonNode table, Builder builder)
        : m_table(std::move(table))
        , m_builder(builder)
    {
    }

    [[nodiscard]] bool MoveNext()
    {
        if (m_ended)
            return false;
        const foundation::JsonValue* table = m_table.Get();
        if (!table || table->IsNull())
            return End();
        if (!table->IsArray())
            return Fail(std::string(TextConstants::TableNotArray));
        if (!m_started) {
            m_started = true;
            m_next = table->Elements().begin();
        }
        for (;;) {
            if (m_next == table->Elements().end())
                return End();
            const foundation::JsonValue row = *m_next;
            Row record {};
            std::string error;
            if (m_builder(row, record, error)) {
                m_current = std::move(record);
                ++m_next;
                ++m_index;
                return true;
            }
            error += std::string(TextConstants::RowIndexLabel) + std::to_string(m_index);
            if (!m_skipBadRows)
                return Fail(std::move(error));
            // The row alone is left out; the walk goes on with the next one.
            m_skipped.push_back(std::move(error));
            ++m_next;
            ++m_index;
        }
    }

    // From now on a row that does not fit is left out (its error kept in Skipped) instead of
    // ending the walk; a table that is not an array still ends it.
    RowSequence& SkipBadRows()
    {
        m_skipBadRows = true;
        return *this;
    }
    const std::vector<std::string>& Skipped() const { return m_skipped; }

    const Row& Current() const { return m_current; }
    bool Failed() const { return !m_error.empty(); }
    const std::string& Error() const { return m_error; }

private:
    bool End()
    {
        m_ended = true;
        m_table = {};
        return false;
    }
    bool Fail(std::string error)
    {
        m_error = std::move(error);
        return End();
    }

    foundation::JsonNode m_table;
    Builder m_builder;
    bool m_skipBadRows = false;
    std::vector<std::string> m_skipped;
    bool m_started = false;
    bool m_ended = false;
    foundation::JsonValue::ElementIterator m_next {};
    std::size_t m_index = 0;
    Row m_current {};
    std::string m_error;
};

class MessageRows {
public:
    MessageRows() = delete;

    // Rows of seven values: two texts, four integer texts, one value of any kind.
    static RowSequence<WorldRow> ReadWorldRows(const WorldListReply& reply);
    // Rows of seven texts.
    static RowSequence<ChatRow> ReadChatRows(const ChatListReply& reply);
    // Rows of three values: two numbers (as texts or numbers), one text.
    static RowSequence<PointRow> ReadPointRows(const PointListReply& reply);
    // The same for the table of any other reply whose rows are points.
    static RowSequence<PointRow> ReadPointRows(const foundation::JsonNode& table);
};

} // namespace net
