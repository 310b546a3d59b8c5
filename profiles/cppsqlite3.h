// A thin C++ layer over SQLite's UTF-16 C interface: a connection, a query that walks
// result rows, a prepared statement with bound parameters, and the exception every
// failure throws.
//
// The exception never leaves the profiles subsystem: the profile catalogue catches it
// where it loads and turns it into the program's own message. Each object owns its
// SQLite handle and releases it in its destructor; queries and statements can be moved
// but not copied, since one prepared statement can be finalized only once.
#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

struct sqlite3;
struct sqlite3_stmt;

class CppSQLite3Exception : public std::exception {
public:
    // The wrapper's own result code, for misuse of the classes below.
    static constexpr int kWrapperError = 1000;

    // text: what went wrong (SQLite's message, or the wrapper's own text).
    CppSQLite3Exception(int errorCode, const QString& text);

    int errorCode() const { return code_; }
    // "SQLITE_ERROR[1]: no such table: t_profile"
    const QString& errorMessage() const { return message_; }
    const char* what() const noexcept override { return what_.constData(); }

    // The published name of a primary SQLite result code, "CPPSQLITE_ERROR" for
    // kWrapperError and "UNKNOWN_ERROR" for anything else.
    static const char* errorCodeAsString(int code);

private:
    int code_;
    QString message_;
    QByteArray what_;  // message_ in UTF-8, kept for what()
};

class CppSQLite3Query {
public:
    CppSQLite3Query() = default;
    CppSQLite3Query(CppSQLite3Query&& other) noexcept;
    CppSQLite3Query& operator=(CppSQLite3Query&& other) noexcept;
    CppSQLite3Query(const CppSQLite3Query&) = delete;
    CppSQLite3Query& operator=(const CppSQLite3Query&) = delete;
    ~CppSQLite3Query();  // finalizes; an error at that point is swallowed

    int numFields() const;
    bool eof() const;
    // The column's value of the current row converted to text by SQLite; nullValue
    // when the column is NULL. An index outside the columns throws.
    QString getStringField(int field, const QString& nullValue = QString()) const;
    void nextRow();
    void finalize();

private:
    friend class CppSQLite3DB;
    friend class CppSQLite3Statement;
    CppSQLite3Query(sqlite3* db, sqlite3_stmt* statement, bool eof);
    void checkStatement() const;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* statement_ = nullptr;  // owned
    bool eof_ = true;
    int columns_ = 0;
};

class CppSQLite3Statement {
public:
    CppSQLite3Statement() = default;
    CppSQLite3Statement(CppSQLite3Statement&& other) noexcept;
    CppSQLite3Statement& operator=(CppSQLite3Statement&& other) noexcept;
    CppSQLite3Statement(const CppSQLite3Statement&) = delete;
    CppSQLite3Statement& operator=(const CppSQLite3Statement&) = delete;
    ~CppSQLite3Statement();  // finalizes; an error at that point is swallowed

    // Parameters are numbered from 1, as in SQLite.
    void bind(int param, const QString& value);
    void bindNull(int param);
    // Runs the statement to its end; returns the number of rows it changed.
    int execDML();
    // Makes the statement ready to run again; bindings are kept.
    void reset();
    void finalize();

private:
    friend class CppSQLite3DB;
    CppSQLite3Statement(sqlite3* db, sqlite3_stmt* statement);
    void checkStatement() const;
    void checkBind(int result) const;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* statement_ = nullptr;  // owned
};

class CppSQLite3DB {
public:
    static constexpr int kDefaultBusyTimeoutMs = 60000;

    CppSQLite3DB() = default;
    CppSQLite3DB(const CppSQLite3DB&) = delete;
    CppSQLite3DB& operator=(const CppSQLite3DB&) = delete;
    ~CppSQLite3DB();  // closes; an error at that point is swallowed

    // Opens (creating the file when it does not exist) and applies the busy timeout.
    // A connection that is already open is closed first.
    void open(const QString& path);
    void close();
    bool isOpen() const { return db_ != nullptr; }

    // Prepares the whole text and steps to the first row.
    CppSQLite3Query execQuery(const QString& sql);
    // Runs one or more statements that return no rows; the rows changed by the last one.
    int execDML(const QString& sql);
    CppSQLite3Statement compileStatement(const QString& sql);

    void setBusyTimeout(int milliseconds);

private:
    void checkDB() const;
    sqlite3_stmt* compile(const QString& sql);

    sqlite3* db_ = nullptr;
    int busy_timeout_ms_ = kDefaultBusyTimeoutMs;
};
