#include "component/gateway/AnswerStore.h"

#include "base/ProcessWide.h"
#include "company/Connection.h"

#include <standin/company/CompanyFile.h>
#include <velquin/base/Strings.h>
#include <velquin/windows/Com.h>

#include <SQLiteCpp/Transaction.h>

#include <memory>

namespace standin {

namespace {

constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS answer (
    token INTEGER PRIMARY KEY,
    agency TEXT NOT NULL,
    scope INTEGER NOT NULL,
    message TEXT NOT NULL,
    filing_id INTEGER NOT NULL,
    status_code TEXT NOT NULL,
    submitted REAL NOT NULL,
    stamped REAL NOT NULL,
    transaction_id TEXT NOT NULL,
    transaction_type INTEGER NOT NULL,
    ack_raw TEXT,
    ack_date REAL,
    ack_number TEXT,
    company TEXT NOT NULL DEFAULT ''
);
CREATE TABLE IF NOT EXISTS answer_error (
    token INTEGER NOT NULL,
    position INTEGER NOT NULL,
    problem TEXT NOT NULL,
    solution TEXT NOT NULL,
    agency_code TEXT NOT NULL,
    PRIMARY KEY (token, position)
);
CREATE TABLE IF NOT EXISTS vendor_payment (
    guid TEXT PRIMARY KEY,
    voided INTEGER NOT NULL
);
)";

constexpr const char* kInMemory = ":memory:";
/// How long a submission waits for another user's to be kept, as the company file does.
constexpr int kBusyTimeoutMs = 10'000;

struct OpenStore {
    std::string path;
    std::unique_ptr<SQLite::Database> database;
};

/// The company file that the answers belong to: a file made anew in the same folder is another company, and
/// the answers given to the one before are none of its business.
std::string CompanyOfAnswers() {
    if (!IsCompanyFileOpen()) return {};
    return Connection::Current().Database().execAndGet("SELECT file_guid FROM preferences").getString();
}

/// A store kept before its answers named their company holds those of the company file beside it.
void NameTheCompany(SQLite::Database& store) {
    SQLite::Statement column(store,
                             "SELECT count(*) FROM pragma_table_info('answer') WHERE name = 'company'");
    column.executeStep();
    if (column.getColumn(0).getInt() > 0) return;
    SQLite::Transaction transaction(store, SQLite::TransactionBehavior::IMMEDIATE);
    store.exec("ALTER TABLE answer ADD COLUMN company TEXT NOT NULL DEFAULT ''");
    SQLite::Statement owner(store, "UPDATE answer SET company = ?");
    owner.bind(1, CompanyOfAnswers());
    owner.exec();
    transaction.commit();
}

/// The store of the open company, opened again whenever another company has been opened since.
SQLite::Database& Store() {
    const std::string path = IsCompanyFileOpen() ? Connection::Current().Path() + ".gateway" : kInMemory;
    OpenStore& open = ProcessWide<OpenStore>();
    if (!open.database || open.path != path) {
        open.database = std::make_unique<SQLite::Database>(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                           kBusyTimeoutMs);
        open.database->exec(kSchema);
        NameTheCompany(*open.database);
        open.path = path;
    }
    return *open.database;
}

/// Runs `work` on the store. A store that fails makes the entry fail: no exception of its own may reach
/// the caller of the component.
template <class Work>
auto OnStore(const Work& work) {
    try {
        return work(Store());
    } catch (const SQLite::Exception&) {
        throw _com_error(E_FAIL);
    }
}

void BindOptional(SQLite::Statement& statement, int index, const std::optional<std::string>& text) {
    if (text)
        statement.bind(index, *text);
    else
        statement.bind(index);
}

void Keep(SQLite::Database& store, GatewayAnswer& answer) {
    // Taken at once, so that two processes never give out one token.
    SQLite::Transaction transaction(store, SQLite::TransactionBehavior::IMMEDIATE);
    SQLite::Statement next(store, "SELECT COALESCE(MAX(token), 0) + 1 FROM answer");
    next.executeStep();
    answer.token = next.getColumn(0).getInt64();
    if (answer.ack && answer.ack->confirmationNumber.empty())
        answer.ack->confirmationNumber =
            Util::FormatString("AK%010lld", static_cast<long long>(answer.token)).c_str();
    if (answer.type == FileAndPayTransactionType::Filing ||
        answer.type == FileAndPayTransactionType::PaymentAndFiling)
        answer.filingId = answer.token;

    SQLite::Statement row(
        store,
        "INSERT INTO answer (token, agency, scope, message, filing_id, status_code, submitted, stamped, "
        "transaction_id, transaction_type, ack_raw, ack_date, ack_number, company) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    row.bind(1, answer.token);
    row.bind(2, answer.agency);
    row.bind(3, answer.scope);
    row.bind(4, answer.message);
    row.bind(5, answer.filingId);
    row.bind(6, answer.statusCode);
    row.bind(7, answer.submitted);
    row.bind(8, answer.timestamp);
    row.bind(9, answer.transactionId);
    row.bind(10, answer.type);
    BindOptional(row, 11, answer.ack ? std::optional(answer.ack->raw) : std::nullopt);
    if (answer.ack)
        row.bind(12, answer.ack->date);
    else
        row.bind(12);
    BindOptional(row, 13, answer.ack ? std::optional(answer.ack->confirmationNumber) : std::nullopt);
    row.bind(14, CompanyOfAnswers());
    row.exec();

    int position = 0;
    for (const GatewayAnswer::Error& error : answer.errors) {
        SQLite::Statement line(store, "INSERT INTO answer_error VALUES (?, ?, ?, ?, ?)");
        line.bind(1, answer.token);
        line.bind(2, position++);
        line.bind(3, error.problem);
        line.bind(4, error.solution);
        line.bind(5, error.agencyCode);
        line.exec();
    }
    transaction.commit();
}

std::vector<GatewayAnswer> ReadAfter(SQLite::Database& store, std::int64_t token) {
    std::vector<GatewayAnswer> answers;
    SQLite::Statement row(store,
                          "SELECT token, agency, scope, message, filing_id, status_code, submitted, stamped, "
                          "transaction_id, transaction_type, ack_raw, ack_date, ack_number FROM answer "
                          "WHERE token > ? AND company = ? ORDER BY token");
    row.bind(1, token);
    row.bind(2, CompanyOfAnswers());
    while (row.executeStep()) {
        GatewayAnswer& answer = answers.emplace_back();
        answer.token = row.getColumn(0).getInt64();
        answer.agency = row.getColumn(1).getString();
        answer.scope = static_cast<FileAndPayMessageScope::MessageScopeEnum>(row.getColumn(2).getInt());
        answer.message = row.getColumn(3).getString();
        answer.filingId = row.getColumn(4).getInt64();
        answer.statusCode = row.getColumn(5).getString();
        answer.submitted = row.getColumn(6).getDouble();
        answer.timestamp = row.getColumn(7).getDouble();
        answer.transactionId = row.getColumn(8).getString();
        answer.type = static_cast<FileAndPayTransactionType::TransactionTypeEnum>(row.getColumn(9).getInt());
        if (!row.getColumn(10).isNull())
            answer.ack = GatewayAnswer::Ack{row.getColumn(10).getString(), row.getColumn(11).getDouble(),
                                            row.getColumn(12).getString()};
    }
    for (GatewayAnswer& answer : answers) {
        SQLite::Statement line(store,
                               "SELECT problem, solution, agency_code FROM answer_error "
                               "WHERE token = ? ORDER BY position");
        line.bind(1, answer.token);
        while (line.executeStep())
            answer.errors.push_back({line.getColumn(0).getString(), line.getColumn(1).getString(),
                                     line.getColumn(2).getString()});
    }
    return answers;
}

}  // namespace

void KeepAnswer(GatewayAnswer& answer) {
    OnStore([&](SQLite::Database& store) { Keep(store, answer); });
}

std::vector<GatewayAnswer> AnswersAfter(std::int64_t token) {
    return OnStore([&](SQLite::Database& store) { return ReadAfter(store, token); });
}

bool KeepVendorPayment(const std::string& guid) {
    return OnStore([&](SQLite::Database& store) {
        SQLite::Statement row(store, "INSERT OR IGNORE INTO vendor_payment VALUES (?, 0)");
        row.bind(1, guid);
        return row.exec() == 1;
    });
}

bool VoidVendorPayment(const std::string& guid) {
    return OnStore([&](SQLite::Database& store) {
        SQLite::Statement row(store, "UPDATE vendor_payment SET voided = 1 WHERE guid = ? AND voided = 0");
        row.bind(1, guid);
        return row.exec() == 1;
    });
}

}  // namespace standin
