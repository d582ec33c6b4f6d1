-- The company file.
--
-- Dates are ISO text and NULL for "no date". Amounts, quantities and rates are integers of 1/100000, so
-- that SUM is exact. Texts are UTF-8.

-- The application id and the schema version are set by the code that makes a company (CompanyFile.cpp).

-- Lists ---------------------------------------------------------------------------------------------

-- Every list has a record number, a name and a hidden flag. A record number is never used twice, and 0
-- stands for "no element". The numbers in `type` columns are those of the element's header.

CREATE TABLE account (
    account_id          INTEGER PRIMARY KEY AUTOINCREMENT,
    name                TEXT NOT NULL UNIQUE COLLATE NOCASE,
    is_hidden           INTEGER NOT NULL DEFAULT 0,
    type                INTEGER NOT NULL DEFAULT 0,
    bank_number         TEXT NOT NULL DEFAULT '',
    routing_number      TEXT NOT NULL DEFAULT '',
    e_payment_type      INTEGER NOT NULL DEFAULT 0,
    is_foreign_currency INTEGER NOT NULL DEFAULT 0
);

-- Customers, vendors and employees.
CREATE TABLE name (
    name_id         INTEGER PRIMARY KEY AUTOINCREMENT,
    name            TEXT NOT NULL UNIQUE COLLATE NOCASE,
    is_hidden       INTEGER NOT NULL DEFAULT 0,
    type            INTEGER NOT NULL DEFAULT 0,
    parent_id       INTEGER NOT NULL DEFAULT 0,
    account_number  TEXT NOT NULL DEFAULT '',
    address         TEXT NOT NULL DEFAULT '',
    first_name      TEXT NOT NULL DEFAULT '',
    last_name       TEXT NOT NULL DEFAULT '',
    pay_schedule_id INTEGER NOT NULL DEFAULT 0,
    state_lived     INTEGER NOT NULL DEFAULT 0,
    state_worked    INTEGER NOT NULL DEFAULT 0
);

CREATE VIEW abmc_employee AS
SELECT name_id AS employee_id, name, is_hidden, first_name, last_name, account_number, pay_schedule_id
FROM name WHERE type = 2;

