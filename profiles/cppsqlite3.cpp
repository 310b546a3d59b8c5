#include "cppsqlite3.h"

#include <sqlite3.h>

#include <utility>

namespace {

// A query whose statement keeps failing with SQLITE_SCHEMA is given up after this many
// fresh preparations (SQLite already retries a schema change internally).
constexpr int kMaxSchemaRetries = 10;

QString connection_message(sqlite3* db) {
    const void* text = sqlite3_errmsg16(db);
    return text != nullptr ? QString::fromUtf16(static_cast<const char16_t*>(text)) : QString();
}

[[noreturn]] void throw_wrapper_error(const char* text) {
    throw CppSQLite3Exception(CppSQLite3Exception::kWrapperError, QString::fromLatin1(text));
}

// SQLite reads the UTF-16 text in the machine's byte order, as QString holds it.
const void* utf16(const QString& text) {
    return text.utf16();
}

}  // namespace

// ---------------------------------------------------------------------------------------
// CppSQLite3Exception

CppSQLite3Exception::CppSQLite3Exception(int errorCode, const QString& text)
    : code_(errorCode),
      message_(QString::asprintf("%s[%d]: ", errorCodeAsString(errorCode), errorCode) + text),
      what_(message_.toUtf8()) {}

const char* CppSQLite3Exception::errorCodeAsString(int code) {
    switch (code) {
        case SQLITE_OK:
            return "SQLITE_OK";
        case SQLITE_ERROR:
            return "SQLITE_ERROR";
        case SQLITE_INTERNAL:
            return "SQLITE_INTERNAL";
        case SQLITE_PERM:
            return "SQLITE_PERM";
        case SQLITE_ABORT:
            return "SQLITE_ABORT";
        case SQLITE_BUSY:
            return "SQLITE_BUSY";
        case SQLITE_LOCKED:
            return "SQLITE_LOCKED";
        case SQLITE_NOMEM:
            return "SQLITE_NOMEM";
        case SQLITE_READONLY:
            return "SQLITE_READONLY";
        case SQLITE_INTERRUPT:
            return "SQLITE_INTERRUPT";
        case SQLITE_IOERR:
            return "SQLITE_IOERR";
        case SQLITE_CORRUPT:
            return "SQLITE_CORRUPT";
        case SQLITE_NOTFOUND:
            return "SQLITE_NOTFOUND";
        case SQLITE_FULL:
            return "SQLITE_FULL";
        case SQLITE_CANTOPEN:
            return "SQLITE_CANTOPEN";
        case SQLITE_PROTOCOL:
            return "SQLITE_PROTOCOL";
        case SQLITE_EMPTY:
            return "SQLITE_EMPTY";
        case SQLITE_SCHEMA:
            return "SQLITE_SCHEMA";
        case SQLITE_TOOBIG:
            return "SQLITE_TOOBIG";
        case SQLITE_CONSTRAINT:
            return "SQLITE_CONSTRAINT";
        case SQLITE_MISMATCH:
            return "SQLITE_MISMATCH";
        case SQLITE_MISUSE:
            return "SQLITE_MISUSE";
        case SQLITE_NOLFS:
            return "SQLITE_NOLFS";
        case SQLITE_AUTH:
            return "SQLITE_AUTH";
        case SQLITE_FORMAT:
            return "SQLITE_FORMAT";
        case SQLITE_RANGE:
            return "SQLITE_RANGE";
        case SQLITE_ROW:
            return "SQLITE_ROW";
        case SQLITE_DONE:
            return "SQLITE_DONE";
        case kWrapperError:
            return "CPPSQLITE_ERROR";
        default:
            return "UNKNOWN_ERROR";
    }
}

// ---------------------------------------------------------------------------------------
// CppSQLite3Query

CppSQLite3Query::CppSQLite3Query(sqlite3* db, sqlite3_stmt* statement, bool eof)
    : db_(db), statement_(statement), eof_(eof), columns_(sqlite3_column_count(statement)) {}

CppSQLite3Query::CppSQLite3Query(CppSQLite3Query&& other) noexcept
    : db_(other.db_),
      statement_(std::exchange(other.statement_, nullptr)),
      eof_(other.eof_),
      columns_(other.columns_) {}

