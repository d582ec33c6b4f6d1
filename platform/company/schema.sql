-- The company file.
--
-- Dates are ISO text and NULL for "no date". Amounts, quantities and rates are integers of 1/100000, so
-- that SUM is exact. Texts are UTF-8.

PRAGMA application_id = 0x56454C51;
PRAGMA user_version = 1;

-- Lists ---------------------------------------------------------------------------------------------

-- Preferences, users and blobs ----------------------------------------------------------------------

-- Transactions --------------------------------------------------------------------------------------

-- Payroll service, tax forms and year-to-date figures -----------------------------------------------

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