CREATE TABLE class (
    class_id  INTEGER PRIMARY KEY AUTOINCREMENT,
    name      TEXT NOT NULL UNIQUE COLLATE NOCASE,
    is_hidden INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE payroll_item (
    payroll_item_id      INTEGER PRIMARY KEY AUTOINCREMENT,
    name                 TEXT NOT NULL UNIQUE COLLATE NOCASE,
    is_hidden            INTEGER NOT NULL DEFAULT 0,
    type                 INTEGER NOT NULL DEFAULT 0,
    special              INTEGER NOT NULL DEFAULT 0,
    is_company_paid      INTEGER NOT NULL DEFAULT 0,
    affects_gross        INTEGER NOT NULL DEFAULT 0,
    overtime_multiplier  INTEGER,
    state                INTEGER NOT NULL DEFAULT 0,
    state_code           TEXT NOT NULL DEFAULT '',
    tax_law              INTEGER NOT NULL DEFAULT 0,
    w2_tracking          INTEGER NOT NULL DEFAULT 0,
    tax_authority_id     INTEGER NOT NULL DEFAULT 0,
    agency_id            TEXT NOT NULL DEFAULT '',
    liability_account_id INTEGER NOT NULL DEFAULT 0,
    expense_account_id   INTEGER NOT NULL DEFAULT 0,
    payment_template_id  INTEGER NOT NULL DEFAULT 0,
    paid_by_service_from TEXT
);

CREATE TABLE workers_comp_code (
    workers_comp_code_id INTEGER PRIMARY KEY AUTOINCREMENT,
    name                 TEXT NOT NULL UNIQUE COLLATE NOCASE,
    is_hidden            INTEGER NOT NULL DEFAULT 0,
    description          TEXT NOT NULL DEFAULT ''
);

-- A rate holds from its start until the next one's. The owner is a workers' compensation code, or 0 for
-- the company's own rates.
CREATE TABLE rate_history (
    kind       INTEGER NOT NULL,
    owner_id   INTEGER NOT NULL,
    start_date TEXT NOT NULL,
    rate       INTEGER NOT NULL,
    PRIMARY KEY (kind, owner_id, start_date)
);

CREATE TABLE payment_template (
    payment_template_id    INTEGER PRIMARY KEY AUTOINCREMENT,
    name                   TEXT NOT NULL UNIQUE COLLATE NOCASE,
    is_hidden              INTEGER NOT NULL DEFAULT 0,
    type                   INTEGER NOT NULL DEFAULT 0,
    vendor_id              INTEGER NOT NULL DEFAULT 0,
    agency_account_number  TEXT NOT NULL DEFAULT '',
    state_id               TEXT NOT NULL DEFAULT '',
    rules_template_id      TEXT NOT NULL DEFAULT '',
    rules_frequency_id     TEXT NOT NULL DEFAULT '',
    rules_submit_method_id TEXT NOT NULL DEFAULT '',
    uses_preferred_dates   INTEGER NOT NULL DEFAULT 0,
    user_frequency         INTEGER NOT NULL DEFAULT 0,
    user_schedule_date     TEXT,
    user_schedule_number   INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE pay_schedule (
    pay_schedule_id INTEGER PRIMARY KEY AUTOINCREMENT,
    name            TEXT NOT NULL UNIQUE COLLATE NOCASE,
    is_hidden       INTEGER NOT NULL DEFAULT 0,
    frequency       INTEGER NOT NULL DEFAULT 26,
    period_end_date TEXT,
    pay_date        TEXT,
    lead_days       INTEGER NOT NULL DEFAULT 0
);

-- Preferences, users and blobs ----------------------------------------------------------------------

-- One row.
CREATE TABLE preferences (
    company_name                TEXT NOT NULL DEFAULT '',
    employer_id                 TEXT NOT NULL DEFAULT '',
    uses_multi_currency         INTEGER NOT NULL DEFAULT 0,
    home_currency               TEXT NOT NULL DEFAULT 'USD',
    closing_date                TEXT,
    is_multi_user               INTEGER NOT NULL DEFAULT 0,
    rules_version               TEXT NOT NULL DEFAULT '',
    pay_liability_account_id    INTEGER NOT NULL DEFAULT 0,
    has_pending_e_payments      INTEGER NOT NULL DEFAULT 0,
    has_pending_e_filings       INTEGER NOT NULL DEFAULT 0,
    needs_payroll_update        INTEGER NOT NULL DEFAULT 0,
    sync_token                  TEXT NOT NULL DEFAULT '',
    local_next_payroll_item_id  INTEGER NOT NULL DEFAULT 0,
    local_next_employee_id      INTEGER NOT NULL DEFAULT 0,
    local_next_payroll_tx_id    INTEGER NOT NULL DEFAULT 0,
    local_next_paycheck_id      INTEGER NOT NULL DEFAULT 0,
    server_next_payroll_item_id INTEGER NOT NULL DEFAULT 0,
    server_next_employee_id     INTEGER NOT NULL DEFAULT 0,
    server_next_payroll_tx_id   INTEGER NOT NULL DEFAULT 0,
    server_next_paycheck_id     INTEGER NOT NULL DEFAULT 0,
    excludes_overtime_premium   INTEGER NOT NULL DEFAULT 0,
    file_guid                   TEXT NOT NULL DEFAULT (lower(hex(randomblob(16))))
);
INSERT INTO preferences DEFAULT VALUES;

-- User 1 is the administrator.
CREATE TABLE user (
    user_id       INTEGER PRIMARY KEY AUTOINCREMENT,
    name          TEXT NOT NULL UNIQUE COLLATE NOCASE,
    is_accountant INTEGER NOT NULL DEFAULT 0
);
INSERT INTO user (user_id, name) VALUES (1, 'Admin');

CREATE TABLE user_denied_action (
    user_id INTEGER NOT NULL,
    feature INTEGER NOT NULL,
    action  INTEGER NOT NULL,
    PRIMARY KEY (user_id, feature, action)
);

CREATE TABLE user_denied_record (
    user_id       INTEGER NOT NULL,
    list_type     INTEGER NOT NULL,
    record_number INTEGER NOT NULL,
    PRIMARY KEY (user_id, list_type, record_number)
);

CREATE TABLE named_blob (
    name    TEXT PRIMARY KEY,
    content BLOB NOT NULL
);

-- Transactions --------------------------------------------------------------------------------------

-- A transaction is a header and a chain of lines ("targets"): the header names the first line, the source
-- line on the bank account, and each line names the next. The lines sum to zero. Nothing guards the chains,
-- so readers must expect them broken. A reference to nothing and an empty text are NULL.
--
-- Lines repeat what readers need of their header, so that they can be streamed without a join; the header
-- repeats the account and the through date of its source line.

-- Transactions and lines of both families draw their ids from this one sequence. No id is used twice.
CREATE TABLE es_id_sequence (last_id INTEGER NOT NULL);
INSERT INTO es_id_sequence VALUES (0);

-- Views 20 and 22.
CREATE TABLE es_paycheck_header (
    transaction_id      INTEGER PRIMARY KEY,
    target_id           INTEGER,
    view_type           INTEGER,
    transaction_date    TEXT,
    employee_id         INTEGER,
    account_id          INTEGER,
    doc_num             TEXT,
    period_begin_date   TEXT,
    period_end_date     TEXT,
    to_be_printed_bool  INTEGER NOT NULL DEFAULT 0,
    online_state        INTEGER NOT NULL DEFAULT 0,
    ever_sent_bool      INTEGER NOT NULL DEFAULT 0,
    assisted_service_id INTEGER,
    revision            INTEGER NOT NULL DEFAULT 0,
    in_progress_bool    INTEGER NOT NULL DEFAULT 0,
    abm_id              INTEGER AS (transaction_id)
);
CREATE INDEX es_paycheck_by_number ON es_paycheck_header (account_id, CAST(doc_num AS INTEGER));

CREATE TABLE es_paycheck_lineitem (
    target_id            INTEGER PRIMARY KEY,
    payroll_item_id      INTEGER,
    transaction_date     TEXT,
    amount_amt           INTEGER,
    transaction_id       INTEGER,
    view_type            INTEGER,
    employee_id          INTEGER,
    wage_base_amt        INTEGER,
    next_target_id       INTEGER,
    is_source_bool       INTEGER NOT NULL DEFAULT 0,
    account_id           INTEGER,
    name_id              INTEGER,
    thru_date            TEXT,
    income_subject_amt   INTEGER,
    quantity             INTEGER,
    rate                 INTEGER,
    percentage_rate      INTEGER,
    workers_comp_code_id INTEGER,
    cleared_state        INTEGER NOT NULL DEFAULT 0,
    memo                 TEXT,
    abm_id               INTEGER AS (target_id)
);
CREATE INDEX es_paycheck_line_by_transaction ON es_paycheck_lineitem (transaction_id);
CREATE INDEX es_paycheck_line_by_employee ON es_paycheck_lineitem (employee_id, payroll_item_id);

-- What the payroll service pays into an employee's bank account, for a paycheck or for one of its lines.
CREATE TABLE es_direct_deposit (
    direct_deposit_abm_id INTEGER PRIMARY KEY,
    amount_amt            INTEGER
);

-- Views 21, 23, 28, 30, 31 and 32.
CREATE TABLE es_liability_payment_header (
    transaction_id      INTEGER PRIMARY KEY,
    target_id           INTEGER,
    view_type           INTEGER,
    transaction_date    TEXT,
    payee_id            INTEGER,
    account_id          INTEGER,
    doc_num             TEXT,
    period_begin_date   TEXT,
    period_end_date     TEXT,
    to_be_printed_bool  INTEGER NOT NULL DEFAULT 0,
    online_state        INTEGER NOT NULL DEFAULT 0,
    ever_sent_bool      INTEGER NOT NULL DEFAULT 0,
    assisted_service_id INTEGER,
    revision            INTEGER NOT NULL DEFAULT 0,
    payment_template_id INTEGER,
    period_description  TEXT,
    settlement_date     TEXT,
    is_epayment_bool    INTEGER NOT NULL DEFAULT 0,
    payee_address       TEXT
);
CREATE INDEX es_liability_payment_by_number
    ON es_liability_payment_header (account_id, CAST(doc_num AS INTEGER));

CREATE TABLE es_liability_payment_lineitem (
    target_id            INTEGER PRIMARY KEY,
    payroll_item_id      INTEGER,
    transaction_date     TEXT,
    amount_amt           INTEGER,
    transaction_id       INTEGER,
    view_type            INTEGER,
    payee_id             INTEGER,
    wage_base_amt        INTEGER,
    effective_date       TEXT,
    next_target_id       INTEGER,
    is_source_bool       INTEGER NOT NULL DEFAULT 0,
    account_id           INTEGER,
    name_id              INTEGER,
    thru_date            TEXT,
    income_subject_amt   INTEGER,
    quantity             INTEGER,
    rate                 INTEGER,
    percentage_rate      INTEGER,
    workers_comp_code_id INTEGER,
    cleared_state        INTEGER NOT NULL DEFAULT 0,
    memo                 TEXT
);
CREATE INDEX es_liability_payment_line_by_transaction ON es_liability_payment_lineitem (transaction_id);

-- What became of each e-payment, oldest event first. It outlives a deleted check.
CREATE TABLE efile_history (
    event_id          INTEGER PRIMARY KEY,
    transaction_id    INTEGER NOT NULL,
    event_date        TEXT,
    status            TEXT NOT NULL,
    reference         TEXT,
    agency_ack_number TEXT,
    message           TEXT
);
CREATE INDEX efile_history_by_transaction ON efile_history (transaction_id);

-- The id under which each e-payment went to the file-and-pay service: its record number alone would name
-- another check in a copy of the file made before it. Only an answer under this id is the check's.
CREATE TABLE efile_submission (
    transaction_id INTEGER PRIMARY KEY,
    submission_id  TEXT NOT NULL UNIQUE
);

-- What the file-and-pay service answered about a submission that no check of this file made, by the
-- service's token: kept aside for support, never filed on a check.
CREATE TABLE efile_stray_answer (
    token             INTEGER PRIMARY KEY,
    event_date        TEXT,
    status            TEXT NOT NULL,
    reference         TEXT,
    agency_ack_number TEXT,
    message           TEXT
);

-- The tax forms that a user has put on, or taken off, their list.
CREATE TABLE user_form (
    user_id  INTEGER NOT NULL,
    form_id  TEXT NOT NULL,
    is_shown INTEGER NOT NULL,
    PRIMARY KEY (user_id, form_id)
);

-- Payroll service, tax forms and year-to-date figures -----------------------------------------------

-- The tax forms that the company files, by the ids of the file-and-pay rules.
CREATE TABLE payroll_tax_form_template (
    tax_form_template_id   INTEGER PRIMARY KEY AUTOINCREMENT,
    rules_form_template_id TEXT NOT NULL DEFAULT '',
    rules_submit_method_id TEXT NOT NULL DEFAULT '',
    rules_frequency_id     TEXT NOT NULL DEFAULT ''
);

-- The company's subscription: one row, or none.
CREATE TABLE payroll_service (
    kind              INTEGER NOT NULL,
    status            INTEGER NOT NULL,
    renewal_status    INTEGER NOT NULL,
    agreement_type    INTEGER NOT NULL,
    service_key       TEXT NOT NULL,
    number            TEXT NOT NULL,
    user_id           TEXT NOT NULL,
    realm_id          TEXT NOT NULL,
    tax_table_version TEXT NOT NULL,
    next_bill_date    TEXT,
    end_date          TEXT,
    card_expiry_date  TEXT,
    is_sample         INTEGER NOT NULL
);

CREATE TABLE payroll_service_feature (
    feature INTEGER PRIMARY KEY,
    status  INTEGER NOT NULL
);

-- Settings that the payroll service sends along with its updates.
CREATE TABLE payroll_status_value (
    section TEXT NOT NULL,
    key     TEXT NOT NULL,
    value   TEXT NOT NULL,
    PRIMARY KEY (section, key)
);

-- The payroll tax forms that were filed. One that went with its payment has the file-and-pay service's id of
-- its filing.
CREATE TABLE payroll_tax_form (
    tax_form_id     INTEGER PRIMARY KEY,
    name            TEXT NOT NULL,
    agency          TEXT NOT NULL,
    period_end_date TEXT,
    filed_date      TEXT,
    status          TEXT NOT NULL,
    -- Of a form filed electronically.
    tax_form_template_id INTEGER NOT NULL DEFAULT 0,
    period_begin_date    TEXT,
    confirmation_code    TEXT,
    agency_ack_number    TEXT,
    message              TEXT,
    filing_id            INTEGER
);
CREATE UNIQUE INDEX payroll_tax_form_by_filing ON payroll_tax_form (filing_id);

-- Year-to-date figures, as the payroll keeps them up from its paychecks, in two stores that must agree. The
-- newer is a row for each year, employee (0 for the company's own adjustments), payroll item and period
-- (type 0 is a quarter, numbered from 0).
CREATE TABLE payroll_ytd (
    year            INTEGER NOT NULL,
    employee_id     INTEGER NOT NULL,
    payroll_item_id INTEGER NOT NULL,
    period_type     INTEGER NOT NULL,
    period_index    INTEGER NOT NULL,
    amount_amt      INTEGER NOT NULL,
    wage_base_amt   INTEGER NOT NULL,
    tips_wage_base_amt INTEGER NOT NULL,
    istt_amt        INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (year, employee_id, payroll_item_id, period_type, period_index)
);

-- The older is a list for each name and year, kept in the slots of the payroll preferences: slot 0 to 99,
-- a year (0 for an empty slot) and the record number of that year's lists. A list holds, for each payroll
-- item, the amount, wage base and tips wage base of each quarter.
CREATE TABLE payroll_ytd_ref (
    slot       INTEGER PRIMARY KEY CHECK (slot BETWEEN 0 AND 99),
    year       INTEGER NOT NULL,
    record_num INTEGER NOT NULL
);

CREATE TABLE payroll_ytd_list (
    record_num      INTEGER NOT NULL,
    name_id         INTEGER NOT NULL,
    payroll_item_id INTEGER NOT NULL,
    quarter         INTEGER NOT NULL CHECK (quarter BETWEEN 1 AND 4),
    amount_amt      INTEGER,
    wage_base_amt   INTEGER,
    tips_wage_base_amt INTEGER,
    PRIMARY KEY (record_num, name_id, payroll_item_id, quarter)
);