CppSQLite3Query& CppSQLite3Query::operator=(CppSQLite3Query&& other) noexcept {
    if (this != &other) {
        if (statement_ != nullptr) sqlite3_finalize(statement_);
        db_ = other.db_;
        statement_ = std::exchange(other.statement_, nullptr);
        eof_ = other.eof_;
        columns_ = other.columns_;
    }
    return *this;
}

CppSQLite3Query::~CppSQLite3Query() {
    try {
        finalize();
    } catch (const CppSQLite3Exception&) {
        // The statement is released whatever finalize reports; nothing is left to do.
    }
}

void CppSQLite3Query::checkStatement() const {
    if (statement_ == nullptr) throw_wrapper_error("Null Virtual Machine pointer");
}

int CppSQLite3Query::numFields() const {
    checkStatement();
    return columns_;
}

bool CppSQLite3Query::eof() const {
    checkStatement();
    return eof_;
}

QString CppSQLite3Query::getStringField(int field, const QString& nullValue) const {
    checkStatement();
    if (field < 0 || field > columns_ - 1) throw_wrapper_error("Invalid field index requested");
    if (sqlite3_column_type(statement_, field) == SQLITE_NULL) return nullValue;
    const void* text = sqlite3_column_text16(statement_, field);
    if (text == nullptr) return nullValue;
    const int bytes = sqlite3_column_bytes16(statement_, field);
    return QString(static_cast<const QChar*>(text), bytes / 2);
}

void CppSQLite3Query::nextRow() {
    checkStatement();
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_DONE) {
        eof_ = true;
        return;
    }
    if (result == SQLITE_ROW) return;
    const int finalized = sqlite3_finalize(std::exchange(statement_, nullptr));
    throw CppSQLite3Exception(finalized, connection_message(db_));
}

void CppSQLite3Query::finalize() {
    if (statement_ == nullptr) return;
    const int result = sqlite3_finalize(std::exchange(statement_, nullptr));
    if (result != SQLITE_OK) throw CppSQLite3Exception(result, connection_message(db_));
}

// ---------------------------------------------------------------------------------------
// CppSQLite3Statement

CppSQLite3Statement::CppSQLite3Statement(sqlite3* db, sqlite3_stmt* statement) : db_(db), statement_(statement) {}

CppSQLite3Statement::CppSQLite3Statement(CppSQLite3Statement&& other) noexcept
    : db_(other.db_), statement_(std::exchange(other.statement_, nullptr)) {}

CppSQLite3Statement& CppSQLite3Statement::operator=(CppSQLite3Statement&& other) noexcept {
    if (this != &other) {
        if (statement_ != nullptr) sqlite3_finalize(statement_);
        db_ = other.db_;
        statement_ = std::exchange(other.statement_, nullptr);
    }
    return *this;
}

CppSQLite3Statement::~CppSQLite3Statement() {
    try {
        finalize();
    } catch (const CppSQLite3Exception&) {
        // Released anyway; see CppSQLite3Query's destructor.
    }
}

void CppSQLite3Statement::checkStatement() const {
    if (statement_ == nullptr) throw_wrapper_error("Null Virtual Machine pointer");
}

void CppSQLite3Statement::checkBind(int result) const {
    if (result != SQLITE_OK) throw CppSQLite3Exception(result, connection_message(db_));
}

void CppSQLite3Statement::bind(int param, const QString& value) {
    checkStatement();
    checkBind(
        sqlite3_bind_text16(statement_, param, utf16(value), static_cast<int>(value.size() * 2), SQLITE_TRANSIENT));
}

void CppSQLite3Statement::bindNull(int param) {
    checkStatement();
    checkBind(sqlite3_bind_null(statement_, param));
}

int CppSQLite3Statement::execDML() {
    checkStatement();
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_DONE || result == SQLITE_ROW) {
        const int changes = sqlite3_changes(db_);
        const int reset_result = sqlite3_reset(statement_);
        if (reset_result != SQLITE_OK) throw CppSQLite3Exception(reset_result, connection_message(db_));
        return changes;
    }
    // sqlite3_reset repeats the step's error code and leaves the statement usable.
    const int reset_result = sqlite3_reset(statement_);
    throw CppSQLite3Exception(reset_result, connection_message(db_));
}

