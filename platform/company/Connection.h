#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>

namespace standin {

/// The open company file.
class Connection {
public:
    Connection(const std::string& path, int openFlags);

    /// Throws std::runtime_error when no company is open.
    static Connection& Current();

    SQLite::Database& Database() { return m_database; }
    const std::string& Path() const { return m_database.getFilename(); }

    /// The one object of its type that belongs to this company, such as a cache. It is made on first
    /// use and destroyed when the company closes.
    template <class State>
    State& Own() {
        std::shared_ptr<void>& state = m_owned[typeid(State)];
        if (!state) state = std::make_shared<State>();
        return *static_cast<State*>(state.get());
    }
    void DropOwned() { std::exchange(m_owned, {}); }

private:
    friend class Sql;
    using StatementCache = std::multimap<std::string, SQLite::Statement, std::less<>>;

    SQLite::Database m_database;
    /// Prepared statements that are not in use.
    StatementCache m_idleStatements;
    std::map<std::type_index, std::shared_ptr<void>> m_owned;
};

}  // namespace standin