void CppSQLite3Statement::reset() {
    checkStatement();
    const int result = sqlite3_reset(statement_);
    if (result != SQLITE_OK) throw CppSQLite3Exception(result, connection_message(db_));
}

void CppSQLite3Statement::finalize() {
    if (statement_ == nullptr) return;
    const int result = sqlite3_finalize(std::exchange(statement_, nullptr));
    if (result != SQLITE_OK) throw CppSQLite3Exception(result, connection_message(db_));
}

// ---------------------------------------------------------------------------------------
// CppSQLite3DB

CppSQLite3DB::~CppSQLite3DB() {
    try {
        close();
    } catch (const CppSQLite3Exception&) {
        // close() has already handed the connection back to SQLite.
    }
}

void CppSQLite3DB::open(const QString& path) {
    close();
    sqlite3* db = nullptr;
    const int result = sqlite3_open16(utf16(path), &db);
    if (result != SQLITE_OK) {
        // SQLite hands out a connection even when the open fails, to carry the message.
        const QString message = db != nullptr ? connection_message(db) : QString();
        sqlite3_close(db);
        throw CppSQLite3Exception(result, message);
    }
    db_ = db;
    setBusyTimeout(busy_timeout_ms_);
}

void CppSQLite3DB::close() {
    if (db_ == nullptr) return;
    sqlite3* db = std::exchange(db_, nullptr);
    const int result = sqlite3_close(db);
    if (result != SQLITE_OK) {
        // Statements still open keep the connection alive; let SQLite close it once they
        // are finalized instead of leaking it.
        const QString message = connection_message(db);
        sqlite3_close_v2(db);
        throw CppSQLite3Exception(result, message);
    }
}

void CppSQLite3DB::checkDB() const {
    if (db_ == nullptr) throw_wrapper_error("Database not open");
}

sqlite3_stmt* CppSQLite3DB::compile(const QString& sql) {
    checkDB();
    sqlite3_stmt* statement = nullptr;
    const int result = sqlite3_prepare16_v2(db_, utf16(sql), -1, &statement, nullptr);
    if (result != SQLITE_OK) throw CppSQLite3Exception(result, connection_message(db_));
    if (statement == nullptr)  // the text held no statement (empty or only a comment)
        throw CppSQLite3Exception(SQLITE_MISUSE, QStringLiteral("no statement"));
    return statement;
}

CppSQLite3Query CppSQLite3DB::execQuery(const QString& sql) {
    for (int attempt = 0;; ++attempt) {
        sqlite3_stmt* statement = compile(sql);
        const int result = sqlite3_step(statement);
        if (result == SQLITE_DONE || result == SQLITE_ROW)
            return CppSQLite3Query(db_, statement, result == SQLITE_DONE);
        const int finalized = sqlite3_finalize(statement);
        if (finalized != SQLITE_SCHEMA || attempt + 1 >= kMaxSchemaRetries)
            throw CppSQLite3Exception(finalized, connection_message(db_));
    }
}

int CppSQLite3DB::execDML(const QString& sql) {
    checkDB();
    // sqlite3_exec has no UTF-16 form: prepare and run the statements one by one.
    const char16_t* rest = reinterpret_cast<const char16_t*>(utf16(sql));
    int changes = 0;
    while (rest != nullptr && *rest != u'\0') {
        sqlite3_stmt* raw = nullptr;
        const void* tail = nullptr;
        const int prepared = sqlite3_prepare16_v2(db_, rest, -1, &raw, &tail);
        if (prepared != SQLITE_OK) throw CppSQLite3Exception(prepared, connection_message(db_));
        rest = static_cast<const char16_t*>(tail);
        if (raw == nullptr)  // white space or a comment after the last statement
            continue;
        CppSQLite3Statement statement(db_, raw);
        changes = statement.execDML();
    }
    return changes;
}

CppSQLite3Statement CppSQLite3DB::compileStatement(const QString& sql) {
    return CppSQLite3Statement(db_, compile(sql));
}

void CppSQLite3DB::setBusyTimeout(int milliseconds) {
    busy_timeout_ms_ = milliseconds;
    if (db_ != nullptr) sqlite3_busy_timeout(db_, milliseconds);
}
